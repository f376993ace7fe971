/*
 * Turns finger movement between two samples into hits on blocks, by casting rays along the path
 * and keeping each block once. Sample either spreads hits over time on the block already rested
 * on, or gives one hit to each block met and makes the last of them the resting block. Both ways
 * pass through the same cap, which counts the entries in the hit history. TouchDown has to set the
 * start of a new touch, or its first path would begin where the previous one ended.
 */
#include "Game/World/SwipeSampler.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Game {

namespace {

constexpr float kPixelsBetweenRays = 20;
constexpr double kCapSeconds = 1;

}  // namespace

bool SwipeSampler::VoxelTouchHitTimeEntry::IsExpired(double now) const {
    // An entry exactly one second old still counts.
    return m_TouchHitTime + kCapSeconds < now;
}

void SwipeSampler::Sample(Base::Vec2 position, double now, Limits limits, Probe probe, std::vector<Base::Vec3>& hits) {
    const auto addWithinLimit = [&](const Contact& contact) {
        AddPendingVoxelTouchHitWithinLimit(contact.point, now, limits.maxHitsPerSecond, hits);
    };

    GatherContacts(position, probe);
    if (contacts.empty())
        return ResetVoxelTouchedData();

    // At 5 hits per second, 0.3 seconds after the block was entered, due is ceil(1.5) = 2; with
    // one hit counted on entry, one more is tried.
    if (contacts.size() == 1 && contacts.front().voxel == m_VoxelTouchedLastFrame) {
        // A hit that the cap refuses counts too, and is not made up later.
        const double due = std::ceil((now - m_CurrentVoxelTouchStartTime) * limits.hitsPerSecondOnSameVoxel);
        for (; m_CurrentVoxelTouchHits < due; ++m_CurrentVoxelTouchHits)
            addWithinLimit(contacts.front());
        return;
    }

    // The blocks nearest the finger come first, in case the cap leaves no room for all.
    for (const Contact& contact : contacts | std::views::reverse)
        addWithinLimit(contact);
    m_VoxelTouchedLastFrame = contacts.back().voxel;
    m_CurrentVoxelTouchStartTime = now;
    m_CurrentVoxelTouchHits = static_cast<int>(contacts.size());
}

void SwipeSampler::GatherContacts(Base::Vec2 position, Probe probe) {
    contacts.clear();
    const auto cast = [&](Base::Vec2 pixel) {
        const std::optional<Contact> contact = probe(pixel);
        // Keeps the first point met on a block.
        if (contact && std::ranges::find(contacts, contact->voxel, &Contact::voxel) == contacts.end())
            contacts.push_back(*contact);
    };

    // The position moves on even when no ray finds a block.
    const Base::Vec2 start = std::exchange(m_PreviousTouchPosition, position);
    const float length = glm::distance(start, position);
    // A path of 50 pixels casts at 0, 20 and 40, then at the finger itself. Moves of a pixel or
    // less skip the loop, which also avoids dividing by zero.
    for (float along = 0; length > 1 && along < length; along += kPixelsBetweenRays)
        cast(start + (position - start) / length * along);
    cast(position);
}

void SwipeSampler::CleanVoxelTouchHitsHistory(double now) {
    std::erase_if(m_VoxelTouchHitsHistory, [now](const VoxelTouchHitTimeEntry& entry) { return entry.IsExpired(now); });
}

bool SwipeSampler::HasReachedMaxTouchHitsPerSecondLimit(int maxHitsPerSecond) const {
    // Counts expired entries too until they are cleaned out. A limit of 0 refuses every hit.
    return std::ssize(m_VoxelTouchHitsHistory) >= maxHitsPerSecond;
}

void SwipeSampler::AddPendingVoxelTouchHit(Base::Vec3 point, double now, std::vector<Base::Vec3>& hits) {
    hits.push_back(point);
    m_VoxelTouchHitsHistory.push_back({now});
}

void SwipeSampler::AddPendingVoxelTouchHitWithinLimit(Base::Vec3 point, double now, int maxHitsPerSecond,
                                                      std::vector<Base::Vec3>& hits) {
    if (!HasReachedMaxTouchHitsPerSecondLimit(maxHitsPerSecond))
        AddPendingVoxelTouchHit(point, now, hits);
}

// With no block remembered, the next one touched is treated as newly met and tries for a hit at
// once.
void SwipeSampler::ResetVoxelTouchedData() {
    m_VoxelTouchedLastFrame = nullptr;
    m_CurrentVoxelTouchStartTime = 0;
    m_CurrentVoxelTouchHits = 0;
}

}  // namespace Game
