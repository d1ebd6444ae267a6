// Selecting nodes and editing names, on the tree tests' world: what a click
// puts in the boxes, what the next click commits, the limits and labels of
// each kind, the initial, the read-only nodes, the texts that go through the
// code page unchanged, and the highlight that stays on the node edited.
#include "shell_fixture.h"

#include "editors/player_editors.h"
#include "shell/frm_main.h"
#include "shell/program_windows.h"
#include "shell/selected_node.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using namespace shell_test;

// Drives the main window by mouse and keyboard over a small set of records in memory and compares
// the boxes, the tree's node texts and the data tables. Choosing a node first commits the boxes to
// the record of the node chosen before, then fills them from the new one, so typed text reaches
// the tables only with a later click. shell::SelectedNode carries the earlier node from one click
// to the next. Player nodes exist only once their club has been expanded, so tests open the club
// before they look up a player.
class NameEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        SmallWorld();
        Main = &ShowMainWindow();
        Tree = Main->TreeView1;
    }

    void Click(const QString& key) { ClickNode(Tree, key); }
    void Retype(const QString& text)
    {
        // The text is typed rather than set, so the box's length limit and its refusal of
        // characters apply as they do for a user.
        Empty(Main->NameEdit);
        Type(Main->NameEdit, text);
    }
    QString Label() const { return Main->NameLabel->text(); }

    ProgramFolder Folder;
    // Both point to the program's own main window and its tree and are not deleted here; a test
    // that unloads the window must fetch them again.
    shell::frmMain* Main = nullptr;
    platform::TreeControl* Tree = nullptr;
};

TEST_F(NameEditing, ClickFillsTheBoxesAndTheNextClickCommits)
{
    Click("clu1");
    EXPECT_EQ(Label(), "Club name (Max. 12 Characters)");
    EXPECT_TRUE(Main->NameEdit->isEnabled());
    EXPECT_EQ(Main->NameEdit->text(), "Valmora");
    EXPECT_FALSE(Main->InitialEdit->isVisible());
    EXPECT_FALSE(Main->CmdFaceEditor->isVisible());
    EXPECT_FALSE(Main->CmdStatsEditor->isVisible());

    Retype("Valmora United");
    EXPECT_EQ(Main->NameEdit->text(), "Valmora Unit") << "12 characters at most";
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora") << "nothing is written before the next click";

    // The click commits clu1 before it fills the boxes for div1; the other way round, the
    // division's name would land in the club.
    Click("div1");
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora Unit");
    EXPECT_EQ(data::Clubs[1].Name.Length, 12);
    EXPECT_EQ(Tree->Node("clu1")->Text(), "Valmora Unit");
    // clu7 bears the same name, so this shows that the record is found through the node and not by
    // its text.
    EXPECT_EQ(data::Clubs[7].Name.Text, "Valmora") << "the other club of that name is left alone";
    EXPECT_EQ(Main->NameEdit->text(), "Alden League");
    EXPECT_EQ(Label(), "Division name (Max. 25 Characters)");
}

struct Kind {
    const char* Key;
    const char* Label;
    int MaxLength;
    // A function, so that the text is read after the commit and not when the table of kinds is set
    // up.
    const std::string& (*Name)();
};

