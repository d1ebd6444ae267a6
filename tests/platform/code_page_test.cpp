// Windows-1252 between the data files' bytes and the windows' text.
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

// Covers the zero byte and the bytes to which Windows-1252 assigns no character. A size of 256
// shows that each byte became exactly one character.
TEST(CodePage, EveryByteComesBackUnchanged)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(char(b));
    const QString text = platform::FromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    for (QChar c : text)
        EXPECT_TRUE(platform::IsAnsiCharacter(c)) << int(c.unicode());
    EXPECT_EQ(platform::ToAnsi(text), all);
}

TEST(CodePage, KnownCharacters)
{
    EXPECT_EQ(platform::FromAnsi("\x80\x85\xE9\x81"), QString::fromUtf8("€…é\u0081"));
    // The literal is split because \x8A followed by "a" would be read as one longer hex escape.
    EXPECT_EQ(platform::ToAnsi(QString::fromUtf8("Šañorra…")),
              "\x8A"
              "a\xF1orra\x85");
    EXPECT_FALSE(platform::IsAnsiCharacter(QChar(0x0142)));  // ł
    EXPECT_EQ(platform::ToAnsi(QString::fromUtf8("ł")), "?");
}

}  // namespace
