// Start-up: the splash bar's widths in the fixed order of the load groups,
// the players reader's and the tree's own steps, the main window that opens,
// a data file that the data layer refuses, the lock on the Data folder, and a
// program folder whose name is bytes that are not UTF-8.
#include "shell_fixture.h"

#include "art/toolbar_picture.h"
#include "data/data_files.h"
#include "data/shared_values.h"
#include "platform/files/folder_lock.h"
#include "platform/program_folder.h"
#include "sample_data/data_folder.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "shell/program_windows.h"
#include "shell/selected_node.h"
#include "shell/start_up.h"
#include "shell/texts.h"
#include "support/same_bytes.h"

#include <QDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace shell_test;

// With no records to read, neither the players reader nor the tree adds a step, so the bar shows
// the fixed steps by themselves: four of 28 up to 112, then a last one of 22 to 134.
TEST(StartUp, EmptyDataFolderGrowsTheBarByTheFixedStepsAndOpensTheWorldAlone)
{
    ProgramFolder folder;
    BarWidths bar;
    ASSERT_TRUE(shell::Main());

    EXPECT_EQ(bar.Of("frmSplash"), QList<int>({0, 28, 56, 84, 112, 134}));
    EXPECT_EQ(data::ProgressWidth, 134);
    // Both folders are kept as encoded file-name bytes with a closing slash, so a file name can be
    // appended directly.
    EXPECT_EQ(data::DataPath, QFile::encodeName(folder.Path() + "/Data/").toStdString());
    EXPECT_EQ(data::GraphicsPath, QFile::encodeName(folder.Path() + "/Graphics/").toStdString());

    shell::frmMain* main = shell::MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(shell::SplashWindow()->isVisible()) << "hidden, and kept loaded";
    EXPECT_EQ(main->windowTitle(), "Data Editor");
    ASSERT_EQ(main->TreeView1->Count(), 1);
    EXPECT_EQ(main->TreeView1->Node(1)->Text(), "The World");
    EXPECT_EQ(shell::SelectedNode, main->TreeView1->Node(1));
    EXPECT_TRUE(main->TreeView1->Node(1)->isExpanded()) << "the root shows expanded";
}

// One start-up and the bar widths it must show. A list begins at 0 and ends with the closing step
// of 22; the steps between are 28 each.
struct Steps {
    int32_t Players;
    uint8_t LastCountryId;
    bool ListedCountry;
    QList<int> Widths;
};

// The cases hold the players reader to one step of 28 per full 4000 players, seven at most: 3999
// gives none, 4000 gives one (112 to 140), 28000 gives seven (112 to 308), and 40000 still gives
// seven. The closing 22 comes after them, so the last width moves from 134 to 330.
TEST(StartUp, PlayersReaderAndTreeAddTheirOwnSteps)
{
    const Steps cases[] = {
        {3999, 1, true, {0, 28, 56, 84, 112, 134}},
        {4000, 1, true, {0, 28, 56, 84, 112, 140, 162}},
        {28000, 1, true, {0, 28, 56, 84, 112, 140, 168, 196, 224, 252, 280, 308, 330}},
        {40000, 1, true, {0, 28, 56, 84, 112, 140, 168, 196, 224, 252, 280, 308, 330}},
        // The last country's Id is 55: the tree steps once, with the first
        // listed country; without a listed country it never does.
        {0, 55, true, {0, 28, 56, 84, 112, 140, 162}},
        {0, 55, false, {0, 28, 56, 84, 112, 134}},
    };
    for (const Steps& c : cases) {
        ProgramFolder folder;
        World world;
        world.Country(9, "Aldenmark", c.ListedCountry);
        world.Country(c.LastCountryId, "Besquia", c.ListedCountry);
        world.Players(c.Players);
        folder.WriteData();

        BarWidths bar;
        ASSERT_TRUE(shell::Main());
        // The Id is widened to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(bar.Of("frmSplash"), c.Widths) << c.Players << " players, last Id " << int(c.LastCountryId);
        EXPECT_EQ(data::PlayerCount, c.Players);
    }
}

// Runs start-up, which must refuse to go on: false, no main window, and a
// message that says no file was changed; returns the message.
QString RefusedStartUpMessage()
{
    bool started = true;
    const QString message = MessageDuring([&] { started = shell::Main(); });
    EXPECT_FALSE(started);
    EXPECT_EQ(shell::MainWindow(), nullptr);
    EXPECT_TRUE(message.contains("No file was changed")) << message.toStdString();
    return message;
}