TEST_F(NameEditing, EachKindHasItsLabelAndLimit)
{
    const Kind kinds[] = {
        {"fed2", "Federation Cup name (Max. 25 Characters)", 25,
         []() -> const std::string& { return data::FedCups[2].Name.Text; }},
        {"div5", "Division name (Max. 25 Characters)", 25,
         []() -> const std::string& { return data::Divisions[5].Name.Text; }},
        {"cup2", "Cup name (Max. 25 Characters)", 25, []() -> const std::string& { return data::Cups[2].Name.Text; }},
        {"shi1", "Shield name (Max. 25 Characters)", 25,
         []() -> const std::string& { return data::Shields[1].Name.Text; }},
        {"off1", "Play-off name (Max. 25 Characters)", 25,
         []() -> const std::string& { return data::Playoffs[1].Name.Text; }},
        {"clu4", "Club name (Max. 12 Characters)", 12, []() -> const std::string& { return data::Clubs[4].Name.Text; }},
        {"pla1", "Player Initial (1 Character) and surname (Max. 30 Characters)", 30,
         []() -> const std::string& { return data::Players[1].Surname.Text; }},
    };
    ClickExpandButton(Tree, Tree->Node("cou1"));
    ClickExpandButton(Tree, Tree->Node("div1"));
    ClickExpandButton(Tree, Tree->Node("clu1"));
    // 40 is more than the longest limit, 30, so the box cuts the text in each row: for clu4, 12 of
    // the 40 stay.
    const QString typed(40, u'x');
    for (const Kind& kind : kinds) {
        Click(kind.Key);
        EXPECT_EQ(Label(), kind.Label) << kind.Key;
        Retype(typed);
        Click("World");
        EXPECT_EQ(kind.Name(), std::string(size_t(kind.MaxLength), 'x')) << kind.Key;
        // The limit covers the surname alone: pla1 shows the untouched "J." and 30 more
        // characters. Key is a plain char pointer, and comparing it with a std::string compares
        // the letters, not addresses.
        EXPECT_EQ(Tree->Node(kind.Key)->Text(),
                  typed.left(kind.MaxLength).prepend(kind.Key == std::string("pla1") ? "J." : ""));
    }
}

TEST_F(NameEditing, AnEmptiedBoxCommitsNothing)
{
    Click("clu1");
    Empty(Main->NameEdit);
    // Choosing the selected node again runs the same commit and fill: the empty box is skipped and
    // the name comes back from the record.
    Click("clu1");  // the same node again
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora");
    EXPECT_EQ(Main->NameEdit->text(), "Valmora") << "filled again from the record";

    Empty(Main->NameEdit);
    Click("div1");
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora");
    EXPECT_EQ(Tree->Node("clu1")->Text(), "Valmora");

    // A player's initial stays too, whatever the initial box holds.
    ClickExpandButton(Tree, Tree->Node("clu1"));
    Click("pla1");
    Empty(Main->InitialEdit);
    Type(Main->InitialEdit, "Z");
    // The empty surname holds back the whole commit, so the Z typed in the other box is dropped
    // too.
    Empty(Main->NameEdit);
    Click("World");
    // The length is given because the stored initial has a zero byte after the J, at which a plain
    // literal would end.
    EXPECT_EQ(data::Players[1].Initial, std::string("J\0", 2));
    EXPECT_EQ(data::Players[1].Surname.Text, "Smith");
}

TEST_F(NameEditing, ClickOnTheSelectedNodeCommitsAndFillsAgain)
{
    Click("fed1");
    // Moves the cursor to the end without selecting, so the typing adds to the 13 characters
    // there; the 18 that result are within the limit of 25.
    Main->NameEdit->end(false);
    Type(Main->NameEdit, " 2000");
    Click("fed1");
    EXPECT_EQ(data::FedCups[1].Name.Text, "Champions Cup 2000");
    EXPECT_EQ(Main->NameEdit->text(), "Champions Cup 2000");
    EXPECT_EQ(Tree->Node("fed1")->Text(), "Champions Cup 2000");
}

TEST_F(NameEditing, PlayerInitialAndSurname)
{
    ClickExpandButton(Tree, Tree->Node("cou1"));
    ClickExpandButton(Tree, Tree->Node("div1"));
    ClickExpandButton(Tree, Tree->Node("clu1"));
    Click("pla1");
    EXPECT_TRUE(Main->InitialEdit->isVisible());
    EXPECT_EQ(Main->InitialEdit->text(), "J") << "the initial up to its stored terminator";
    EXPECT_EQ(Main->NameEdit->text(), "Smith");
    EXPECT_TRUE(Main->CmdFaceEditor->isVisible());
    EXPECT_TRUE(Main->CmdStatsEditor->isVisible());

    Click("pla2");
    EXPECT_EQ(Main->InitialEdit->text(), "") << "\"@\" shows as no initial";

    struct Initial {
        QString Typed;
        std::string Stored;
        QString NodeText;
    };
    // A typed initial is stored as one character, without the zero byte that follows the J of
    // pla1; an emptied box is stored as "@".
    const Initial initials[] = {
        {"R", "R", "R.Ronaldo"},
        {"@", "@", "Ronaldo"},
        {"", "@", "Ronaldo"},
        {"KL", "K", "K.Ronaldo"},  // one character at most
    };
    for (const Initial& i : initials) {
        Click("pla2");
        Empty(Main->InitialEdit);
        Type(Main->InitialEdit, i.Typed);
        Click("pla5");
        EXPECT_EQ(data::Players[2].Initial, i.Stored) << i.Typed.toStdString();
        EXPECT_EQ(Tree->Node("pla2")->Text(), i.NodeText);
    }

    Click("World");
    EXPECT_FALSE(Main->InitialEdit->isVisible());
    EXPECT_FALSE(Main->CmdFaceEditor->isVisible());
}

