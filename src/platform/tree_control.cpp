/*
 * Keeps a key index and an add-order list beside the tree widget's own items. While the control is
 * hidden, new roots wait in a list with their subtrees already hung below them, and showEvent
 * hands them to the view together. Clicks, keyboard moves and expansions reach the owner through
 * two callbacks. A removed node leaves the index, the lists and the view, but its memory is kept
 * until the control is destroyed.
 */
#include "platform/tree_control.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace platform {

TreeNode::TreeNode(TreeControl* owner, const QString& key, const QString& text)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), Owner(owner), NodeKey(key)
{
    setText(0, text);
}

TreeNode* TreeNode::FirstChild() const
{
    return childCount() > 0 ? static_cast<TreeNode*>(child(0)) : nullptr;
}

bool TreeNode::Expanded() const
{
    // An item outside a view has nowhere to store its expanded state, so the flag answers for it.
    return treeWidget() ? isExpanded() : ExpandWhenAttached;
}

void TreeNode::SetExpanded(bool expanded)
{
    if (treeWidget()) {
        setExpanded(expanded);
        return;
    }
    ExpandWhenAttached = expanded;
    // A later collapse leaves the entry queued and only clears the flag, which AttachPendingRoots
    // tests, so the last call wins.
    if (expanded && Owner)
        Owner->PendingExpanded.push_back(this);
}

int TreeNode::Position() const
{
    if (!Owner)
        return 0;
    // A linear search, since positions shift: after the second of three nodes is removed, the
    // third has position 2.
    const auto& nodes = Owner->Nodes;
    auto it = std::find(nodes.begin(), nodes.end(), this);
    return it == nodes.end() ? 0 : int(it - nodes.begin()) + 1;
}

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // itemClicked does not tell the button; it is emitted inside mouseReleaseEvent, which holds
    // the button in ReleasedButton for that time.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (ReleasedButton == Qt::LeftButton && OnNodeClick)
            OnNodeClick(static_cast<TreeNode*>(item));
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (OnExpand)
            OnExpand(static_cast<TreeNode*>(item));
    });
}

TreeControl::~TreeControl()
{
    // The view owns the attached roots; the roots it never saw are ours.
    for (TreeNode* root : PendingRoots)
        delete root;
}

TreeNode* TreeControl::Add(const QString& parentKey, const QString& key, const QString& text)
{
    TreeNode* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = Keys.value(parentKey);
        if (!parent)
            return nullptr;
    }
    // The lookup inserts a null entry for a new key, so the parent is checked before it: a refusal
    // there leaves no empty entry. Nothing may change Keys until slot is filled, or the reference
    // could go stale.
    TreeNode*& slot = Keys[key];  // one lookup, for the test and the insert
    if (slot)
        return nullptr;
    auto* node = new TreeNode(this, key, text);
    slot = node;
    if (parent)
        parent->addChild(node);
    else if (isVisible())
        addTopLevelItem(node);
    else
        PendingRoots.push_back(node);
    Nodes.push_back(node);
    return node;
}

TreeNode* TreeControl::Node(int position) const
{
    if (position < 1 || position > int(Nodes.size()))
        return nullptr;
    return Nodes[size_t(position - 1)];
}

TreeNode* TreeControl::Node(const QString& key) const
{
    return Keys.value(key);
}

// Takes the node and its whole subtree out of the index, the add-order list and the expansion
// queue. The items stay linked to each other, so the child indexes hold during the loop.
void TreeControl::Forget(TreeNode* node)
{
    for (int i = 0; i < node->childCount(); ++i)
        Forget(static_cast<TreeNode*>(node->child(i)));
    Keys.remove(node->NodeKey);
    auto it = std::find(Nodes.begin(), Nodes.end(), node);
    if (it != Nodes.end())
        Nodes.erase(it);
    PendingExpanded.erase(std::remove(PendingExpanded.begin(), PendingExpanded.end(), node), PendingExpanded.end());
    node->Owner = nullptr;
}

void TreeControl::Remove(const QString& key)
{
    TreeNode* node = Keys.value(key);
    if (!node)
        return;
    Forget(node);
    // Each branch unlinks the node without deleting it. RemovedNodes then owns it and, through it,
    // its descendants.
    if (QTreeWidgetItem* parent = node->parent()) {
        parent->removeChild(node);
    } else if (auto it = std::find(PendingRoots.begin(), PendingRoots.end(), node); it != PendingRoots.end()) {
        PendingRoots.erase(it);
    } else {
        takeTopLevelItem(indexOfTopLevelItem(node));
    }
    RemovedNodes.emplace_back(node);
}

void TreeControl::AttachPendingRoots()
{
    if (PendingRoots.empty())
        return;
    QList<QTreeWidgetItem*> roots(PendingRoots.begin(), PendingRoots.end());
    PendingRoots.clear();
    addTopLevelItems(roots);
    // Expanding raises OnExpand, whose handler may change the tree, so the loop walks a list of
    // its own. A node removed meanwhile is still a valid object, but has no tree widget and is
    // skipped.
    std::vector<TreeNode*> expanded;
    expanded.swap(PendingExpanded);
    for (TreeNode* node : expanded) {
        if (node->ExpandWhenAttached && node->treeWidget()) {
            node->ExpandWhenAttached = false;
            node->setExpanded(true);
        }
    }
}

void TreeControl::showEvent(QShowEvent* event)
{
    AttachPendingRoots();
    QTreeWidget::showEvent(event);
}

void TreeControl::keyPressEvent(QKeyEvent* event)
{
    // Keys that leave the current item where it was, such as Up on the first node, report no
    // click.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    if (after && after != before && OnNodeClick)
        OnNodeClick(static_cast<TreeNode*>(after));
}

void TreeControl::mouseReleaseEvent(QMouseEvent* event)
{
    ReleasedButton = event->button();
    QTreeWidget::mouseReleaseEvent(event);
    ReleasedButton = Qt::NoButton;
}

}  // namespace platform
