// write-graphics <folder>: writes the Graphics folder that the editor reads
// beside its executable: the main window's background, the Save button's two
// looks and the photofit tree. The same art always gives the same bytes.
#include "art/fonts.h"
#include "art/main_background.h"
#include "art/photofit/photofit_tree.h"
#include "art/save_button_looks.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <exception>

namespace {

// Reports a failure on stderr itself, so the caller needs only the result. The name may carry a
// subfolder, which is created if absent.
bool WriteBitmap(const QString& folder, const QString& name, const QImage& picture)
{
    const QString path = QDir(folder).filePath(name);
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent)) {
        std::fprintf(stderr, "write-graphics: cannot create the folder %s\n", qPrintable(parent));
        return false;
    }
    QImageWriter writer(path, "bmp");
    if (!writer.write(picture)) {
        std::fprintf(stderr, "write-graphics: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before fonts are used, and takes Qt's own options out of argc before the count is
    // checked.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-graphics <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Comes before the first art call, so the substitutes are in place when drawing starts.
    art::InstallFontSubstitutes();

    bool written = WriteBitmap(folder, QStringLiteral("Backgrounds/Main.bmp"), art::MainBackground());
    // The call stands left of && so that this picture is still tried after an earlier one failed.
    written = WriteBitmap(folder, QStringLiteral("Toolbar/save_prs.bmp"), art::SavePressedLook()) && written;
    written = WriteBitmap(folder, QStringLiteral("Toolbar/save_ovr.bmp"), art::SaveOverLook()) && written;
    if (!written)
        return 1;

    // Reached only once all three bitmaps are written; this step reports failure by exception,
    // turned here into exit code 1, while 2 means wrong usage.
    try {
        art::WritePhotofitTree(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write-graphics: the photofit tree: %s\n", error.what());
        return 1;
    }
    return 0;
}
