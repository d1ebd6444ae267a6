#pragma once
// The Windows ANSI code page (Windows-1252) between the bytes of the data
// files and the text the windows show. The five bytes that Windows-1252
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same value, so every byte comes back unchanged.
#include <QChar>
#include <QString>
#include <string>

namespace platform {

QString FromAnsi(const std::string& bytes);

// Every character must be representable (see IsAnsiCharacter); any other
// character becomes '?'.
std::string ToAnsi(const QString& text);

// Whether a character has a byte in the code page.
bool IsAnsiCharacter(QChar c);

}  // namespace platform