TEST_F(NameEditing, RootAndCountriesAreReadOnly)
{
    // clu1 comes first so that the box is enabled and filled before the read-only node has to
    // clear it. The click on div1 afterwards is the one that could commit, and it must leave the
    // country alone.
    for (const char* key : {"cou1", "World"}) {
        Click("clu1");
        Click(key);
        EXPECT_FALSE(Main->NameEdit->isEnabled()) << key;
        EXPECT_EQ(Main->NameEdit->text(), "");
        EXPECT_EQ(Label(), "Country names can not be edited.");
        Click("div1");
        EXPECT_EQ(data::Countries[1].Name.Text, "Aldenmark");
        EXPECT_EQ(Tree->Node("cou1")->Text(), "Aldenmark");
    }
}

TEST_F(NameEditing, NodeChosenWithTheKeyboardCountsAsAClick)
{
    Click("fed1");
    QTest::keyClick(Tree, Qt::Key_Down);
    EXPECT_EQ(shell::SelectedNode, Tree->Node("fed2"));
    EXPECT_EQ(Main->NameEdit->text(), "Nations Trophy");
    EXPECT_EQ(Label(), "Federation Cup name (Max. 25 Characters)");
}

// The node the tree shows highlighted; null for none or several.
platform::TreeNode* Highlighted(const platform::TreeControl* tree)
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.size() == 1 ? static_cast<platform::TreeNode*>(selected.front()) : nullptr;
}

TEST_F(NameEditing, TheHighlightedNodeIsTheNodeTheBoxesEdit)
{
    Click("clu1");
    QWidget* view = Tree->viewport();
    // The rectangles are in the viewport's coordinates, which is why the mouse events go to view
    // and not to Tree. They are looked up at each call, as rows may have moved.
    const auto centre = [&](const char* key) { return Tree->visualItemRect(Tree->Node(key)).center(); };
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    };

    // Right and middle clicks choose nothing: what is typed next goes to the
    // club, which stays highlighted.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(view, button, {}, centre("div1"));
        EXPECT_EQ(shell::SelectedNode, Tree->Node("clu1")) << button;
        EXPECT_EQ(Highlighted(Tree), shell::SelectedNode) << button;
    }
    Retype("Valmora FC");
    Click("fed1");
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora FC");
    EXPECT_EQ(data::Divisions[1].Name.Text, "Alden League");
    EXPECT_EQ(Highlighted(Tree), Tree->Node("fed1"));

    // A press dragged to another row chooses the row where it is released.
    drag(centre("fed1"), centre("fed2"));
    EXPECT_EQ(shell::SelectedNode, Tree->Node("fed2"));
    EXPECT_EQ(Highlighted(Tree), shell::SelectedNode);
    EXPECT_EQ(Main->NameEdit->text(), "Nations Trophy");

    // Released on no row, it chooses nothing and the highlight goes back.
    Retype("Nations Cup");
    // This point lies below the last row as long as the open branches leave room; with more rows
    // showing, the release would hit a node.
    drag(centre("cou1"), QPoint(100, view->height() - 5));
    EXPECT_EQ(shell::SelectedNode, Tree->Node("fed2"));
    EXPECT_EQ(Highlighted(Tree), shell::SelectedNode);
    Click("World");
    EXPECT_EQ(data::FedCups[2].Name.Text, "Nations Cup");
    EXPECT_EQ(data::Countries[1].Name.Text, "Aldenmark");
}

TEST_F(NameEditing, TabOrderRunsFromTheTreeThroughTheBoxesToTheButtons)
{
    ClickExpandButton(Tree, Tree->Node("cou1"));
    ClickExpandButton(Tree, Tree->Node("div1"));
    ClickExpandButton(Tree, Tree->Node("clu1"));
    Click("pla1");
    // The initial box and the two buttons are shown for a player, and Tab passes over hidden
    // widgets, so pla1 is chosen first. The last Tab returns to the tree, which closes the ring.
    QWidget* order[] = {Main->InitialEdit, Main->NameEdit, Main->CmdFaceEditor, Main->CmdStatsEditor, Tree};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
}

