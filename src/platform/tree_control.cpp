#include "platform/tree_control.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace platform {

TreeNode::TreeNode(TreeControl* owner, const QString& key, const QString& text)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), Owner(owner), NodeKey(key), Label(text)
{
}

TreeNode::~TreeNode()
{
    // The view deletes the children it holds with their item; the kept ones
    // are the node's own.
    for (TreeNode* child : Kept)
        delete child;
}

void TreeNode::GiveText()
{
    if (!TextGiven) {
        setText(0, Label);
        TextGiven = true;
    }
}

void TreeNode::SetText(const QString& text)
{
    Label = text;
    if (TextGiven)
        setText(0, text);
    TextWidth = -1;
    // A longer text may widen the column.
    if (Owner && treeWidget()) {
        Owner->ColumnMayChange();
        Owner->header()->resizeSections(QHeaderView::ResizeToContents);
    }
}

TreeNode* TreeNode::FirstChild() const
{
    return Child(0);
}

int TreeNode::ChildCount() const
{
    return int(Given.size() + Kept.size());
}

TreeNode* TreeNode::Child(int index) const
{
    if (index < 0)
        return nullptr;
    if (size_t(index) < Given.size())
        return Given[size_t(index)];
    const size_t kept = size_t(index) - Given.size();
    return kept < Kept.size() ? Kept[kept] : nullptr;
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
    // A root is expanded when the control attaches it, any other node when
    // its parent gives it to the view.
    ExpandWhenAttached = expanded;
    if (expanded && Owner && !Parent)
        Owner->PendingExpanded.push_back(this);
}

int TreeNode::Position() const
{
    if (!Owner)
        return 0;
    Owner->Compact();
    return int(Slot) + 1;
}

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole rows, scrolled sideways when wider than the view.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        auto* node = static_cast<TreeNode*>(item);
        node->Open = true;
        ColumnMayChange();
        // The handler runs while the children are still kept, so that what
        // it adds or removes costs the view nothing; they are then given to
        // it in one insertion.
        if (OnExpand)
            OnExpand(node);
        GiveChildren(node);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        static_cast<TreeNode*>(item)->Open = false;
        ColumnMayChange();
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
    TreeNode*& slot = Keys[key];  // one lookup, for the test and the insert
    if (slot)
        return nullptr;
    auto* node = new TreeNode(this, key, text);
    slot = node;
    node->Parent = parent;
    if (!parent) {
        node->GiveText();
        if (isVisible())
            addTopLevelItem(node);
        else
            PendingRoots.push_back(node);
    } else if (parent->ChildrenGiven) {
        node->GiveText();
        parent->addChild(node);
        parent->Given.push_back(node);
    } else {
        parent->Kept.push_back(node);
        // Shown with an expand button, as a node with children is.
        if (parent->Kept.size() == 1 && parent->TextGiven)
            parent->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    node->Slot = Nodes.size();
    Nodes.push_back(node);
    ColumnMayChange();
    return node;
}

void TreeControl::Reserve(int nodes)
{
    if (nodes > 0) {
        Keys.reserve(nodes);
        Nodes.reserve(size_t(nodes));
    }
}

void TreeControl::Compact() const
{
    if (Holes == 0)
        return;
    Nodes.erase(std::remove(Nodes.begin(), Nodes.end(), nullptr), Nodes.end());
    for (size_t i = 0; i < Nodes.size(); ++i)
        Nodes[i]->Slot = i;
    Holes = 0;
}

TreeNode* TreeControl::Node(int position) const
{
    Compact();
    if (position < 1 || position > int(Nodes.size()))
        return nullptr;
    return Nodes[size_t(position - 1)];
}

TreeNode* TreeControl::Node(const QString& key) const
{
    return Keys.value(key);
}

void TreeControl::Forget(TreeNode* node)
{
    for (int i = 0; i < node->ChildCount(); ++i)
        Forget(node->Child(i));
    Keys.remove(node->NodeKey);
    Nodes[node->Slot] = nullptr;
    ++Holes;
    if (!PendingExpanded.empty())
        PendingExpanded.erase(std::remove(PendingExpanded.begin(), PendingExpanded.end(), node), PendingExpanded.end());
    node->Owner = nullptr;
}

void TreeControl::Remove(const QString& key)
{
    TreeNode* node = Keys.value(key);
    if (!node)
        return;
    Forget(node);
    ColumnMayChange();
    if (TreeNode* parent = node->Parent) {
        node->Parent = nullptr;
        if (auto kept = std::find(parent->Kept.begin(), parent->Kept.end(), node); kept != parent->Kept.end()) {
            parent->Kept.erase(kept);
            if (parent->Kept.empty() && parent->TextGiven)
                parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
        } else {
            if (auto given = std::find(parent->Given.begin(), parent->Given.end(), node); given != parent->Given.end())
                parent->Given.erase(given);
            parent->removeChild(node);
        }
    } else if (auto it = std::find(PendingRoots.begin(), PendingRoots.end(), node); it != PendingRoots.end()) {
        PendingRoots.erase(it);
    } else {
        takeTopLevelItem(indexOfTopLevelItem(node));
    }
    RemovedNodes.emplace_back(node);
}

void TreeControl::ExpandBranch(TreeNode* node)
{
    if (!node || node->Removed() || !node->treeWidget())
        return;
    // Each expansion would lay the view out again; with updates held back
    // the view is laid out and painted once, when they are let go.
    const bool updating = updatesEnabled();
    setUpdatesEnabled(false);
    if (OnExpandBranch)
        OnExpandBranch(node);
    // Every node of the branch is given to the view before it expands, each
    // parent's children in one insertion, the view laid out once afterwards.
    scheduleDelayedItemsLayout();
    GiveBranch(node);
    expandRecursively(indexFromItem(node));
    setUpdatesEnabled(updating);
}

