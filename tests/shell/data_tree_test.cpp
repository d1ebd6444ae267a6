// The data tree of a small world built in code: keys, texts, order and
// parents, records without a shown parent left out, a club's players added
// on its first expansion only, two listed countries sharing an Id, and "*" on
// the root of a full world giving the tree of expanding every node by hand.
#include "shell_fixture.h"

#include "sample_data/worlds.h"
#include "shell/frm_main.h"
#include "shell/program_windows.h"
#include "shell/selected_node.h"
#include "shell/texts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace shell_test;

// "key text" for every node, indented by two blanks per level.
void Walk(const platform::TreeNode* node, int depth, QStringList& lines)
{
    lines << QString(depth * 2, u' ') + node->Key() + u' ' + node->Text();
    for (int i = 0; i < node->ChildCount(); ++i)
        Walk(node->Child(i), depth + 1, lines);
}

QStringList Lines(const platform::TreeControl& tree)
{
    QStringList lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        Walk(static_cast<const platform::TreeNode*>(tree.topLevelItem(i)), 0, lines);
    return lines;
}

QStringList ChildKeys(const platform::TreeNode* node)
{
    QStringList keys;
    for (int i = 0; i < node->ChildCount(); ++i)
        keys << node->Child(i)->Key();
    return keys;
}

TEST(DataTree, KeysTextsOrderAndParents)
{
    ProgramFolder folder;
    SmallWorld();
    shell::frmMain& main = ShowMainWindow();

    EXPECT_EQ(Lines(*main.TreeView1),
              QStringList({
                  "World The World",           "  fed1 Champions Cup",    "  fed2 Nations Trophy",
                  "  cou1 Aldenmark",          "    div1 Alden League",   "      clu1 Valmora",
                  "        dum1 dummy node",   "      clu5 Münster",      "        dum5 dummy node",
                  "      clu7 Valmora",        "        dum7 dummy node", "    div5 Alden Two",
                  "      clu4 Torbury",        "        dum4 dummy node", "    cup2 Alden Cup",
                  "    shi1 Alden Shield",     "  cou3 Besquia",          "    div2 Liga Besquia",
                  "      clu2 Belén",          "        dum2 dummy node", "    cup1 Copa Besquia",
                  "    off1 Besquia Play-off",
              }));
    EXPECT_EQ(shell::SelectedNode, main.TreeView1->Node("off1")) << "the last node the build added";
    EXPECT_TRUE(main.TreeView1->Node("World")->isExpanded());
    EXPECT_FALSE(main.TreeView1->Node("cou1")->isExpanded());
}

TEST(DataTree, ClubsPlayersAreAddedOnItsFirstExpansionOnly)
{
    ProgramFolder folder;
    SmallWorld();
    shell::frmMain& main = ShowMainWindow();
    platform::TreeControl* tree = main.TreeView1;
    // Opens every branch that holds a club used below: clu1 and clu5 are under div1, clu4 is under
    // div5.
    ClickExpandButton(tree, tree->Node("cou1"));
    ClickExpandButton(tree, tree->Node("div1"));
    ClickExpandButton(tree, tree->Node("div5"));

    platform::TreeNode* club = tree->Node("clu1");
    ClickExpandButton(tree, club);
    ASSERT_TRUE(club->isExpanded());
    // Only the players of this club appear, in record order; pla3 turns up later under clu5.
    EXPECT_EQ(ChildKeys(club), QStringList({"pla1", "pla2", "pla5"}));
    EXPECT_EQ(tree->Node("pla1")->Text(), "J.Smith");
    EXPECT_EQ(tree->Node("pla2")->Text(), "Ronaldo") << "\"@\": no initial";
    EXPECT_EQ(tree->Node("pla5")->Text(), "A.Adams");
    // Node gives a null pointer for a key that is not in the tree. The placeholder has to go once
    // the real children are there.
    EXPECT_EQ(tree->Node("dum1"), nullptr);

    ClickExpandButton(tree, club);  // collapse
    EXPECT_FALSE(club->isExpanded());
    ClickExpandButton(tree, club);  // and again
    // A second fill would show up here as repeated or additional keys.
    EXPECT_EQ(ChildKeys(club), QStringList({"pla1", "pla2", "pla5"})) << "nothing added twice";

    platform::TreeNode* empty = tree->Node("clu4");
    ClickExpandButton(tree, empty);
    EXPECT_EQ(empty->childCount(), 0) << "a club without players keeps no placeholder";
    EXPECT_EQ(tree->Node("pla4"), nullptr) << "a player of no club has no node";

    // Another club fills independently of the first, and its player's text shows that a letter
    // beyond ASCII survives.
    ClickExpandButton(tree, tree->Node("clu5"));
    EXPECT_EQ(tree->Node("pla3")->Text(), "K.Müller");
}

