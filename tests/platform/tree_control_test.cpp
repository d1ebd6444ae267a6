// The keyed tree control: adding under a key, refusing a repeated key,
// positions, removal, the expanded state kept until the view shows the
// nodes, and the click and expand events the data tree relies on.
#define QTEST_QPA_MOUSE_HANDLING  // every file of the suite: mouse events go through the window
#include "platform/tree_control.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::TreeControl;
using platform::TreeNode;

// The keys of the tree in the order a walk down the view meets them.
void Walk(const QTreeWidgetItem* item, QStringList& keys)
{
    keys << static_cast<const TreeNode*>(item)->Key();
    for (int i = 0; i < item->childCount(); ++i)
        Walk(item->child(i), keys);
}

QStringList ViewKeys(const TreeControl& tree)
{
    QStringList keys;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        Walk(tree.topLevelItem(i), keys);
    return keys;
}

TEST(TreeControl, AddsUnderKeysAndRefusesRepeatedOrUnknownKeys)
{
    TreeControl tree;
    TreeNode* root = tree.Add({}, "World", "The World");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(tree.Add("World", "cou1", "Aldenmark"), nullptr);
    ASSERT_NE(tree.Add("World", "cou2", "Besquia"), nullptr);
    ASSERT_NE(tree.Add("cou1", "div1", "League"), nullptr);

    EXPECT_EQ(tree.Add("World", "cou1", "again"), nullptr) << "a key already present";
    EXPECT_EQ(tree.Add("cou9", "div2", "League"), nullptr) << "a parent key that names no node";
    EXPECT_EQ(tree.Count(), 4);
    EXPECT_EQ(tree.Node("cou1")->Text(), "Aldenmark") << "the refused add left the node alone";

    // Positions follow the order of adding, the root first.
    EXPECT_EQ(tree.Node(1), root);
    EXPECT_EQ(tree.Node(4)->Key(), "div1");
    EXPECT_EQ(tree.Node(0), nullptr);
    EXPECT_EQ(tree.Node(5), nullptr);
    EXPECT_EQ(tree.Node("div1")->Position(), 4);
    EXPECT_EQ(root->FirstChild()->Key(), "cou1");
    EXPECT_EQ(tree.Node("div1")->FirstChild(), nullptr);

    tree.show();
    EXPECT_EQ(ViewKeys(tree), QStringList({"World", "cou1", "div1", "cou2"}));
    tree.Node("cou2")->SetText("Besquia!");
    EXPECT_EQ(tree.Node("cou2")->text(0), "Besquia!");
}

TEST(TreeControl, RemovedNodeStaysValidAndItsKeyIsFreeAgain)
{
    TreeControl tree;
    tree.Add({}, "World", "The World");
    tree.Add("World", "clu1", "Club");
    TreeNode* placeholder = tree.Add("clu1", "dum1", "dummy node");
    tree.Add("clu1", "pla1", "A.Player");
    tree.show();

    tree.Remove("dum1");
    EXPECT_TRUE(placeholder->Removed());
    EXPECT_EQ(placeholder->Key(), "dum1") << "a kept reference still reads";
    EXPECT_EQ(placeholder->Position(), 0);
    EXPECT_EQ(tree.Node("dum1"), nullptr);
    EXPECT_EQ(tree.Node("clu1")->FirstChild()->Key(), "pla1");
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(tree.Node(3)->Key(), "pla1");
    EXPECT_NE(tree.Add("clu1", "dum1", "again"), nullptr);

    tree.Remove("clu1");  // with everything below it
    EXPECT_EQ(tree.Node("pla1"), nullptr);
    EXPECT_EQ(ViewKeys(tree), QStringList({"World"}));
    tree.Remove("nothing");  // no such key: nothing happens
}

TEST(TreeControl, ExpandedStateSetBeforeShowingAppliesWhenShown)
{
    TreeControl tree;
    std::vector<QString> expanded;
    tree.OnExpand = [&](TreeNode* node) { expanded.push_back(node->Key()); };
    TreeNode* root = tree.Add({}, "World", "The World");
    root->SetExpanded(true);  // before it has children, as the data tree does
    EXPECT_TRUE(root->Expanded());
    tree.Add("World", "fed1", "Cup");
    EXPECT_TRUE(expanded.empty()) << "nothing is on screen yet";

    tree.show();
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(expanded, std::vector<QString>{"World"});

    // Once shown, adding and expanding act on the view at once.
    tree.Add("World", "clu1", "Club");
    tree.Add("clu1", "dum1", "dummy node");
    tree.Node("clu1")->SetExpanded(true);
    EXPECT_EQ(expanded, (std::vector<QString>{"World", "clu1"}));
    tree.Node("clu1")->SetExpanded(false);
    EXPECT_FALSE(tree.Node("clu1")->Expanded());
}

TEST(TreeControl, LeftClicksAndKeyboardChoicesAreNodeClicks)
{
    TreeControl tree;
    tree.resize(200, 200);
    std::vector<QString> clicked;
    tree.OnNodeClick = [&](TreeNode* node) { clicked.push_back(node->Key()); };
    tree.Add({}, "World", "The World")->SetExpanded(true);
    tree.Add("World", "fed1", "First");
    tree.Add("World", "fed2", "Second");
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    const QPoint second = tree.visualItemRect(tree.Node("fed2")).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(clicked, std::vector<QString>{"fed2"});
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(clicked.size(), 2u) << "a click on the current node is a click too";
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, tree.visualItemRect(tree.Node("fed1")).center());
    EXPECT_EQ(clicked.size(), 2u) << "the right button chooses nothing";

    tree.setFocus();
    tree.setCurrentItem(tree.Node("fed2"));
    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_EQ(clicked.back(), "fed1");
    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_EQ(clicked.back(), "World");
    const size_t before = clicked.size();
    QTest::keyClick(&tree, Qt::Key_Up);  // already at the top: nothing chosen
    EXPECT_EQ(clicked.size(), before);
}

}  // namespace
