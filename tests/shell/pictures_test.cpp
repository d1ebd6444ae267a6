// Writes pictures of the splash window, the main window and the save window
// into the build's test-pictures folder, for a person to look at, and checks
// the pixels that the layouts fix.
#include "shell_fixture.h"

#include "art/splash_picture.h"
#include "sample_data/worlds.h"
#include "shell/frm_main.h"
#include "shell/frm_save.h"
#include "shell/frm_splash.h"
#include "shell/program_windows.h"
#include "shell/start_up.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace shell_test;

void Write(QWidget* window, const char* name)
{
    QDir().mkpath(BRV_TEST_OUTPUT_DIR);
    EXPECT_TRUE(window->grab().save(QStringLiteral(BRV_TEST_OUTPUT_DIR "/") + name)) << name;
}

TEST(Pictures, SplashMainAndSaveWindows)
{
    ProgramFolder folder;
    sample_data::FillSmallWorld();
    folder.WriteData();
    ASSERT_TRUE(shell::Main());
    shell::frmMain* main = shell::MainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

    shell::frmSplash* splash = shell::SplashWindow();
    splash->show();
    splash->SetBarWidth(134);
    const QImage splashShot = splash->grab().toImage();
    EXPECT_EQ(splashShot.size(), QSize(499, 373));
    // The bar: outlined, red inside, from x 81 to 81 + 134 - 1, y 206 to 232.
    EXPECT_EQ(splashShot.pixelColor(81, 210), QColor(Qt::black));
    EXPECT_EQ(splashShot.pixelColor(214, 210), QColor(Qt::black));
    EXPECT_EQ(splashShot.pixelColor(100, 206), QColor(Qt::black));
    EXPECT_EQ(splashShot.pixelColor(100, 232), QColor(Qt::black));
    EXPECT_EQ(splashShot.pixelColor(100, 220), QColor(255, 0, 0));
    EXPECT_EQ(splashShot.pixelColor(215, 220), QColor(Qt::black)) << "the box's black beyond the bar";
    Write(splash, "frmSplash.png");
    splash->hide();

    Write(main, "frmMain.png");
    for (const char* key : {"cou1", "div1", "clu1"})
        ClickExpandButton(main->TreeView1, main->TreeView1->Node(key));
    ClickNode(main->TreeView1, "pla1");
    Write(main, "frmMain-player.png");

    shell::frmSave& save = shell::SaveWindow();
    save.show();
    save.SetBarWidth(330);
    const QImage saveShot = save.grab().toImage();
    EXPECT_EQ(saveShot.size(), QSize(500, 374));
    EXPECT_EQ(saveShot.pixelColor(411, 220), QColor(Qt::black)) << "a full bar ends on the box's last column";
    EXPECT_EQ(saveShot.pixelColor(410, 220), QColor(255, 0, 0));
    Write(&save, "frmSave.png");
    save.hide();
}

}  // namespace
