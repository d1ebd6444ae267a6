#pragma once
// The editor's main window: the toolbar strip with the Save button across
// the top, the data tree on the right, and on the left the title, the label
// naming what is being edited, the two name boxes, the player editors'
// buttons and the help text.
//
// Its procedures live in four files: frm_main.cpp (layout, Load, BeginEdit,
// Unload), data_tree.cpp (the tree's build and expansion), name_editing.cpp
// (node clicks, CommitEdit, the editor buttons) and save_button.cpp (the
// mouse handlers and saving).
#include "platform/image_control.h"
#include "platform/persistent_surface.h"
#include "platform/text_box.h"
#include "platform/tree_control.h"
#include "shell/db_button.h"

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <vector>

namespace shell {

class frmMain : public platform::PersistentSurface {
public:
    // The window as designed, not yet loaded.
    frmMain();
    ~frmMain() override;

    // The Load handler; the start routine runs it once, before the window shows.
    void Form_Load();
    void BeginEdit();

    // The controls, from the bottom layer up.
    platform::ImageControl* Backgrnd;
    QLabel* Title;
    QLabel* NameLabel;
    QLabel* HelpLabel;
    QLabel* Label1;
    platform::TextBox* InitialEdit;
    platform::TextBox* NameEdit;
    QPushButton* CmdFaceEditor;
    QPushButton* CmdStatsEditor;
    platform::TreeControl* TreeView1;

    // Called once, by the Load handler; reachable for the benchmarks.
    void BuildTree();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    void Form_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void Form_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void Form_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void Backgrnd_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void HoverButton(DBButton& button, Qt::MouseButtons Button, float X, float Y);
    void SaveAllFiles();

    void TreeView1_Expand(platform::TreeNode* Node);
    void TreeView1_ExpandBranch(platform::TreeNode* Node);
    void GroupPlayersByClub();
    void TreeView1_NodeClick(platform::TreeNode* Node);
    void CommitEdit();
    void CmdFaceEditor_Click();
    void CmdStatsEditor_Click();

    // Adds a node and makes it NewNode; a refused key adds nothing.
    platform::TreeNode* AddNode(const QString& parentKey, const QString& key, const QString& text);
    // Adds the node of Players(p) as the last child of the club node.
    platform::TreeNode* AddPlayerNode(const QString& clubKey, int32_t p);

    std::unique_ptr<DBButton> SaveButton;
    bool SaveButtonReleased = false;
    platform::TreeNode* NewNode = nullptr;
    // Each club's players in file order, grouped once by BuildTree (a
    // player's club never changes in a run), so that a club's first
    // expansion reads its own players rather than the whole players table.
    // Club c's players are ClubPlayers[ClubPlayerStarts[c - 1]] up to
    // ClubPlayers[ClubPlayerStarts[c]].
    std::vector<int32_t> ClubPlayerStarts;
    std::vector<int32_t> ClubPlayers;
};

}  // namespace shell
