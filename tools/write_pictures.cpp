// write-pictures <folder>: draws the pictures the program shows at start-up
// (the splash, the toolbar strip, the icon) and writes each, as its raw
// image, into the folder, for the build to compile into the program.
#include "art/app_icon.h"
#include "art/fonts.h"
#include "art/raw_picture.h"
#include "art/splash_picture.h"
#include "art/toolbar_picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool WritePicture(const QString& folder, const QString& name, const QImage& picture)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    const QByteArray bytes = art::RawPictureBytes(picture);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "write-pictures: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "write-pictures: cannot create the folder %s\n", qPrintable(folder));
        return 1;
    }
    art::InstallFontSubstitutes();
    bool written = WritePicture(folder, QStringLiteral("splash.raw"), art::SplashPicture());
    written = WritePicture(folder, QStringLiteral("toolbar.raw"), art::ToolbarPicture()) && written;
    written = WritePicture(folder, QStringLiteral("app_icon.raw"), art::AppIcon()) && written;
    return written ? 0 : 1;
}
