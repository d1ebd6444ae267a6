#include "platform/text_box.h"

#include "platform/code_page.h"

#include <QValidator>

#include <algorithm>

namespace platform {

// Checks each edit the user makes against the text it replaces. What the edit
// inserted is cut to what still fits within the maximum length, as a text
// box of a fixed maximum length does; an edit that only removes characters
// always stands.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TextBox* box) : QValidator(box), Box(box) {}

    State validate(QString& input, int& pos) const override
    {
        if (Box->SettingText)
            return Acceptable;
        for (QChar c : input) {
            if (!IsAnsiCharacter(c))
                return Invalid;
        }
        if (input.size() <= Box->Limit)
            return Acceptable;
        const QString& before = Box->Before;
        qsizetype prefix = 0;
        const qsizetype shorter = std::min(before.size(), input.size());
        while (prefix < shorter && before[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const qsizetype inserted = input.size() - prefix - suffix;
        if (inserted <= 0)
            return Acceptable;
        const qsizetype fits = Box->Limit - (input.size() - inserted);
        if (fits <= 0)
            return Invalid;
        input.remove(prefix + fits, inserted - fits);
        pos = int(prefix + fits);
        return Acceptable;
    }

private:
    TextBox* Box;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TypingLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { Before = text; });
}

void TextBox::SetMaxLength(int length)
{
    Limit = std::max(0, length);
}

void TextBox::SetText(const QString& text)
{
    SettingText = true;
    setText(text);
    SettingText = false;
    Before = this->text();
}

}  // namespace platform
