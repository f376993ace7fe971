/*
 * Lays members out along one axis and aligns each by itself across the other. Along the axis,
 * every member first gets a fixed length, then the flexible ones grow by a common unit of flex,
 * and the results are placed one after another with the gaps between. Measuring adds up the same
 * lengths and gaps, so that a layout given its preferred size can give its members theirs.
 */
#include "Engine/UI/Layout/LinearLayout.h"

#include "Base/Maths.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// Flexible members ask only for their minimum here, so that equal shares come out equally long.
std::vector<float> FixedLengths(std::span<const LayoutSizes> members, float room) {
    const auto wanted = [](const LayoutSizes& sizes) { return sizes.flexible > 0 ? sizes.min : sizes.preferred; };
    float totalMin = 0;
    float totalWanted = 0;
    for (const LayoutSizes& sizes : members) {
        totalMin += sizes.min;
        totalWanted += wanted(sizes);
    }
    // Short room cuts every member by the same fraction of what it has above its minimum. Minimums
    // of 20 and 20, wishes of 60 and 40 and a room of 70 grant 0.5, so the lengths are 40 and 30.
    const float granted = room >= totalWanted ? 1 : Base::InverseLerp(totalMin, totalWanted, room);
    std::vector<float> lengths;
    for (const LayoutSizes& sizes : members)
        lengths.push_back(granted == 1 ? wanted(sizes) : Base::Lerp(sizes.min, wanted(sizes), granted));
    return lengths;
}

// The length of one unit of flex. A member whose minimum is more than its share keeps that and leaves the sharing.
float FlexUnit(std::span<const LayoutSizes> members, std::span<const float> lengths, float room) {
    // Infinity lets every flexible member share at first. With a room of 100 and two members of
    // flex 1 whose minimums are 70 and 10, the unit falls to 50, the first member leaves, and 30
    // is left for the second. The unit falls with each further lap, so the loop ends.
    float unit = Base::kInfinity;
    while (true) {
        float spare = room;
        float shares = 0;
        for (size_t index = 0; index < members.size(); ++index) {
            if (members[index].flexible > 0 && members[index].flexible * unit >= lengths[index])
                shares += members[index].flexible;
            else
                spare -= lengths[index];
        }
        if (shares == 0)
            return 0;
        if (!(spare / shares < unit))
            return unit;
        unit = spare / shares;
    }
}

}  // namespace

REGISTER(Row)
REGISTER(Column)

LayoutSizes LinearLayout::Measure(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    LayoutSizes total;
    float shares = 0;
    float unit = 0;
    for (RectTransform* member : members) {
        const LayoutSizes sizes = MeasureMember(*member, axis);
        if (axis != direction) {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
        } else if (sizes.flexible > 0) {
            total.min += sizes.min;
            shares += sizes.flexible;
            // The unit must satisfy the most demanding member: flex 1 wanting 30 and flex 2
            // wanting 40 need a unit of 30, so 90 in all.
            unit = std::max(unit, sizes.preferred / sizes.flexible);
        } else {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
        }
    }
    const float frame = Padding().Total()[axis] + (axis == direction ? Gaps(members.size()) : 0);
    return {total.min + frame, total.preferred + shares * unit + frame};
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
    std::vector<RectTransform*> members = Members();
    if (reverse)
        std::ranges::reverse(members);
    std::vector<LayoutSizes> sizes;
    sizes.reserve(members.size());
    for (RectTransform* member : members)
        sizes.push_back(MeasureMember(*member, direction));

    const float room = Room(direction) - Gaps(members.size());
    std::vector<float> lengths = FixedLengths(sizes, room);
    const float unit = FlexUnit(sizes, lengths, room);
    // Without flex the product is 0, and the fixed length stands.
    for (size_t index = 0; index < members.size(); ++index)
        lengths[index] = std::max(lengths[index], sizes[index].flexible * unit);

    float start = AlignedStart(direction, std::accumulate(lengths.begin(), lengths.end(), Gaps(members.size())));
    for (size_t index = 0; index < members.size(); ++index) {
        PlaceMember(*members[index], direction, start, lengths[index]);
        start += lengths[index] + spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* member : Members()) {
        const LayoutSizes sizes = MeasureMember(*member, axis);
        // Measured without the margin, which would make an empty member look as if it had content.
        const bool hasNoContent = Layout::Measure(*member, axis).preferred == 0;
        const bool fills = !member->HasLength(axis) && (stretch || hasNoContent);
        // The minimum wins even over the room, so a member may stick out.
        const float length = std::max(sizes.min, fills ? Room(axis) : std::min(sizes.preferred, Room(axis)));
        PlaceMember(*member, axis, AlignedStart(axis, length), length);
    }
}

float LinearLayout::Gaps(size_t memberCount) const {
    return memberCount > 1 ? spacing * static_cast<float>(memberCount - 1) : 0;
}

}  // namespace Engine
