// The Windows font names resolve to their Liberation stand-ins.
#include "art/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks both the font that Qt really picks and the substitution list behind it.
TEST(InstallFontSubstitutes, MapsTheProgramsFontsToLiberation)
{
    art::InstallFontSubstitutes();
    art::InstallFontSubstitutes();  // a second call changes nothing
    const struct {
        const char* Asked;
        const char* Shown;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Asked);
        QFont font(QString::fromLatin1(c.Asked), 12, QFont::Bold);
        // QFontInfo reports the family that was matched, where QFont would only repeat the name
        // asked for. The Liberation fonts must therefore be available to the test.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.Shown));
        const QStringList substitutes = QFont::substitutes(QString::fromLatin1(c.Asked));
        // Exactly one entry after two installs shows that the second did not append a duplicate.
        EXPECT_EQ(substitutes.size(), 1);
        EXPECT_TRUE(substitutes.contains(QString::fromLatin1(c.Shown), Qt::CaseInsensitive));
    }
}

}  // namespace
