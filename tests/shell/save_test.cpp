// The Save button and saving: which presses and releases save, the looks
// that follow the pointer, the files a save writes, the save window's bar,
// and a file that cannot be replaced.
#include "shell_fixture.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "shell/frm_main.h"
#include "shell/frm_save.h"
#include "shell/program_windows.h"
#include "shell/start_up.h"
#include "support/same_bytes.h"

#include <QDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace shell_test;

// A save replaces these seven files. "Country.bin" is missing here because it must stay as it is;
// FileIds adds it separately.
const char* const Written[] = {"Players.bin", "Division.bin", "FedCups.bin", "Cups.bin",
                               "Shields.bin", "Playoffs.bin", "Clubs.bin"};

// Folder and Main are empty until a test calls Start. Main is valid only as long as Folder, whose
// destructor unloads the windows.
class Saving : public ::testing::Test {
protected:
    // Brings the editor up from files: the tables are filled, written to disk and emptied, and
    // shell::Main reads them back. The fillers come on top of SmallWorld's five players, so
    // Start(3995) loads 4000.
    void Start(int32_t players = 0)
    {
        // The old folder must go before the new one is made. With a plain assignment, the new
        // folder would be set first and the old one's destructor would then clear that setting.
        Folder.reset();  // the windows of an earlier start go with it
        Folder = std::make_unique<ProgramFolder>();
        SmallWorld();
        for (int32_t i = 0; i < players; ++i)
            World(false).Player(0, '@', "Filler");  // after the world's five
        Folder->WriteData();
        ASSERT_TRUE(shell::Main());
        Main = shell::MainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main));
    }

    // Inode numbers by file name, 0 for a missing file. They show a replacement even when the new
    // file has the same bytes.
    std::map<std::string, uint64_t> FileIds() const
    {
        std::map<std::string, uint64_t> ids;
        for (const char* name : Written)
            ids[name] = Folder->FileId(name);
        ids["Country.bin"] = Folder->FileId("Country.bin");
        return ids;
    }
    // Whether every writable file was replaced since ids were taken, and
    // "Country.bin" left alone.
    bool SavedSince(const std::map<std::string, uint64_t>& ids) const
    {
        const auto now = FileIds();
        for (const char* name : Written)
            if (now.at(name) == ids.at(name))
                return false;
        return now.at("Country.bin") == ids.at("Country.bin");
    }
    // The point lies within the 75 x 75 pixels at (30, 0) where ShowsLook expects the button's
    // picture.
    void ClickSave() { QTest::mouseClick(Main, Qt::LeftButton, {}, QPoint(60, 30)); }

    std::unique_ptr<ProgramFolder> Folder;
    shell::frmMain* Main = nullptr;
};

struct Gesture {
    const char* What;
    Qt::MouseButton Button;
    QPoint Press;
    std::vector<QPoint> Moves;  // with the button held
    QPoint Release;
    bool Saves;
};

// The place of the release decides, not that of the press: from (200, 30) to (60, 30) saves, the
// reverse does not. Column 30 and row 0 are outside although the picture starts there; column 104
// (30 + 75 - 1) and row 74, its last, are inside.
TEST_F(Saving, OnlyALeftReleaseInsideTheButtonSaves)
{
    Start();
    const Gesture gestures[] = {
        {"left click inside", Qt::LeftButton, {60, 30}, {}, {60, 30}, true},
        {"right click inside", Qt::RightButton, {60, 30}, {}, {60, 30}, false},
        {"middle click inside", Qt::MiddleButton, {60, 30}, {}, {60, 30}, false},
        {"press inside, release outside on the strip",
         Qt::LeftButton,
         {60, 30},
         {{90, 30}, {200, 30}},
         {200, 30},
         false},
        {"press inside, release over the background", Qt::LeftButton, {60, 30}, {{60, 200}}, {60, 200}, false},
        {"press outside, release inside", Qt::LeftButton, {200, 30}, {{120, 30}, {60, 30}}, {60, 30}, true},
        {"moves inside with the button held", Qt::LeftButton, {60, 30}, {{61, 31}, {70, 40}}, {70, 40}, true},
        {"the left column is outside", Qt::LeftButton, {30, 10}, {}, {30, 10}, false},
        {"the top row is outside", Qt::LeftButton, {60, 0}, {}, {60, 0}, false},
        {"the last column and row are inside", Qt::LeftButton, {104, 74}, {}, {104, 74}, true},
    };
    for (const Gesture& g : gestures) {
        // Taken anew for each gesture, since one that saves changes the ids.
        const auto before = FileIds();
        QTest::mousePress(Main, g.Button, {}, g.Press);
        for (const QPoint& to : g.Moves)
            QTest::mouseMove(Main, to);
        QTest::mouseRelease(Main, g.Button, {}, g.Release);
        EXPECT_EQ(SavedSince(before), g.Saves) << g.What;
        QTest::mouseMove(Main, QPoint(300, 30));
    }
}

