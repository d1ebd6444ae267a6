// The keyed tree control: adding under a key, refusing a repeated key,
// positions, removal, the expanded state kept until the view shows the
// nodes, the click and expand events the data tree relies on, the highlight
// that only a choice moves, expanding a whole branch, and whole rows.
#define QTEST_QPA_MOUSE_HANDLING  // every file of the suite: mouse events go through the window
#include "platform/tree_control.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

// Google Test finds PrintTo by looking in the namespace of the argument's type, so it has to sit
// wherever this Qt build puts QString. In a Qt built without a namespace both macros expand to
// nothing and the function is global. Without it a failed comparison would not print the text
// readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using platform::TreeControl;
using platform::TreeNode;

// The keys of the tree in the order a walk down it meets them.
void Walk(const TreeNode* node, QStringList& keys)
{
    // The node goes in before its children, so a branch is listed whole before the next sibling.
    // ChildCount and Child read the node's own list, which also holds children the view has not
    // been given yet; Qt's childCount would miss those below a closed node.
    keys << node->Key();
    for (int i = 0; i < node->ChildCount(); ++i)
        Walk(node->Child(i), keys);
}

QStringList ViewKeys(const TreeControl& tree)
{
    QStringList keys;
    // The walk starts from the view's top-level items, and the callers show the tree first. The
    // cast relies on each top-level item being a TreeNode.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        Walk(static_cast<const TreeNode*>(tree.topLevelItem(i)), keys);
    return keys;
}

TEST(TreeControl, AddsUnderKeysAndRefusesRepeatedOrUnknownKeys)
{
    TreeControl tree;
    // An empty parent key makes a top-level node.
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
    // Positions count from 1 in the order of adding, so div1, added last, is 4 although it stands
    // under cou1. Positions 0 and 5 lie just outside the range of four nodes and give null.
    EXPECT_EQ(tree.Node(4)->Key(), "div1");
    EXPECT_EQ(tree.Node(0), nullptr);
    EXPECT_EQ(tree.Node(5), nullptr);
    EXPECT_EQ(tree.Node("div1")->Position(), 4);
    EXPECT_EQ(root->FirstChild()->Key(), "cou1");
    EXPECT_EQ(tree.Node("div1")->FirstChild(), nullptr);

    tree.show();
    // The walk goes by parent, not by position: div1 comes third here, ahead of cou2, while its
    // position is 4.
    EXPECT_EQ(ViewKeys(tree), QStringList({"World", "cou1", "div1", "cou2"}));
    root->SetExpanded(true);
    tree.Node("cou2")->SetText("Besquia!");
    // Text() is the text the node keeps and text(0) is what Qt draws in the row. Both have to
    // follow SetText, hence the check on the Qt side.
    EXPECT_EQ(tree.Node("cou2")->text(0), "Besquia!") << "the row shows the new text";
    // A node renamed while its parent is closed shows the new text once open.
    tree.Node("div1")->SetText("First League");
    tree.Node("cou1")->SetExpanded(true);
    EXPECT_EQ(tree.Node("div1")->text(0), "First League");
}

TEST(TreeControl, RemovedNodeStaysValidAndItsKeyIsFreeAgain)
{
    TreeControl tree;
    tree.Add({}, "World", "The World");
    tree.Add("World", "clu1", "Club");
    // The pointer is kept past the removal below, so Remove must not destroy the node at once.
    TreeNode* placeholder = tree.Add("clu1", "dum1", "dummy node");
    tree.Add("clu1", "pla1", "A.Player");
    tree.show();

    tree.Remove("dum1");
    EXPECT_TRUE(placeholder->Removed());
    EXPECT_EQ(placeholder->Key(), "dum1") << "a kept reference still reads";
    // Since positions start at 1, 0 can stand for a node that is no longer in the tree.
    EXPECT_EQ(placeholder->Position(), 0);
    EXPECT_EQ(tree.Node("dum1"), nullptr);
    EXPECT_EQ(tree.Node("clu1")->FirstChild()->Key(), "pla1");
    EXPECT_EQ(tree.Count(), 3);
    // Positions close up after a removal: World, clu1, dum1, pla1 becomes World, clu1, pla1, and
    // pla1 moves from 4 to 3. A position is therefore no lasting name for a node; the key is.
    EXPECT_EQ(tree.Node(3)->Key(), "pla1");
    EXPECT_NE(tree.Add("clu1", "dum1", "again"), nullptr);

    tree.Remove("clu1");  // with everything below it
    // The keys of the whole removed branch go too, not only that of the node named in the call.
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
    // Expanded() is the state the node remembers, already true before the show; isExpanded() is
    // Qt's own state, which catches up only when the tree is shown.
    EXPECT_TRUE(root->isExpanded());
    // The wish to be open is reported once, at the show, and not when SetExpanded was called.
    EXPECT_EQ(expanded, std::vector<QString>{"World"});

    // Once shown, adding and expanding act on the view at once.
    tree.Add("World", "clu1", "Club");
    tree.Add("clu1", "dum1", "dummy node");
    tree.Node("clu1")->SetExpanded(true);
    // The event has arrived by the time SetExpanded returns; no event loop runs between the call
    // and this check.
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

    // visualItemRect answers in viewport coordinates, which is why the clicks go to the viewport
    // and not to the tree. The wait above makes sure that the rows have been laid out.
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
    // The last entry is already World, so a wrongly repeated choice would not show in back(); only
    // the count can tell.
    const size_t before = clicked.size();
    QTest::keyClick(&tree, Qt::Key_Up);  // already at the top: nothing chosen
    EXPECT_EQ(clicked.size(), before);
}

