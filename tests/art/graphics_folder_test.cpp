// The build's Graphics folder, written by write-graphics, holds the art as
// lossless bitmaps at the paths the main window reads.
#include "art/fonts.h"
#include "art/main_background.h"
#include "art/save_button_looks.h"

#include <QImage>
#include <QImageReader>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Compares each file on disk with a picture made afresh by the matching art function, so a folder
// left over from older art fails.
TEST(GraphicsFolder, HoldsTheArtAsBitmapsAtTheirPaths)
{
    art::InstallFontSubstitutes();
    const struct {
        const char* Path;
        std::function<QImage()> Make;
    } files[] = {
        {"Backgrounds/Main.bmp", art::MainBackground},
        {"Toolbar/save_prs.bmp", art::SavePressedLook},
        {"Toolbar/save_ovr.bmp", art::SaveOverLook},
    };
    for (const auto& f : files) {
        // BRV_PROGRAM_DIR has to be a string literal, as it is joined to its neighbour at compile
        // time.
        const QString path = QStringLiteral(BRV_PROGRAM_DIR "/Graphics/") + QString::fromLatin1(f.Path);
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "bmp");
        const QImage read = reader.read();
        // A null image ends the whole test here, with the reader's reason, so the remaining files
        // are not checked.
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        // Both sides go to one pixel format first, so a difference in storage alone does not count
        // but a single changed pixel does.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), f.Make().convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace
