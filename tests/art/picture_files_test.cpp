// Writes every picture, and the windows' layouts laid over them, as PNG files
// into the build's test-pictures folder for a person to look at.
#include "art/app_icon.h"
#include "art/fonts.h"
#include "art/main_background.h"
#include "art/save_button_looks.h"
#include "art/splash_picture.h"
#include "art/toolbar_picture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The folder comes from the build as a string literal. It must exist before a picture is saved
// there, which the test sees to with mkpath.
QString OutputPath(const char* name)
{
    return QDir(QStringLiteral(BRV_TEST_OUTPUT_DIR)).filePath(QString::fromLatin1(name));
}

void Label(QPainter& painter, const QRect& box, const QFont& font, QColor colour, const QString& text,
           int flags = Qt::AlignHCenter | Qt::AlignTop)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// The splash window's client area as it shows while loading.
QImage SplashPreview()
{
    // A new QImage holds undefined pixels. No fill is needed here, because the 500 x 375 picture
    // covers the whole area and loses its last column and last two rows.
    QImage window(499, 373, QImage::Format_RGB32);
    QPainter painter(&window);
    painter.drawImage(0, 0, art::SplashPicture());
    Label(painter, {18, 84, 467, 34}, art::PictureFont("Arial", 29, true), Qt::black, "Data Editor");
    Label(painter, {12, 180, 467, 22}, art::PictureFont("Arial", 19, true), Qt::black,
          QString::fromUtf8("Initialising data\u2026 Please wait\u2026"));
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 0, 0));
    // The one-pixel outline adds to the size: the bar covers x 81 to 215 and y 206 to 232, inside
    // the picture's black box (x 80 to 411, y 204 to 233).
    painter.drawRect(81, 206, 134, 26);
    return window;
}

// The main window's client area, the tree stood in for by a white panel.
QImage MainWindowPreview(bool overSave)
{
    QImage window(700, 480, QImage::Format_RGB32);
    // The pictures leave gaps that need this fill: the toolbar ends at row 74 and the background
    // starts at (1, 76), so row 75 and the column at x 0 below it would stay undefined.
    window.fill(Qt::black);
    QPainter painter(&window);
    painter.drawImage(0, 0, art::ToolbarPicture());
    // The pressed look also stands for the button at rest; it covers x 30 to 104 of the strip.
    painter.drawImage(30, 0, overSave ? art::SaveOverLook() : art::SavePressedLook());
    painter.drawImage(1, 76, art::MainBackground());
    const QFont narrow = art::PictureFont("Arial Narrow", 15, true);
    Label(painter, {656, 48, 41, 25}, art::PictureFont("Arial", 19), Qt::white, "v1.2", Qt::AlignLeft);
    Label(painter, {29, 103, 329, 25}, art::PictureFont("Arial Narrow", 21, true), Qt::white, "BRV2000 Data Editor",
          Qt::AlignLeft);
    Label(painter, {24, 160, 420, 25}, narrow, Qt::white, "Club name (Max. 12 Characters)", Qt::AlignLeft);
    painter.fillRect(51, 208, 326, 25, Qt::black);
    Label(painter, {53, 210, 320, 21}, art::PictureFont("Arial", 16, true), Qt::white, "Brenvia Town", Qt::AlignLeft);
    Label(painter, {27, 256, 411, 198}, narrow, Qt::white,
          "Select the Competition, Club or Player name that you want to change by using the tree.  "
          "Once selected the name will appear in the above text control for you to edit.  (Note: there "
          "is a limit to the number of characters that you can use depending on the data type, e.g. 30 "
          "characters for players surnames.) Once you have made all the changes you want to make click "
          "on the 'Save' icon on the left of the toolbar.  The editor will then generate new data "
          "files, this may take a couple of minutes depending on the speed of your PC.",
          Qt::AlignLeft | Qt::TextWordWrap);
    // Drawn after the background, which runs beneath it to the right edge. The outline below is
    // one pixel smaller each way, so that it falls on the panel's own edge pixels: 474 + 224 =
    // 698.
    painter.fillRect(474, 75, 225, 405, Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(474, 75, 224, 404);
    return window;
}

TEST(PictureFiles, AreWrittenForAPersonToLookAt)
{
    // Must come before the array, whose initialisers already draw the pictures and their texts.
    art::InstallFontSubstitutes();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(BRV_TEST_OUTPUT_DIR)));
    const struct {
        const char* Name;
        QImage Picture;
    } files[] = {
        {"art_splash_picture.png", art::SplashPicture()},
        {"art_toolbar_picture.png", art::ToolbarPicture()},
        {"art_app_icon.png", art::AppIcon()},
        {"art_app_icon_x4.png", art::AppIcon().scaled(128, 128)},
        {"art_main_background.png", art::MainBackground()},
        {"art_save_pressed_look.png", art::SavePressedLook()},
        {"art_save_over_look.png", art::SaveOverLook()},
        {"art_splash_layout.png", SplashPreview()},
        {"art_main_layout.png", MainWindowPreview(false)},
        {"art_main_layout_over_save.png", MainWindowPreview(true)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        // Checks only that the file was written, not how it looks; a failure is noted and the
        // remaining files are still saved.
        EXPECT_TRUE(f.Picture.save(OutputPath(f.Name), "PNG"));
    }
}

}  // namespace