void TreeControl::GiveChildren(TreeNode* node)
{
    if (node->ChildrenGiven)
        return;
    node->ChildrenGiven = true;
    if (node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    std::vector<TreeNode*> kept;
    kept.swap(node->Kept);
    if (kept.empty())
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(kept.size()));
    for (TreeNode* child : kept) {
        child->GiveText();
        if (!child->Kept.empty())
            child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        items.append(child);
    }
    node->addChildren(items);
    node->Given = std::move(kept);
    // By position: an expand handler may add or remove nodes.
    for (size_t i = 0; i < node->Given.size(); ++i) {
        TreeNode* child = node->Given[i];
        if (child->ExpandWhenAttached && child->treeWidget()) {
            child->ExpandWhenAttached = false;
            child->setExpanded(true);
        }
    }
}

void TreeControl::GiveBranch(TreeNode* node)
{
    std::vector<TreeNode*> below{node};
    while (!below.empty()) {
        TreeNode* next = below.back();
        below.pop_back();
        GiveChildren(next);
        below.insert(below.end(), next->Given.begin(), next->Given.end());
    }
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

void TreeControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Compact();
        for (TreeNode* node : Nodes)
            node->TextWidth = -1;
        TextPadding = -1;
        CharWidths.clear();
        ColumnMayChange();
    }
    QTreeWidget::changeEvent(event);
}

TreeNode* TreeControl::RowNodeAt(const QPoint& pos) const
{
    if (!viewport()->rect().contains(pos))
        return nullptr;
    auto* node = static_cast<TreeNode*>(itemAt(pos));
    if (!node || pos.x() < visualItemRect(node).left())
        return nullptr;
    return node;
}

void TreeControl::Choose(TreeNode* node)
{
    Chosen = node;
    ShowChosen();
    if (OnNodeClick)
        OnNodeClick(node);
}

void TreeControl::ShowChosen()
{
    if (Chosen && (Chosen->Removed() || !Chosen->treeWidget()))
        Chosen = nullptr;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!Chosen) {
        if (!selected.isEmpty())
            clearSelection();
        return;
    }
    // Only when it differs: making a node current scrolls to it, which
    // would open again a branch that the user has just closed above it.
    if (currentItem() != Chosen || selected.size() != 1 || selected.front() != Chosen)
        setCurrentItem(Chosen);
}

void TreeControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Asterisk) {
        ExpandBranch(static_cast<TreeNode*>(currentItem()));
        event->accept();
        return;
    }
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    if (after && after != before)
        Choose(static_cast<TreeNode*>(after));
    else
        ShowChosen();
}

void TreeControl::mousePressEvent(QMouseEvent* event)
{
    // The right and middle buttons neither choose, highlight nor expand.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    PressedOn = RowNodeAt(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void TreeControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The second press of a double click: its release chooses too.
    PressedOn = RowNodeAt(event->position().toPoint());
    QTreeWidget::mouseDoubleClickEvent(event);
}

void TreeControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
    TreeNode* released = PressedOn ? RowNodeAt(event->position().toPoint()) : nullptr;
    PressedOn = nullptr;
    if (released)
        Choose(released);
    else
        ShowChosen();
}

int TreeControl::sizeHintForColumn(int column) const
{
    if (column != 0)
        return QTreeWidget::sizeHintForColumn(column);
    return std::max(WidestRow(), viewport()->width());
}

int TreeControl::TextWidth(const QString& text) const
{
    // Summed from the advances of the single characters, which is quick for
    // tens of thousands of rows and never less than the text as drawn
    // (kerning and ligatures only narrow it), the fractions rounded up.
    // Each advance is looked up once, when a text first holds it: asking the
    // font is slow, and the rows shown use few of the 256.
    const QFontMetricsF metrics(font());
    if (CharWidths.empty())
        CharWidths.assign(256, -1);
    qreal width = 0;
    for (QChar c : text) {
        if (c.unicode() >= 256) {
            width += metrics.horizontalAdvance(c);
            continue;
        }
        qreal& advance = CharWidths[c.unicode()];
        if (advance < 0)
            advance = metrics.horizontalAdvance(c);
        width += advance;
    }
    return int(std::ceil(width)) + 1;
}

int TreeControl::WidestRow() const
{
    if (Widest >= 0)
        return Widest;
    if (TextPadding < 0) {
        // What the item's drawing adds round its text, as the view's own
        // delegate measures it.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.text = QStringLiteral("M");
        option.features |= QStyleOptionViewItem::HasDisplay;
        const int size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
        TextPadding = std::max(size - QFontMetrics(font()).horizontalAdvance(option.text), 0);
    }
    // The rows shown: the roots, and under each open node its children. Only
    // those are visited, however many nodes lie in closed branches.
    const int indent = indentation();
    std::vector<std::pair<TreeNode*, int>> rows;  // a row and where its text starts
    for (int i = 0; i < topLevelItemCount(); ++i)
        rows.emplace_back(static_cast<TreeNode*>(topLevelItem(i)), rootIsDecorated() ? indent : 0);
    int widest = 0;
    while (!rows.empty()) {
        const auto [node, left] = rows.back();
        rows.pop_back();
        if (node->TextWidth < 0)
            node->TextWidth = TextWidth(node->Label);
        widest = std::max(widest, left + node->TextWidth + TextPadding);
        if (node->Open) {
            for (TreeNode* child : node->Given)
                rows.emplace_back(child, left + indent);
        }
    }
    Widest = widest;
    return widest;
}

}  // namespace platform
