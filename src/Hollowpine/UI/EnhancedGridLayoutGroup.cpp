/*
 * Works out how many cells go in a line, sizes them to the rectangle within its padding, and
 * places the listed children from the top left. Rebuild runs on every update and after each change
 * of the list, and passes the start position, viewport size and cell size on through members. The
 * same code serves columns and rows, with the axis as a parameter.
 */
#include "Hollowpine/UI/EnhancedGridLayoutGroup.h"

#include "Base/Errors.h"
#include "Engine/UI/RectTransform.h"
#include "Hollowpine/Extensions/NumberExtensions.h"

namespace Hollowpine {

using Base::Vec2;
using Engine::Axis;
using Engine::kHorizontal;
using Engine::kVertical;

REGISTER(EnhancedGridLayoutGroup)

Engine::RectTransform& EnhancedGridLayoutGroup::RectTransform() const {
    return RectOf(*this);
}

void EnhancedGridLayoutGroup::AddChild(Engine::RectTransform& child) {
    children.emplace_back(child);
    Rebuild();
}

void EnhancedGridLayoutGroup::RemoveChild(const Engine::RectTransform& child) {
    if (const auto found = std::find(children.begin(), children.end(), &child); found != children.end())
        children.erase(found);
    Rebuild();
}

void EnhancedGridLayoutGroup::RemoveChild(int childIndex) {
    if (childIndex < 0 || childIndex >= std::ssize(children))
        throw Base::RangeError("The grid has no child {}.", childIndex);
    children.erase(children.begin() + childIndex);
    Rebuild();
}

void EnhancedGridLayoutGroup::SetPadding(Engine::Edges value) {
    // Min raises a value to the given floor, here 0.
    _padding = {Min(value.top, 0), Min(value.right, 0), Min(value.bottom, 0), Min(value.left, 0)};
}

void EnhancedGridLayoutGroup::Rebuild() {
    // The top padding is negated because y grows upwards and the cells hang from the top edge.
    startPos = {_padding.left, -_padding.top};
    viewportSize = RectTransform().Size() - _padding.Total();
    if (behaviour == Behaviour::DynamicColumnCount)
        columnCount = CountThatCovers(kHorizontal, maximumCellWidth);
    if (behaviour == Behaviour::DynamicRowCount)
        rowCount = CountThatCovers(kVertical, maximumCellHeight);

    if (behaviour == Behaviour::FixedColumnCount || behaviour == Behaviour::DynamicColumnCount)
        LayOut(kHorizontal, Min(columnCount, 1));
    else
        LayOut(kVertical, Min(rowCount, 1));
}

int EnhancedGridLayoutGroup::CountThatCovers(Axis axis, int maximumCell) const {
    const auto step = static_cast<float>(Min(maximumCell + _spacing[axis], 1));
    // The smallest count whose cells do not exceed the maximum. For a width of 500, a maximum of
    // 128 and a gap of 16, the step is 144 and 372 / 144 rounds up to 3, so there are 4 columns of
    // 113.
    return 1 + Min(Base::CeilToInt((viewportSize[axis] - static_cast<float>(maximumCell)) / step), 0);
}

void EnhancedGridLayoutGroup::LayOut(Axis axis, int perLine) {
    auto placed = children;
    // Only the copy is thinned out, so an inactive child keeps its place in the list for when it
    // is active again.
    std::erase_if(placed,
                  [this](const auto& child) { return !child || (skipInactiveChildren && !child->Owner().IsActive()); });
    if (placed.empty())
        return;

    const Axis across = axis == kHorizontal ? kVertical : kHorizontal;
    const Vec2 spacing = _spacing;
    Vec2 counts;
    counts[axis] = static_cast<float>(perLine);
    // Five children at two to a line need three lines.
    counts[across] = std::ceil(static_cast<float>(placed.size()) / counts[axis]);
    cellSize = (viewportSize - spacing * (counts - 1.0f)) / counts;
    // Along the line the cells always share the space. Across it they do so only when expandCells
    // is set, and otherwise take the fixed size.
    if (!expandCells)
        cellSize[across] = Vec2(cellWidth, cellHeight)[across];
    cellSize = glm::max(cellSize, 1.0f);

    constexpr Vec2 kTopLeft{0, 1};
    for (int index = 0; const auto& child : placed) {
        Base::Vec2Int cell;
        cell[axis] = index % perLine;
        // The index advances here, after both coordinates have used it.
        cell[across] = index++ / perLine;
        child->SetAnchors(kTopLeft, kTopLeft);
        child->SetPivot(kTopLeft);
        child->SetAnchoredPosition(startPos + (cellSize + spacing) * Vec2(cell.x, -cell.y));
        child->SetSizeDelta(cellSize);
    }
}

}  // namespace Hollowpine
