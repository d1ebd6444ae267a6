#pragma once
// The keyed tree control: every node carries a key that is unique within the
// tree, and nodes are added as the last child of the node with a given key.
//
// Nodes added under a root that the view has not shown yet are assembled off
// the view and attached in one go when the control is first shown, which
// roughly halves the cost of building a large tree. An expanded state set
// before then is kept and applied when the node is attached.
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
    QString Text() const { return text(0); }
    void SetText(const QString& text) { setText(0, text); }
    TreeNode* FirstChild() const;
    bool Expanded() const;
    // Expanding a node raises the control's expand event (once it is shown).
    void SetExpanded(bool expanded);
    // 1-based place in the order in which the tree's nodes were added
    // (the first root is 1); 0 once removed.
    int Position() const;
    bool Removed() const { return Owner == nullptr; }

private:
    friend class TreeControl;
    TreeNode(TreeControl* owner, const QString& key, const QString& text);

    TreeControl* Owner;
    QString NodeKey;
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

    // The node at a 1-based position in the order of adding; null outside.
    TreeNode* Node(int position) const;
    // The node with the key; null when there is none.
    TreeNode* Node(const QString& key) const;
    int Count() const { return int(Nodes.size()); }

    // Removes the node with the key and everything below it.
    void Remove(const QString& key);

    // A node clicked with the left button, or made the current node with the
    // keyboard.
    std::function<void(TreeNode*)> OnNodeClick;
    // A node being expanded, by the user or by SetExpanded.
    std::function<void(TreeNode*)> OnExpand;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TreeNode;
    void AttachPendingRoots();
    void Forget(TreeNode* node);

    QHash<QString, TreeNode*> Keys;
    std::vector<TreeNode*> Nodes;                // in the order of adding
    std::vector<TreeNode*> PendingRoots;         // not yet given to the view
    std::vector<TreeNode*> PendingExpanded;      // expanded before they were attached
    std::vector<std::unique_ptr<TreeNode>> RemovedNodes;
    Qt::MouseButton ReleasedButton = Qt::NoButton;
};

}  // namespace platform