// The key of the one highlighted node, "" for none.
QString Highlighted(const TreeControl& tree)
{
    const QList<QTreeWidgetItem*> selected = tree.selectedItems();
    if (selected.isEmpty())
        return {};
    // This word is no key of the tests, so a second highlighted row makes the caller's comparison
    // fail instead of passing unnoticed.
    if (selected.size() > 1)
        return QStringLiteral("several");
    // Each call also checks that the highlight and Qt's current item agree, as the arrow keys
    // start from the current item.
    EXPECT_EQ(tree.currentItem(), selected.front());
    return static_cast<TreeNode*>(selected.front())->Key();
}

QPoint RowCentre(const TreeControl& tree, const QString& key)
{
    return tree.visualItemRect(tree.Node(key)).center();
}

// A press at from, the pointer moved to to with the button held, and the
// release there.
void Drag(QWidget* view, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(view, button, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, button, {}, to);
}

QPoint ExpandButton(const TreeControl& tree, const QString& key)
{
    const QRect row = tree.visualItemRect(tree.Node(key));
    // The row's rectangle begins right of the indentation, and the expand button is in the last
    // step of it. With a left edge of 40 and an indentation of 20, the point is at x = 30, the
    // middle of that step.
    return {row.left() - tree.indentation() / 2, row.center().y()};
}

// Children are given to the view when their node first opens: until then
// the node shows an expand button, the expand handler still sees them (and
// what it removes never reaches the view), and a node whose last child went
// before it opened shows none.
TEST(TreeControl, ClosedNodesKeepTheirChildrenBehindAnExpandButton)
{
    TreeControl tree;
    tree.resize(200, 200);
    QStringList seenByHandler;
    tree.OnExpand = [&](TreeNode* node) {
        // The children are noted before the handler changes them, so the list shows what the node
        // held when the event came: dum1, not yet pla1.
        for (int i = 0; i < node->ChildCount(); ++i)
            seenByHandler << node->Child(i)->Key();
        if (node->Key() == "clu1") {
            tree.Add("clu1", "pla1", "A.Player");
            tree.Remove("dum1");
        }
    };
    tree.Add({}, "World", "The World")->SetExpanded(true);
    tree.Add("World", "clu1", "Club");
    tree.Add("clu1", "dum1", "dummy node");
    tree.Add("World", "clu2", "Other");
    tree.Add("clu2", "dum2", "dummy node");
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    EXPECT_EQ(tree.Node("clu1")->childCount(), 0) << "nothing below a closed node is in the view";
    EXPECT_EQ(tree.Node("clu1")->ChildCount(), 1);

    // Opening World at the show has already put clu1 and clu2 in the list.
    seenByHandler.clear();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, ExpandButton(tree, "clu1"));
    EXPECT_TRUE(tree.Node("clu1")->isExpanded());
    EXPECT_EQ(seenByHandler, QStringList{"dum1"});
    // The next line reads child(0), so a wrong count must end the test here.
    ASSERT_EQ(tree.Node("clu1")->childCount(), 1);
    EXPECT_EQ(static_cast<TreeNode*>(tree.Node("clu1")->child(0))->Key(), "pla1");
    EXPECT_EQ(tree.Node("pla1")->text(0), "A.Player");
    EXPECT_GT(tree.visualItemRect(tree.Node("pla1")).height(), 0) << "shown under its club";

    tree.Remove("dum2");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, ExpandButton(tree, "clu2"));
    EXPECT_FALSE(tree.Node("clu2")->isExpanded()) << "no button left to open it";
}

