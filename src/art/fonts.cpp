#include "art/fonts.h"

#include <QStringList>

namespace art {

namespace {

struct Substitute {
    const char* Family;
    const char* Standin;
};

constexpr Substitute Substitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans"},
};

QString StandinFor(const QString& family)
{
    for (const Substitute& s : Substitutes) {
        if (family.compare(QLatin1String(s.Family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.Standin);
    }
    return {};
}

}  // namespace

void InstallFontSubstitutes()
{
    // insertSubstitution ignores a pair it already holds.
    for (const Substitute& s : Substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.Family), QString::fromLatin1(s.Standin));
}

QFont PictureFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont font;
    // The stand-in follows the Windows name so that a picture comes out the
    // same whether or not the substitutes are installed yet.
    QStringList families{family};
    const QString standin = StandinFor(family);
    if (!standin.isEmpty())
        families << standin;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace art
