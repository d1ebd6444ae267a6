/*
 * Holds the selection that clicks, commits and the player editors share.
 */
#include "shell/selected_node.h"

namespace shell {

platform::TreeNode* SelectedNode = nullptr;

}  // namespace shell
