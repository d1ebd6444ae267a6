#pragma once
// Fixtures of the shell tests: a world built in code in the record tables, a
// program folder of its own with the build's Graphics folder and a Data
// folder, the progress bar's widths as the windows painted them, and a way to
// read and close the message box that a step opens.
// Mouse events go through the window, as the user's do: hit-tested, with the
// implicit grab of a press. Every file of the suite includes this header
// before anything else that includes QTest.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "data/tables.h"
#include "sample_data/sample_random.h"
#include "support/temp_dir.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace platform {
class TreeControl;
class TreeNode;
}  // namespace platform
namespace shell {
class frmMain;
}  // namespace shell

namespace shell_test {

// Records added one by one to the empty tables; each call returns the new
// record's slot. Every record is complete enough to survive a save and a load.
class World {
public:
    explicit World(bool emptyTables = true);
    int32_t Country(uint8_t id, const std::string& name, bool listed = true);
    int32_t FedCup(const std::string& name);
    int32_t Division(uint8_t countryId, const std::string& name);
    int32_t Club(int32_t divisionIndex, const std::string& name);
    int32_t Cup(uint8_t countryId, const std::string& name);
    int32_t Shield(uint8_t countryId, const std::string& name);
    int32_t Playoff(uint8_t countryId, const std::string& name);
    // initial: the one letter, '@' for none.
    int32_t Player(int32_t clubIndex, char initial, const std::string& surname);
    // count players of club 0 named "P1", "P2", ...
    void Players(int32_t count);

private:
    sample_data::SampleRandom Rng{2000};
};

// The tree tests' world: three countries (Estravia, Id 8, not listed), two
// federation cups, five divisions, seven clubs, three cups, a shield, a
// play-off and five players, with records whose links match no shown parent.
void SmallWorld();

// A program folder of its own: "Data" (empty until WriteData) and, unless
// told otherwise, the build's "Graphics". Start-up looks there while it lives.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withGraphics = true);
    ~ProgramFolder();  // unloads the windows and empties the tables

    QString Path() const { return Dir.QtPath(); }
    std::string DataFile(const char* name) const;
    // Writes the tables as the eight data files, then empties the tables.
    void WriteData();
    std::vector<uint8_t> Bytes(const char* name) const;
    // The file's inode: a save replaces the file with a new one.
    uint64_t FileId(const char* name) const;

private:
    test::TempDir Dir;
};

// The widths that a progress window's bar had whenever the window painted,
// each run of equal widths once.
class BarWidths {
public:
    BarWidths();
    ~BarWidths();
    QList<int> Of(const QString& windowName) const;
    void Clear();

private:
    struct Filter;
    Filter* Watcher;
};

// Runs action and meanwhile answers the first message box that opens by
// closing it; returns the box's text (empty when none opened).
QString MessageDuring(const std::function<void()>& action);

// Runs action and closes every modal dialog that opens meanwhile; returns
// the names of their classes.
QStringList ModalsDuring(const std::function<void()>& action);

// Fills the texts, loads the main window from the tables as they are and
// shows it.
shell::frmMain& ShowMainWindow();

// What the user does in the tree: opens or closes a branch with its expand
// button; clicks a node, opening the branches above it first.
void ClickExpandButton(platform::TreeControl* tree, platform::TreeNode* node);
void ClickNode(platform::TreeControl* tree, const QString& key);

// Types any characters into the focused box, one key press each.
void Type(QWidget* box, const QString& text);
// Selects all of the box's text and deletes it.
void Empty(QWidget* box);

// Whether the 75 x 75 pixels at (30, 0) of the surface equal the look file
// of the build's Graphics folder ("save_prs.bmp", "save_ovr.bmp").
bool ShowsLook(const QImage& surface, const char* lookFile);

}  // namespace shell_test