TEST(StartUp, RefusedDataFileIsNamedAndNothingIsWritten)
{
    ProgramFolder folder;
    World world;
    world.Country(1, "Aldenmark");
    world.Division(1, "League");
    world.Club(0, "Valmora");
    folder.WriteData();
    // A clubs file that claims one club more than the table holds.
    {
        std::ofstream clubs(folder.DataFile("Clubs.bin"), std::ios::binary | std::ios::trunc);
        const uint32_t count = 10001;
        clubs.write(reinterpret_cast<const char*>(&count), 4);
    }
    const QStringList before = QDir(folder.Path() + "/Data").entryList(QDir::Files);
    const auto divisions = folder.Bytes("Division.bin");

    const QString message = RefusedStartUpMessage();
    EXPECT_TRUE(message.contains("\"Clubs.bin\", record count")) << message.toStdString();
    EXPECT_TRUE(message.contains("10001")) << message.toStdString();
    EXPECT_FALSE(shell::SplashWindow()->isVisible());
    EXPECT_EQ(QDir(folder.Path() + "/Data").entryList(QDir::Files), before);
    EXPECT_PRED_FORMAT2(test::SameBytes, folder.Bytes("Division.bin"), divisions);
}

// A second editor on the same Data folder is told so and ends before it reads
// or writes anything; the first one's lock stands.
TEST(StartUp, SecondEditorOnTheSameDataFolderIsRefused)
{
    ProgramFolder folder;
    World world;
    world.Country(1, "Aldenmark");
    folder.WriteData();
    platform::files::FolderLock first;
    ASSERT_EQ(first.Take(folder.DataFile("")), platform::files::FolderLock::State::Locked);
    const QStringList before = QDir(folder.Path() + "/Data").entryList(QDir::Files);
    const auto countries = folder.Bytes("Country.bin");

    const QString message = RefusedStartUpMessage();
    EXPECT_TRUE(message.contains("already open in another Data Editor")) << message.toStdString();
    EXPECT_EQ(data::CountryCount, 0) << "nothing was read";
    EXPECT_EQ(QDir(folder.Path() + "/Data").entryList(QDir::Files), before);
    EXPECT_EQ(folder.Bytes("Country.bin"), countries);

    first.Release();
    EXPECT_TRUE(shell::Main()) << "the folder is free again";
}

// A data file that is a named pipe is refused at once, named, with the
// reason: start-up neither waits in the open nor writes anything.
TEST(StartUp, DataFileThatIsNotARegularFileIsRefused)
{
    ProgramFolder folder;
    World world;
    world.Country(1, "Aldenmark");
    folder.WriteData();
    ASSERT_EQ(unlink(folder.DataFile("Players.bin").c_str()), 0);
    ASSERT_EQ(mkfifo(folder.DataFile("Players.bin").c_str(), 0644), 0);

    const QString message = RefusedStartUpMessage();
    EXPECT_TRUE(
        message.contains("\"Players.bin\": the file could not be opened (it is a named pipe, not a regular "
                         "file)."))
        << message.toStdString();
}

// Without a Data folder there is nothing to lock and nothing to save: the
// world opens empty, and a save creates nothing.
TEST(StartUp, MissingDataFolderOpensAnEmptyWorld)
{
    ProgramFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).rmdir("Data"));
    ASSERT_TRUE(shell::Main());
    EXPECT_NE(shell::MainWindow(), nullptr);
    EXPECT_EQ(data::ClubCount, 0);
    EXPECT_TRUE(data::SaveDataFiles().empty());
    EXPECT_FALSE(QDir(folder.Path() + "/Data").exists());
}

