#pragma once

#include "Base/FunctionRef.h"
#include "Base/Geometry.h"
#include "Base/Object.h"

#include <optional>
#include <vector>

namespace Game {

// Turns the path of one finger into hits: one for each block that it crosses, and a steady rate on the block where it
// rests, all within a cap for each second. Times are game time; positions are pixels.
class SwipeSampler {
public:
    struct Limits {
        int hitsPerSecondOnSameVoxel = 0;
        int maxHitsPerSecond = 0;
    };

    // What lies under a point of the screen.
    struct Contact {
        const Base::Object* voxel = nullptr;  // only ever compared
        Base::Vec3 point{0};
    };
    using Probe = Base::FunctionRef<std::optional<Contact>(Base::Vec2 pixel)>;

    // When one hit was earned; the cap counts those of the last second.
    struct VoxelTouchHitTimeEntry {
        double m_TouchHitTime = 0;

        bool IsExpired(double now) const;
    };

    void TouchDown(Base::Vec2 position) { m_PreviousTouchPosition = position; }
    // Follows the finger from where it was last seen, and appends the point in the scene of each hit earned.
    void Sample(Base::Vec2 position, double now, Limits limits, Probe probe, std::vector<Base::Vec3>& hits);
    // Forgets the block that the finger rests on.
    void ResetVoxelTouchedData();
    // Run every frame, whether or not a finger is down, so that the cap always covers the last second.
    void CleanVoxelTouchHitsHistory(double now);
    bool HasReachedMaxTouchHitsPerSecondLimit(int maxHitsPerSecond) const;
    void AddPendingVoxelTouchHit(Base::Vec3 point, double now, std::vector<Base::Vec3>& hits);
    void AddPendingVoxelTouchHitWithinLimit(Base::Vec3 point, double now, int maxHitsPerSecond,
                                            std::vector<Base::Vec3>& hits);

private:
    void GatherContacts(Base::Vec2 position, Probe probe);

    Base::Vec2 m_PreviousTouchPosition{0};
    const Base::Object* m_VoxelTouchedLastFrame = nullptr;
    double m_CurrentVoxelTouchStartTime = 0;
    int m_CurrentVoxelTouchHits = 0;
    std::vector<Contact> contacts;  // of this frame: each block once, in the order met
    std::vector<VoxelTouchHitTimeEntry> m_VoxelTouchHitsHistory;
};

}  // namespace Game
