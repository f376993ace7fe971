/*
 * Lays members out in rows of equal cells. Measure reports the room wanted and Arrange places the
 * members, one axis at a time, both using the same helpers for cell size, counts and extent. The
 * row count follows from the column count, which without fixed `columns` depends on the present
 * width, so the width must be settled before the vertical axis.
 */
#include "Engine/UI/Layout/Grid.h"

#include "Base/Maths.h"

namespace Engine {

REGISTER(Grid)

LayoutSizes Grid::Measure(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    const float cell = WantedCell(members, axis);
    const auto padded = [&](int cells) { return Extent(cells, cell, axis) + Padding().Total()[axis]; };
    if (axis == kVertical)
        return {padded(RowCount(members)), padded(RowCount(members))};
    // Columns without a fixed cell width share whatever room there is, so the first size can be 0.
    if (columns > 0)
        return {cellSize.x > 0 ? padded(columns) : 0, padded(columns)};
    return {padded(1), padded(static_cast<int>(members.size()))};
}

void Grid::Arrange(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int across = ColumnCount(members);
    const float cell = Cell(members, axis);
    const int cells = axis == kHorizontal ? across : RowCount(members);
    for (int index = 0; RectTransform * member : members) {
        const int row = index / across;
        const int place = axis == kHorizontal ? index % across : row;
        // With 5 members in 3 columns, the last row counts min(3, 5 - 3) = 2 cells and is aligned
        // by their extent alone.
        const int inLine = axis == kHorizontal && alignsLastRow ? std::min(cells, count - row * across) : cells;
        const float start = AlignedStart(axis, Extent(inLine, cell, axis));
        PlaceMember(*member, axis, start + static_cast<float>(place) * (cell + spacing[axis]), cell);
        ++index;
    }
}

float Grid::WantedCell(MemberList members, Axis axis) const {
    if (cellSize[axis] > 0)
        return cellSize[axis];
    float largest = 0;
    for (RectTransform* member : members)
        largest = std::max(largest, MeasureMember(*member, axis).preferred);
    return largest;
}

float Grid::Cell(MemberList members, Axis axis) const {
    // Takes the gaps off first: 3 columns in a room of 320 with spacing 10 leave (320 - 20) / 3 =
    // 100 each.
    if (axis == kHorizontal && columns > 0 && cellSize.x <= 0)
        return (Room(axis) - Extent(columns, 0, axis)) / static_cast<float>(columns);
    return WantedCell(members, axis);
}

int Grid::ColumnCount(MemberList members) const {
    if (columns > 0)
        return columns;
    constexpr float kRoundingSlack = 0.01f;
    // A row has one gap fewer than cells, hence the spacing added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The slack keeps 2.9999 from becoming 2, and the
    // lower limits prevent a division by zero here and in the callers.
    const float step = std::max(WantedCell(members, kHorizontal) + spacing.x, 1.0f);
    return std::max(1, Base::FloorToInt((Room(kHorizontal) + spacing.x + kRoundingSlack) / step));
}

int Grid::RowCount(MemberList members) const {
    const int across = ColumnCount(members);
    // Rounds up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows, and none make 0.
    return (static_cast<int>(members.size()) + across - 1) / across;
}

float Grid::Extent(int cells, float cell, Axis axis) const {
    // No cells must give 0, not a negative gap.
    return cells > 0 ? static_cast<float>(cells) * (cell + spacing[axis]) - spacing[axis] : 0;
}

}  // namespace Engine
