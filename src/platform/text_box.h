#pragma once
// A single-line text box as the program's windows know it: its maximum
// length limits what the user types or pastes, not what the program puts in
// (a longer name read from a data file is shown and kept whole, and the user
// may shorten it but not lengthen it), and it takes only characters that the
// Windows-1252 code page can store, so nothing typed is lost on saving.
#include <QLineEdit>
#include <QString>

namespace platform {

class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent = nullptr);

    void SetMaxLength(int length);
    int MaxLength() const { return Limit; }

    // Puts text in as it is, whatever its length.
    void SetText(const QString& text);

private:
    friend class TypingLimit;
    int Limit = 32767;
    bool SettingText = false;
    QString Before;  // the text before the edit being checked
};

}  // namespace platform