// A program folder whose name is not valid UTF-8 (the Latin-1 bytes of
// "caf\u00e9"): the paths stay the folder's own bytes, so the world, the
// background picture and a save all reach the files.
TEST(StartUp, ProgramFolderNamedInBytesThatAreNotUtf8)
{
    ProgramFolder scratch;
    const std::string program = QFile::encodeName(scratch.Path()).toStdString() + "/caf\xE9";
    ASSERT_EQ(mkdir(program.c_str(), 0755), 0);
    ASSERT_EQ(symlink(BRV_PROGRAM_DIR "/Graphics", (program + "/Graphics").c_str()), 0);
    World world;
    world.Country(1, "Aldenmark");
    world.Division(1, "League");
    world.Club(0, "Valmora");
    ASSERT_TRUE(sample_data::WriteDataFolder(program + "/Data").empty());
    data::ResetTables();
    platform::SetProgramFolder(program);

    ASSERT_TRUE(shell::Main());
    EXPECT_EQ(data::DataPath, program + "/Data/");
    EXPECT_EQ(data::ClubCount, 1);
    EXPECT_FALSE(shell::MainWindow()->Backgrnd->Picture().isNull()) << "Main.bmp was read";
    struct stat before {
    }, after{};
    ASSERT_EQ(stat((program + "/Data/Clubs.bin").c_str(), &before), 0);
    EXPECT_TRUE(data::SaveDataFiles().empty());
    ASSERT_EQ(stat((program + "/Data/Clubs.bin").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the save replaced the file";
}

TEST(StartUp, MissingPicturesLeaveAPlainBackgroundAndStartUpGoesOn)
{
    ProgramFolder folder(false);
    ASSERT_TRUE(shell::Main());
    shell::frmMain* main = shell::MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->Backgrnd->Picture().isNull());
    EXPECT_EQ(main->Backgrnd->geometry(), QRect(1, 76, 705, 405));
    // The point sampled from this picture, (300, 460), lies inside the background's rectangle,
    // which spans x 1 to 705 and y 76 to 480.
    const QImage shown = main->grab().toImage();
    EXPECT_EQ(shown.pixelColor(300, 460), QColor(20, 48, 34)) << "a plain dark colour under the labels";
    // Without its bitmaps the Save button draws nothing: the toolbar stays.
    const QImage toolbar = art::ToolbarPicture().convertToFormat(QImage::Format_RGB32).copy(30, 0, 75, 75);
    // QImage equality takes the pixel format into account, which is why the expected piece was
    // converted first.
    EXPECT_EQ(main->Surface().copy(30, 0, 75, 75), toolbar);
    // Moves onto the button's area, x 30 to 104 and y 0 to 74, and off it again, so that hovering
    // without a bitmap is exercised too.
    QTest::mouseMove(main, QPoint(60, 30));
    QTest::mouseMove(main, QPoint(300, 300));
    EXPECT_EQ(main->Surface().copy(30, 0, 75, 75), toolbar);
}

TEST(StartUp, InterfaceTexts)
{
    shell::InitTexts();
    const std::pair<int, const char*> expected[] = {
        {0, "Data Editor"},
        {1, "Initialising data\u2026 Please wait\u2026"},
        {2, "Creating new data files\u2026 Please wait\u2026"},
        {3, "BRV2000 Data Editor"},
        {4, "Select the data you want to change by using the tree."},
        {5, "Country names can not be edited."},
        {6, "Federation Cup name (Max. 25 Characters)"},
        {7, "Division name (Max. 25 Characters)"},
        {8, "Cup name (Max. 25 Characters)"},
        {9, "Shield name (Max. 25 Characters)"},
        {10, "Play-off name (Max. 25 Characters)"},
        {11, "Club name (Max. 12 Characters)"},
        {12, "Player Initial (1 Character) and surname (Max. 30 Characters)"},
    };
    for (const auto& [slot, text] : expected)
        EXPECT_EQ(shell::Texts[size_t(slot)], QString::fromUtf8(text)) << slot;
    // The first words take 17, the ellipsis 1, the blank 1, the next words 11 and the last
    // ellipsis 1, which makes 31; three dots each time would make 35.
    EXPECT_EQ(shell::Texts[1].size(), 31) << "each ellipsis is one character";
    const QString& help = shell::Texts[13];
    // The length covers the text as a whole, while the fragments below check the blanks between
    // sentences: two in three places, one after the bracket.
    EXPECT_EQ(help.size(), 526);
    EXPECT_TRUE(help.startsWith("Select the Competition, Club or Player name"));
    EXPECT_TRUE(help.contains("by using the tree.  Once selected"));
    EXPECT_TRUE(help.contains("for you to edit.  (Note:"));
    EXPECT_TRUE(help.contains("players surnames.) Once you"));
    EXPECT_TRUE(help.contains("of the toolbar.  The editor"));
    EXPECT_TRUE(help.endsWith("depending on the speed of your PC."));
    for (int slot = 14; slot < shell::TextSlots; ++slot)
        EXPECT_TRUE(shell::Texts[size_t(slot)].isEmpty()) << slot;
}

}  // namespace
