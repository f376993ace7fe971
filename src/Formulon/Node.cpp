/*
 * Derives a node's height from its finished children, so the limit applies while the tree is being
 * built.
 */
#include "Formulon/Node.h"

#include "Formulon/Limits.h"

#include <algorithm>

namespace Formulon {

Node::Node(Kind kind, StaticType returnType, std::vector<Node> children)
    : kind(std::move(kind)), returnType(returnType), children(std::move(children)) {
    // The parameter has been moved from, so the member must be read.
    for (const Node& child : this->children)
        height = std::max(height, child.height + 1);
    if (height > Limits::kMaxTreeHeight)
        throw FormulaError("The formula chains too many operators.");
}

}  // namespace Formulon