TEST(TreeControl, OnlyAChoiceMovesTheHighlight)
{
    TreeControl tree;
    tree.resize(200, 200);
    std::vector<QString> clicked;
    tree.OnNodeClick = [&](TreeNode* node) { clicked.push_back(node->Key()); };
    tree.Add({}, "World", "The World")->SetExpanded(true);
    tree.Add("World", "fed1", "First");
    tree.Add("World", "fed2", "Second");
    tree.Add("World", "cou1", "Country");
    tree.Add("cou1", "div1", "Division");
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QWidget* view = tree.viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, RowCentre(tree, "fed1"));
    ASSERT_EQ(Highlighted(tree), "fed1");
    clicked.clear();
    // The point has to stay below the last row, also with cou1 open; more rows in this tree could
    // cover it.
    const QPoint belowTheRows(100, 190);

    struct Gesture {
        const char* What;
        // The points are worked out when the gesture runs, not when the table is built, so they
        // follow rows that an earlier gesture moved.
        std::function<void()> Do;
        const char* Chosen;  // the node chosen by it, "" for none
        const char* HighlightAfter;
    };
    // The gestures run in this order on one tree, and each starts from the highlight the last one
    // left: fed1 until the left drag ends on cou1, then cou1 to the end. Moving or adding an entry
    // can change what later ones expect. In that drag the row under the release is chosen, not the
    // pressed one.
    const Gesture gestures[] = {
        {"right click", [&] { QTest::mouseClick(view, Qt::RightButton, {}, RowCentre(tree, "fed2")); }, "", "fed1"},
        {"middle click", [&] { QTest::mouseClick(view, Qt::MiddleButton, {}, RowCentre(tree, "fed2")); }, "", "fed1"},
        {"right double click", [&] { QTest::mouseDClick(view, Qt::RightButton, {}, RowCentre(tree, "cou1")); }, "",
         "fed1"},
        {"right press, moved, released",
         [&] { Drag(view, Qt::RightButton, RowCentre(tree, "fed2"), RowCentre(tree, "cou1")); }, "", "fed1"},
        {"left press dragged to another row",
         [&] { Drag(view, Qt::LeftButton, RowCentre(tree, "fed2"), RowCentre(tree, "cou1")); }, "cou1", "cou1"},
        {"left press dragged off the rows", [&] { Drag(view, Qt::LeftButton, RowCentre(tree, "fed1"), belowTheRows); },
         "", "cou1"},
        {"left click below the rows", [&] { QTest::mouseClick(view, Qt::LeftButton, {}, belowTheRows); }, "", "cou1"},
        {"control click on the chosen node",
         [&] { QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, RowCentre(tree, "cou1")); }, "cou1",
         "cou1"},
        {"control space", [&] { QTest::keyClick(&tree, Qt::Key_Space, Qt::ControlModifier); }, "", "cou1"},
        {"left click on an expand button",
         [&] { QTest::mouseClick(view, Qt::LeftButton, {}, ExpandButton(tree, "cou1")); }, "", "cou1"},
        {"left press on an expand button released on a row",
         [&] { Drag(view, Qt::LeftButton, ExpandButton(tree, "cou1"), RowCentre(tree, "fed2")); }, "", "cou1"},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.What);
        clicked.clear();
        g.Do();
        // An empty Chosen expects no event at all; otherwise exactly one, so a choice reported
        // twice fails too.
        EXPECT_EQ(clicked, *g.Chosen ? std::vector<QString>{g.Chosen} : std::vector<QString>{});
        EXPECT_EQ(Highlighted(tree), g.HighlightAfter);
    }

    // The right button opens or closes nothing either.
    const bool open = tree.Node("cou1")->isExpanded();
    // The state is read beforehand rather than assumed, because gestures in the table also use
    // this button.
    QTest::mouseClick(view, Qt::RightButton, {}, ExpandButton(tree, "cou1"));
    EXPECT_EQ(tree.Node("cou1")->isExpanded(), open);
    QTest::mouseClick(view, Qt::LeftButton, {}, ExpandButton(tree, "cou1"));
    EXPECT_NE(tree.Node("cou1")->isExpanded(), open) << "as the left one does";
}