TEST_F(NameEditing, NamesGoThroughTheCodePageUnchanged)
{
    // Bytes above 0x7F, one of them unassigned in Windows-1252.
    data::SetCountedString(data::Clubs[2].Name, "Bel\xE9n \x81\x80");
    Click("clu2");
    EXPECT_EQ(Main->NameEdit->text(), QString::fromUtf8("Belén \u0081€"));
    Click("World");
    EXPECT_EQ(data::Clubs[2].Name.Text, "Bel\xE9n \x81\x80") << "committed again, byte for byte";

    Click("clu2");
    Retype(QString::fromUtf8("Łódź €"));
    EXPECT_EQ(Main->NameEdit->text(), QString::fromUtf8("ód €")) << "no byte for Ł and ź: not taken";
    Click("World");
    // Split in two because d is a hex digit: in one literal it would be read as part of the escape
    // before it. The euro sign is stored as the byte 80.
    EXPECT_EQ(data::Clubs[2].Name.Text,
              "\xF3"
              "d \x80");
}

TEST_F(NameEditing, StoredNameLongerThanTheLimitStaysWhole)
{
    const std::string stored(40, 'L');
    data::SetCountedString(data::Clubs[4].Name, stored);
    Click("clu4");
    EXPECT_EQ(Main->NameEdit->text().size(), 40);
    // The limit of 12 holds for typing only. If filling the box cut the name, merely visiting the
    // club and leaving it would shorten the record.
    Click("World");
    EXPECT_EQ(data::Clubs[4].Name.Text, stored);
}

TEST_F(NameEditing, EditorButtonsHandTheSelectedPlayerOnAndKeepTheTypedName)
{
    ClickExpandButton(Tree, Tree->Node("cou1"));
    ClickExpandButton(Tree, Tree->Node("div1"));
    ClickExpandButton(Tree, Tree->Node("clu1"));
    Click("pla5");
    Retype("Adamson");
    editors::SelectedPlayer = 0;
    for (QPushButton* button : {Main->CmdFaceEditor, Main->CmdStatsEditor}) {
        ModalsDuring([&] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_EQ(editors::SelectedPlayer, 5);
        EXPECT_EQ(Main->NameEdit->text(), "Adamson") << "the typed name stays in the box";
        EXPECT_EQ(data::Players[5].Surname.Text, "Adams") << "and is not committed";
    }
    Click("World");
    EXPECT_EQ(data::Players[5].Surname.Text, "Adamson");
}

TEST_F(NameEditing, RemovedPlaceholderNamesNoRecord)
{
    // The build's last node is a club's placeholder when the club's country
    // has no cups, shields or play-offs.
    data::ResetTables();
    // SetUp has already built a window on the small world, so it is unloaded along with the tables
    // before the new records are added.
    shell::UnloadWindows();
    World w;
    w.Country(1, "Aldenmark");
    w.Division(1, "League");
    // Club and Player take the parent's place counted from 0, while keys and records count from 1:
    // the zeros here mean div1 and clu1.
    w.Club(0, "Valmora");
    w.Player(0, 'J', "Smith");
    Main = &ShowMainWindow();
    Tree = Main->TreeView1;
    ASSERT_EQ(shell::SelectedNode, Tree->Node("dum1"));
    ClickExpandButton(Tree, Tree->Node("cou1"));
    ClickExpandButton(Tree, Tree->Node("div1"));
    ClickExpandButton(Tree, Tree->Node("clu1"));
    // Expanding clu1 took dum1 out of the tree, and the expand buttons do not change the
    // selection, so SelectedNode still points to it. The node object has to outlive its removal
    // for this call and for the next commit.
    EXPECT_TRUE(shell::SelectedNode->Removed());
    Click("pla1");  // commits for the removed node: nothing
    EXPECT_EQ(data::Clubs[1].Name.Text, "Valmora");
    EXPECT_EQ(data::Players[1].Surname.Text, "Smith");
    EXPECT_EQ(Main->NameEdit->text(), "Smith");
}

}  // namespace