// Id 5 fits both countries, so every record below could belong to either. Each must appear once,
// under cou1, and cou2 must stay without children.
TEST(DataTree, TwoListedCountriesWithOneIdKeepTheRecordsUnderTheFirst)
{
    ProgramFolder folder;
    World w;
    w.Country(5, "Aldenmark");
    w.Country(5, "Besquia");
    w.Division(5, "League");
    // The club names its division by an index from 0, so 0 means the first division, div1. The
    // division, cup, shield and play-off name their country by Id instead.
    w.Club(0, "Valmora");
    w.Cup(5, "Cup");
    w.Shield(5, "Shield");
    w.Playoff(5, "Play-off");
    shell::frmMain& main = ShowMainWindow();
    EXPECT_EQ(Lines(*main.TreeView1), QStringList({
                                          "World The World",
                                          "  cou1 Aldenmark",
                                          "    div1 League",
                                          "      clu1 Valmora",
                                          "        dum1 dummy node",
                                          "    cup1 Cup",
                                          "    shi1 Shield",
                                          "    off1 Play-off",
                                          "  cou2 Besquia",
                                      }));
    // The selection follows nodes as they are added. cou2 comes last because nothing could be
    // added beneath it.
    EXPECT_EQ(shell::SelectedNode, main.TreeView1->Node("cou2")) << "the last node added, not a refused one";
}

// Expands every node of the branch one at a time, top to bottom, as a user
// clicking each expand button would; each club is closed again once open,
// which changes none of its nodes and keeps the view from growing.
void ExpandOneByOne(platform::TreeNode* node)
{
    if (node->ChildCount() > 0 && !node->isExpanded())
        node->SetExpanded(true);
    for (int i = 0; i < node->ChildCount(); ++i)
        ExpandOneByOne(node->Child(i));
    if (node->Key().startsWith(QLatin1String("clu")))
        node->SetExpanded(false);
}

// Whether every node with children is expanded.
bool AllExpanded(const platform::TreeNode* node)
{
    if (node->ChildCount() > 0 && !node->isExpanded())
        return false;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (!AllExpanded(node->Child(i)))
            return false;
    return true;
}

TEST(DataTree, StarOnTheRootOfAFullWorldGivesTheTreeOfExpandingByHand)
{
    ProgramFolder folder;
    sample_data::FillFullWorld();
    shell::InitTexts();
    shell::frmMain byHand;
    byHand.BuildTree();
    byHand.show();
    ExpandOneByOne(byHand.TreeView1->Node("World"));
    const QStringList expected = Lines(*byHand.TreeView1);
    byHand.hide();
    ASSERT_TRUE(expected.filter(QRegularExpression("^ *dum")).isEmpty()) << "no placeholder is left";
    ASSERT_FALSE(expected.filter(QRegularExpression("^ *pla")).isEmpty());

    shell::frmMain& main = ShowMainWindow();
    platform::TreeControl* tree = main.TreeView1;
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Home);
    ASSERT_EQ(tree->currentItem(), tree->Node("World"));
    QTest::keyClick(tree, Qt::Key_Asterisk);
    EXPECT_TRUE(AllExpanded(tree->Node("World")));
    EXPECT_EQ(Lines(*tree), expected);

    // Expanding a club's branch again adds nothing.
    ClickNode(tree, "clu1");
    QTest::keyClick(tree, Qt::Key_Asterisk);
    EXPECT_EQ(Lines(*tree), expected);
}

}  // namespace
