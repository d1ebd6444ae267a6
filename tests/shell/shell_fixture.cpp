/*
 * Fills the global record tables with sample records, turns them into files in a temporary program
 * folder, and plays the user's mouse and keys on the editor's windows. World adds to the tables in
 * memory; ProgramFolder writes them out and empties them, so that start-up has to read the files.
 * The tables, the program folder setting and the windows are shared by the whole process, and
 * ProgramFolder's destructor resets them between tests. BarWidths and the two dialog helpers watch
 * through Qt's event loop while the tested action runs.
 */
#include "shell_fixture.h"

#include "data/shared_values.h"
#include "platform/program_folder.h"
#include "platform/tree_control.h"
#include "sample_data/data_folder.h"
#include "sample_data/names.h"
#include "sample_data/player_maker.h"
#include "sample_data/record_makers.h"
#include "shell/frm_main.h"
#include "shell/program_windows.h"
#include "shell/progress_window.h"
#include "shell/texts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace shell_test {

World::World(bool emptyTables)
{
    if (emptyTables)
        data::ResetTables();
}

// The count is raised before it is used, here and in the other makers, so the first record goes to
// slot 1 and the count is also the last used slot.
int32_t World::Country(uint8_t id, const std::string& name, bool listed)
{
    const int32_t slot = ++data::CountryCount;
    sample_data::FillCountry(Rng, data::Countries[size_t(slot)], id, name, name + "ish", listed);
    return slot;
}

int32_t World::FedCup(const std::string& name)
{
    const int32_t slot = ++data::FedCupCount;
    sample_data::FillFedCup(Rng, data::FedCups[size_t(slot)], name, 4, 2);
    return slot;
}

int32_t World::Division(uint8_t countryId, const std::string& name)
{
    const int32_t slot = ++data::DivisionCount;
    sample_data::FillDivision(Rng, data::Divisions[size_t(slot)], countryId, name);
    return slot;
}

// divisionIndex counts from 0 while slots count from 1: index 2 means the division in slot 3.
int32_t World::Club(int32_t divisionIndex, const std::string& name)
{
    const int32_t slot = ++data::ClubCount;
    data::Club& club = data::Clubs[size_t(slot)];
    sample_data::FillClub(Rng, club, divisionIndex, "Town");
    // Set after FillClub, so that the caller's name replaces whatever was filled in.
    data::SetCountedString(club.Name, name);
    return slot;
}

int32_t World::Cup(uint8_t countryId, const std::string& name)
{
    const int32_t slot = ++data::CupCount;
    sample_data::FillCup(Rng, data::Cups[size_t(slot)], countryId, name, {"Entry"}, 2);
    return slot;
}

int32_t World::Shield(uint8_t countryId, const std::string& name)
{
    const int32_t slot = ++data::ShieldCount;
    sample_data::FillShield(Rng, data::Shields[size_t(slot)], countryId, name, 2);
    return slot;
}

int32_t World::Playoff(uint8_t countryId, const std::string& name)
{
    const int32_t slot = ++data::PlayoffCount;
    sample_data::FillPlayoff(Rng, data::Playoffs[size_t(slot)], countryId, name, 2);
    return slot;
}

// clubIndex counts from 0, as a club's division does. The initial and surname are set last, over
// the values from FillPlayer.
int32_t World::Player(int32_t clubIndex, char initial, const std::string& surname)
{
    const int32_t slot = ++data::PlayerCount;
    data::Player& player = data::Players[size_t(slot)];
    sample_data::FillPlayer(Rng, player, clubIndex, 0);
    player.Initial = sample_data::FixedLetter(initial);
    data::SetCountedString(player.Surname, surname);
    return slot;
}

void World::Players(int32_t count)
{
    for (int32_t i = 1; i <= count; ++i) {
        std::string surname = "P";  // appended to: GCC 12 warns falsely (-Wrestrict) on "P" + ...
        surname += std::to_string(i);
        Player(0, '@', surname);
    }
}

// Empties the tables first, so further records must be added afterwards through World(false).
// Tests find records by slot, so a record inserted in the middle would shift the ones after it;
// append instead.
void SmallWorld()
{
    World w;
    w.Country(12, "Aldenmark");
    w.Country(8, "Estravia", false);
    w.Country(31, "Besquia");
    w.FedCup("Champions Cup");
    w.FedCup("Nations Trophy");
    w.Division(12, "Alden League");     // 1
    w.Division(31, "Liga Besquia");     // 2
    w.Division(8, "Estravian League");  // 3: its country is not listed
    w.Division(99, "Nowhere League");   // 4: no such country
    w.Division(12, "Alden Two");        // 5
    w.Club(0, "Valmora");               // 1
    w.Club(1, "Bel\xE9n");              // 2
    w.Club(2, "Ostravik");              // 3: in a division without a node
    w.Club(4, "Torbury");               // 4
    w.Club(0, "M\xFCnster");            // 5
    w.Club(50, "Lost FC");              // 6: no such division
    w.Club(0, "Valmora");               // 7: a name used twice
    w.Cup(31, "Copa Besquia");
    w.Cup(12, "Alden Cup");
    w.Cup(8, "Estravian Cup");
    w.Shield(12, "Alden Shield");
    w.Playoff(31, "Besquia Play-off");
    w.Player(0, 'J', "Smith");      // 1
    w.Player(0, '@', "Ronaldo");    // 2
    w.Player(4, 'K', "M\xFCller");  // 3
    w.Player(99, 'N', "Nobody");    // 4: no such club
    w.Player(0, 'A', "Adams");      // 5
}

