#pragma once
// The tree node whose record the edit boxes edit: the last node the tree's
// build added, then the node last clicked. A node that has since been
// removed from the tree (a club's placeholder) names no record.
#include "platform/tree_control.h"

namespace shell {

extern platform::TreeNode* SelectedNode;

}  // namespace shell
