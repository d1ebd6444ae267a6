#pragma once
// The keyed tree control: every node carries a key that is unique within the
// tree, and nodes are added as the last child of the node with a given key.
//
// Nodes added under a root that the view has not shown yet are assembled off
// the view and attached in one go when the control is first shown. The
// children of a node are given to the view only when the node is first
// expanded (or its whole branch is): until then they are kept in the node,
// its expand button shown, so that building a large tree costs the view only
// the rows it can show. An expanded state set on a node not yet given to the
// view is kept and applied when it is. Walk the tree with ChildCount, Child
// and ParentNode, which see every node whether the view holds it or not.
//
// The highlighted node is the node last chosen: a left press and release on
// a node's row (a press dragged to another row chooses the row where it is
// released), or the keyboard moving to a node. Nothing else moves the
// highlight: the right and middle buttons do nothing, and a left press that
// ends on no row puts the highlight back where it was.
//
// Rows are never cut short: the column is as wide as the widest row shown,
// and a horizontal scroll bar appears when that is wider than the tree.
#include <QHash>
#include <QString>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class TreeControl;

// A node of a TreeControl. A removed node stays a valid object, so that a
// reference kept to it does not dangle; it then belongs to no tree.
class TreeNode : public QTreeWidgetItem {
public:
    const QString& Key() const { return NodeKey; }
    QString Text() const { return Label; }
    void SetText(const QString& text);
    TreeNode* FirstChild() const;
    int ChildCount() const;
    TreeNode* Child(int index) const;
    TreeNode* ParentNode() const { return Parent; }
    bool Expanded() const;
    // Expanding a node raises the control's expand event (once it is shown).
    void SetExpanded(bool expanded);
    // 1-based place in the order in which the tree's nodes were added
    // (the first root is 1); 0 once removed.
    int Position() const;
    bool Removed() const { return Owner == nullptr; }

    ~TreeNode() override;

private:
    friend class TreeControl;
    TreeNode(TreeControl* owner, const QString& key, const QString& text);
    void GiveText();

    TreeControl* Owner;
    TreeNode* Parent = nullptr;
    QString NodeKey;
    QString Label;
    // The children the view holds, in order (as the item has them), then
    // those not yet given to it; there are none of these once ChildrenGiven.
    std::vector<TreeNode*> Given;
    std::vector<TreeNode*> Kept;
    bool ChildrenGiven = false;
    bool TextGiven = false;  // the item holds Label
    size_t Slot = 0;         // in the owner's order of adding
    int TextWidth = -1;      // measured when first shown; -1 until then
    bool Open = false;       // expanded in the view
    bool ExpandWhenAttached = false;
};

class TreeControl : public QTreeWidget {
public:
    explicit TreeControl(QWidget* parent = nullptr);
    ~TreeControl() override;

    // Adds a node as the last child of the node keyed parentKey, or as a root
    // when parentKey is empty, and returns it. Refuses (adds nothing and
    // returns null) a key that is already in the tree or a parent key that
    // names no node.
    TreeNode* Add(const QString& parentKey, const QString& key, const QString& text);

    // Makes room for as many nodes in all, so that a large build does not
    // grow the key index step by step.
    void Reserve(int nodes);

    // The node at a 1-based position in the order of adding; null outside.
    TreeNode* Node(int position) const;
    // The node with the key; null when there is none.
    TreeNode* Node(const QString& key) const;
    int Count() const { return int(Nodes.size() - Holes); }

    // Removes the node with the key and everything below it.
    void Remove(const QString& key);

    // Expands the node and every node below it, as the "*" key does, with
    // one layout and one repaint however many nodes it opens.
    void ExpandBranch(TreeNode* node);

    // A node chosen with the left button or with the keyboard (see above).
    std::function<void(TreeNode*)> OnNodeClick;
    // A node being expanded, by the user or by SetExpanded.
    std::function<void(TreeNode*)> OnExpand;
    // A node and every node below it about to be expanded (ExpandBranch):
    // raised once, before any of them expands, so that the handler can add
    // at once what each expansion would add. OnExpand follows for each node.
    std::function<void(TreeNode*)> OnExpandBranch;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The width the column needs: the widest row shown, or the whole view.
    int sizeHintForColumn(int column) const override;

private:
    friend class TreeNode;
    void AttachPendingRoots();
    // Gives the node's kept children to the view in one insertion.
    void GiveChildren(TreeNode* node);
    void GiveBranch(TreeNode* node);
    void Forget(TreeNode* node);
    void Compact() const;
    // The node whose row (right of its expand button) holds pos; null
    // elsewhere.
    TreeNode* RowNodeAt(const QPoint& pos) const;
    void Choose(TreeNode* node);
    void ShowChosen();
    int WidestRow() const;
    int TextWidth(const QString& text) const;
    void ColumnMayChange() { Widest = -1; }

    QHash<QString, TreeNode*> Keys;
    // In the order of adding; a removed node leaves a hole until the next
    // look-up by position closes the holes.
    mutable std::vector<TreeNode*> Nodes;
    mutable size_t Holes = 0;
    std::vector<TreeNode*> PendingRoots;     // not yet given to the view
    std::vector<TreeNode*> PendingExpanded;  // expanded before they were attached
    std::vector<std::unique_ptr<TreeNode>> RemovedNodes;
    TreeNode* Chosen = nullptr;             // the highlighted node
    TreeNode* PressedOn = nullptr;          // the row a left press began on
    mutable int TextPadding = -1;           // the item's width beyond its text
    mutable int Widest = -1;                // the widest row shown; -1 until measured again
    mutable std::vector<qreal> CharWidths;  // of the code points below 256 in the view's font; -1 until asked
};

}  // namespace platform