// "save_prs.bmp" is the look at rest as well as the pressed one; "save_ovr.bmp" shows while the
// pointer is over the button. Each check builds on the pointer position and look that the step
// before left, so the order matters.
TEST_F(Saving, TheLookFollowsThePointer)
{
    Start();
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_prs.bmp")) << "the Load handler drew it";
    QTest::mouseMove(Main, QPoint(60, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_ovr.bmp"));
    QTest::mouseMove(Main, QPoint(200, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_prs.bmp")) << "elsewhere on the strip";
    QTest::mouseMove(Main, QPoint(60, 30));
    QTest::mouseMove(Main, QPoint(60, 90));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_prs.bmp")) << "down onto the background picture";
    QTest::mouseMove(Main, QPoint(60, 30));
    // Straight from the button onto the help text: the window gets no move of its own, so the over
    // look stays.
    QTest::mouseMove(Main, QPoint(60, 300));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_ovr.bmp")) << "the help text takes its own moves";

    // A press shows the pressed look; the first move inside shows the over
    // look again; once held outside, the look still follows.
    QTest::mouseMove(Main, QPoint(60, 30));
    QTest::mousePress(Main, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_prs.bmp"));
    QTest::mouseMove(Main, QPoint(62, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_ovr.bmp"));
    // The same point as above, but with the button held: the press has grabbed the mouse, so the
    // window still gets the move and changes the look.
    QTest::mouseMove(Main, QPoint(60, 300));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_prs.bmp"));
    QTest::mouseMove(Main, QPoint(62, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_ovr.bmp"));
    QTest::mouseRelease(Main, Qt::LeftButton, {}, QPoint(62, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_ovr.bmp")) << "the save redraws nothing";
    QTest::mouseClick(Main, Qt::LeftButton, {}, QPoint(62, 30));
    EXPECT_TRUE(ShowsLook(Main->Surface(), "save_prs.bmp")) << "after a click, the press's look until the next move";
    const QImage shown = Main->grab().toImage();
    EXPECT_EQ(shown.copy(30, 0, 75, 75), Main->Surface().copy(30, 0, 75, 75)) << "what is on the surface is on screen";
}

TEST_F(Saving, SaveWithoutEditsGivesTheSameBytesAndRenamesAreWritten)
{
    Start();
    std::map<std::string, std::vector<uint8_t>> before;
    for (const char* name : Written)
        before[name] = Folder->Bytes(name);
    // New ids together with equal bytes show that the files were written again, not merely left
    // alone.
    const auto ids = FileIds();
    ClickSave();
    ASSERT_TRUE(SavedSince(ids));
    for (const char* name : Written)
        EXPECT_PRED_FORMAT2(test::SameBytes, Folder->Bytes(name), before[name]) << name;

    // A new name still in the box is committed by the save itself.
    ClickNode(Main->TreeView1, "clu2");
    Empty(Main->NameEdit);
    Type(Main->NameEdit, "Belmonte");
    ClickSave();
    EXPECT_EQ(Main->NameEdit->text(), "Belmonte") << "the user goes on where they were";
    // The tables are emptied and the clubs read from disk, so the names checked below cannot come
    // from memory.
    data::ResetTables();
    data::LoadClubs();
    EXPECT_EQ(data::Clubs[2].Name.Text, "Belmonte");
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora");
}

TEST_F(Saving, ClosingTheWindowKeepsEditsInMemoryOnly)
{
    Start();
    ClickNode(Main->TreeView1, "clu2");
    Empty(Main->NameEdit);
    Type(Main->NameEdit, "Belmonte");
    const auto clubs = Folder->Bytes("Clubs.bin");
    Main->close();
    EXPECT_EQ(data::Clubs[2].Name.Text, "Belmonte");
    EXPECT_PRED_FORMAT2(test::SameBytes, Folder->Bytes("Clubs.bin"), clubs);
}

struct SaveBar {
    int32_t ExtraPlayers;  // besides the world's five
    QList<int> Widths;
};

TEST_F(Saving, TheSaveWindowsBarGrowsByTheFixedSteps)
{
    // Each full 4000 players add a step of 24; then come one step of 18 and six of 24. So 3999
    // players give 18 + 144 = 162, 4000 give 24 + 18 + 144 = 186, and 28000 give 168 + 18 + 144 =
    // 330.
    const SaveBar cases[] = {
        {3994, {0, 18, 42, 66, 90, 114, 138, 162}},
        {3995, {0, 24, 42, 66, 90, 114, 138, 162, 186}},
        {27995, {0, 24, 48, 72, 96, 120, 144, 168, 186, 210, 234, 258, 282, 306, 330}},
    };
    for (const SaveBar& c : cases) {
        Start(c.ExtraPlayers);
        for (int round = 0; round < 2; ++round) {  // the bar starts from 0 each time
            // A new watcher for each save, so the second list does not continue the first.
            BarWidths bar;
            ClickSave();
            EXPECT_EQ(bar.Of("frmSave"), c.Widths) << c.ExtraPlayers + 5 << " players, save " << round + 1;
            EXPECT_FALSE(shell::SaveWindow().isVisible());
            EXPECT_EQ(data::ProgressWidth, 0);
        }
        EXPECT_EQ(shell::SaveWindow().Label1->text(), "Creating new data files\u2026 Please wait\u2026");
    }
}

TEST_F(Saving, FileThatCannotBeReplacedIsReportedAndTheOthersAreSaved)
{
    Start();
    // After start-up, "Clubs.bin" becomes a folder with something in it: no
    // file can be renamed over it.
    const std::string clubs = Folder->DataFile("Clubs.bin");
    ASSERT_TRUE(QFile::remove(QString::fromStdString(clubs)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(clubs) + "/inside"));
    ClickNode(Main->TreeView1, "clu1");
    Empty(Main->NameEdit);
    Type(Main->NameEdit, "Valmora FC");
    const auto before = FileIds();

    // The message box is modal and holds ClickSave until MessageDuring closes it.
    const QString message = MessageDuring([&] { ClickSave(); });
    EXPECT_TRUE(message.contains(QString::fromStdString(clubs))) << message.toStdString();
    EXPECT_TRUE(message.contains("still in memory")) << message.toStdString();
    EXPECT_FALSE(message.contains("Division.bin")) << message.toStdString();
    const auto after = FileIds();
    for (const char* name : Written) {
        if (std::string(name) != "Clubs.bin") {
            EXPECT_NE(after.at(name), before.at(name)) << name << " is saved";
        }
    }
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora FC") << "the edit stays in memory";
    EXPECT_TRUE(QDir(QString::fromStdString(clubs)).exists());
    // Eight data files less "Clubs.bin", now a folder, which QDir::Files does not count.
    // QDir::Hidden also counts a leftover whose name starts with a dot.
    EXPECT_EQ(QDir(Folder->Path() + "/Data").entryList(QDir::Files | QDir::Hidden).size(), 7)
        << "no temporary file is left behind";
}

}  // namespace