// The program folder is one setting for the process, so a second object alive at the same time
// would take it over, and the first to be destroyed would clear it for both.
ProgramFolder::ProgramFolder(bool withGraphics)
{
    if (!QDir(Dir.QtPath()).mkdir("Data"))
        throw std::runtime_error("cannot make a program folder");
    if (withGraphics)
        QFile::link(QStringLiteral(BRV_PROGRAM_DIR "/Graphics"), Dir.QtFilePath("Graphics"));
    platform::SetProgramFolder(Dir.Path());
}

// The windows go first, while the tables are still filled. Dir is a member and is destroyed after
// this body, so the folder still exists during the unloading.
ProgramFolder::~ProgramFolder()
{
    shell::UnloadWindows();
    platform::SetProgramFolder(std::string());
    data::ResetTables();
    data::ProgressWidth = 0;
}

// An empty name gives the Data folder itself with a slash at the end.
std::string ProgramFolder::DataFile(const char* name) const
{
    return QFile::encodeName(Dir.QtFilePath(QStringLiteral("Data/") + name)).toStdString();
}

void ProgramFolder::WriteData()
{
    const auto failures = sample_data::WriteDataFolder(QFile::encodeName(Dir.QtFilePath("Data")).toStdString());
    if (!failures.empty())
        throw std::runtime_error("cannot write the data folder: " + failures.front().Reason);
    data::ResetTables();
}

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<uint8_t> ProgramFolder::Bytes(const char* name) const
{
    std::ifstream file(DataFile(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

uint64_t ProgramFolder::FileId(const char* name) const
{
    struct stat info {};
    if (stat(DataFile(name).c_str(), &info) != 0)
        return 0;
    return uint64_t(info.st_ino);
}

// Installed on the application, it sees the events of every widget and keeps a separate list for
// each window name.
struct BarWidths::Filter : QObject {
    QMap<QString, QList<int>> Widths;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The bar paints itself where it covers the window, the window
            // the rest: either shows the bar's new width.
            auto* window = dynamic_cast<shell::ProgressWindow*>(object);
            if (!window && object->objectName() == QLatin1String("Progressbar"))
                window = dynamic_cast<shell::ProgressWindow*>(object->parent());
            if (window) {
                QList<int>& widths = Widths[window->objectName()];
                const int width = window->Progressbar->width();
                // Only a change from the last width is added: paints at 0, 0, 28, 28, 56 give 0,
                // 28, 56. A return to an earlier width is added again.
                if (widths.isEmpty() || widths.back() != width)
                    widths << width;
            }
        }
        // Never consumes the event, so painting goes on as usual.
        return false;
    }
};

BarWidths::BarWidths() : Watcher(new Filter)
{
    qApp->installEventFilter(Watcher);
}

BarWidths::~BarWidths()
{
    qApp->removeEventFilter(Watcher);
    delete Watcher;
}

QList<int> BarWidths::Of(const QString& windowName) const
{
    return Watcher->Widths.value(windowName);
}

// Watching goes on, and the next paint adds its width even if it has not changed.
void BarWidths::Clear()
{
    Watcher->Widths.clear();
}

// A modal box keeps action from returning, but its own event loop still runs the timer. Every 10
// ms the timer looks for a box, and closing it lets action go on.
QString MessageDuring(const std::function<void()>& action)
{
    QString text;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    timer.start();
    action();
    timer.stop();
    return text;
}

// Works as MessageDuring does, but for every kind of QDialog, and rejects it. A class that opens
// twice is listed twice.
QStringList ModalsDuring(const std::function<void()>& action)
{
    QStringList opened;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << dialog->metaObject()->className();
            dialog->reject();
        }
    });
    timer.start();
    action();
    timer.stop();
    return opened;
}

// Skips shell::Main, so no data file is read and the tables filled by the test are what the tree
// shows.
shell::frmMain& ShowMainWindow()
{
    shell::InitTexts();
    shell::frmMain& main = shell::LoadMainWindow();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        throw std::runtime_error("the main window did not show");
    return main;
}

void ClickExpandButton(platform::TreeControl* tree, platform::TreeNode* node)
{
    tree->scrollToItem(node);
    const QRect row = tree->visualItemRect(node);
    // The row's rectangle starts right of the expand button, so the click goes half an indentation
    // to its left: with a left edge of 40 and an indentation of 20, at x = 30.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() - tree->indentation() / 2, row.center().y()));
}

void ClickNode(platform::TreeControl* tree, const QString& key)
{
    platform::TreeNode* node = tree->Node(key);
    if (!node)
        throw std::runtime_error("no node " + key.toStdString());
    // Parents are found from the inside out and put in front, so the list runs from the root down
    // and each branch is visible before its button is clicked.
    std::vector<platform::TreeNode*> above;
    for (platform::TreeNode* parent = node->ParentNode(); parent; parent = parent->ParentNode())
        above.insert(above.begin(), parent);
    for (platform::TreeNode* parent : above) {
        // The button toggles, so a click on an open branch would close it.
        if (!parent->isExpanded())
            ClickExpandButton(tree, parent);
    }
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

void Type(QWidget* box, const QString& text)
{
    // The key code comes from the capital letter, as Qt names its keys, while the text carries the
    // character as given. No Shift is sent for capitals.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

void Empty(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

bool ShowsLook(const QImage& surface, const char* lookFile)
{
    // QImage's comparison also compares the formats, so both sides are converted to the same one.
    const QImage look =
        QImage(QStringLiteral(BRV_PROGRAM_DIR "/Graphics/Toolbar/") + lookFile).convertToFormat(QImage::Format_RGB32);
    if (look.isNull())
        return false;
    return surface.copy(30, 0, 75, 75).convertToFormat(QImage::Format_RGB32) == look.copy(0, 0, 75, 75);
}

}  // namespace shell_test