TEST(TreeControl, StarExpandsTheBranchWithWhatItsHandlerAddsFirst)
{
    TreeControl tree;
    std::vector<QString> events;
    tree.OnExpand = [&](TreeNode* node) { events.push_back("expand " + node->Key()); };
    tree.OnExpandBranch = [&](TreeNode* node) {
        events.push_back("branch " + node->Key());
        // What each expansion would add, added before any of them.
        tree.Remove("dum1");
        tree.Add("clu1", "pla1", "A.Player");
        tree.Add("clu1", "pla2", "B.Player");
    };
    tree.Add({}, "World", "The World")->SetExpanded(true);
    tree.Add("World", "cou1", "Country");
    tree.Add("cou1", "div1", "Division");
    tree.Add("div1", "clu1", "Club");
    tree.Add("clu1", "dum1", "dummy node");
    tree.Add("World", "cou2", "Other");
    tree.Add("cou2", "div2", "Division");
    tree.show();
    tree.setFocus();
    tree.setCurrentItem(tree.Node("cou1"));
    // Drops the event of World opening at the show, so that front() below is the first event of
    // the key press.
    events.clear();

    QTest::keyClick(&tree, Qt::Key_Asterisk);
    ASSERT_FALSE(events.empty());
    // The branch handler has to run before the first expansion, otherwise the nodes it adds would
    // come too late for the branch being opened.
    EXPECT_EQ(events.front(), "branch cou1");
    for (const char* key : {"cou1", "div1", "clu1"}) {
        EXPECT_TRUE(tree.Node(key)->isExpanded()) << key;
        EXPECT_EQ(std::count(events.begin(), events.end(), QString("expand ") + key), 1) << key;
    }
    // dum1 has given way to the two players. div2 is listed although cou2 is closed, because the
    // walk reads the nodes' own lists.
    EXPECT_EQ(ViewKeys(tree), QStringList({"World", "cou1", "div1", "clu1", "pla1", "pla2", "cou2", "div2"}));
    EXPECT_FALSE(tree.Node("cou2")->isExpanded()) << "only the current node's branch";
    EXPECT_GT(tree.visualItemRect(tree.Node("pla2")).height(), 0) << "laid out and shown";
}

TEST(TreeControl, RowsAreWholeAndScrollSidewaysWhenWiderThanTheTree)
{
    TreeControl tree;
    tree.resize(150, 200);
    tree.Add({}, "World", "The World")->SetExpanded(true);
    tree.Add("World", "cou1", "Country");
    const QString longName = "A name of thirty characters!!";
    tree.Add("cou1", "div1", longName);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QApplication::processEvents();
    QScrollBar* sideways = tree.horizontalScrollBar();
    EXPECT_EQ(sideways->maximum(), 0) << "every row shown fits";
    EXPECT_EQ(tree.columnWidth(0), tree.viewport()->width()) << "the row fills the tree";

    // The width that the row's whole text needs, as the view's delegate
    // measures it, from the left edge of the row's cell.
    const auto needed = [&](const QString& key) {
        QStyleOptionViewItem option;
        option.initFrom(&tree);
        option.widget = &tree;
        option.font = tree.font();
        // Read from the inside out: World, its first child cou1, its first child div1. The index
        // is div1 whatever key is passed, which the next check guards, and it exists only once
        // cou1 has been opened.
        const QModelIndex index = tree.model()->index(0, 0, tree.model()->index(0, 0, tree.model()->index(0, 0)));
        EXPECT_EQ(index.data().toString(), tree.Node(key)->Text());
        // left() moves with the scrolling, so the scrolled distance is added back: a cell at 40
        // scrolled by 30 reports 10, and 10 + 30 is 40 again.
        return tree.visualItemRect(tree.Node(key)).left() + sideways->value() +
               tree.itemDelegate()->sizeHint(option, index).width();
    };
    tree.Node("cou1")->SetExpanded(true);
    QApplication::processEvents();
    EXPECT_GT(sideways->maximum(), 0);
    EXPECT_GE(tree.columnWidth(0), needed("div1"));
    // The scroll range is exactly the part that does not fit, in pixels: a column of 260 in a
    // viewport of 150 would give 110.
    EXPECT_EQ(sideways->maximum(), tree.columnWidth(0) - tree.viewport()->width());

    tree.Node("cou1")->SetExpanded(false);
    QApplication::processEvents();
    EXPECT_EQ(sideways->maximum(), 0) << "the wide row is no longer shown";

    tree.Node("cou1")->SetExpanded(true);
    // The row is on screen while its text changes, so the column must widen without the node being
    // opened again.
    tree.Node("div1")->SetText(longName + longName);
    QApplication::processEvents();
    EXPECT_GE(tree.columnWidth(0), needed("div1")) << "a longer text widens the column";
}

}  // namespace
