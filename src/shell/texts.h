#pragma once
// The interface texts: window captions, the progress windows' messages, the
// editor's title, the labels above the name box and the help text. Filled
// once at start-up; slots 14 to 50 stay empty.
#include <QString>

#include <array>

namespace shell {

constexpr int TextSlots = 51;
extern std::array<QString, TextSlots> Texts;

void InitTexts();

}  // namespace shell
