/*
 * Feeds finger positions and times to a SwipeSampler and compares the blocks hit, in order. A
 * made-up probe stands in for the world by turning a pixel into a block of a single row. The
 * sampler keeps its state from one MoveTo to the next, so the times in a test must go forward and
 * every expectation depends on the moves before it.
 */
#include "Game/World/SwipeSampler.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row of blocks from the left edge of the screen, each 40 pixels wide.
class SwipeSamplerTest : public testing::Test {
protected:
    // The blocks hit, by their place in the row.
    std::vector<int> MoveTo(float x, double now) {
        const auto probe = [this](Base::Vec2 pixel) -> std::optional<SwipeSampler::Contact> {
            // Needed because the cast below cuts towards zero: -10 / 40 would become 0 and count
            // as a hit on the first block.
            if (pixel.x < 0)
                return {};
            const int index = static_cast<int>(pixel.x / 40);
            // The block's address tells the sampler which block it is, and the position carries
            // the index back out through the hits. Beyond the 40 blocks, from x = 1600 on, at()
            // throws.
            return SwipeSampler::Contact{&blocks.at(index), Base::Vec3(index)};
        };
        std::vector<Base::Vec3> hits;
        sampler.CleanVoxelTouchHitsHistory(now);
        sampler.Sample({x, 0}, now, limits, probe, hits);

        std::vector<int> indices;
        indices.reserve(hits.size());
        for (const Base::Vec3& hit : hits)
            indices.push_back(static_cast<int>(hit.x));
        return indices;
    }

    SwipeSampler sampler;
    SwipeSampler::Limits limits{.hitsPerSecondOnSameVoxel = 10, .maxHitsPerSecond = 30};
    std::array<Base::Object, 40> blocks;
};

TEST_F(SwipeSamplerTest, HitsEachBlockCrossedOnceAndOwesTheRestingFingerNothingForThem) {
    sampler.TouchDown({-50, 0});
    EXPECT_THAT(MoveTo(-50, 0), IsEmpty());
    // The whole stretch from -50 to 100 is searched, and the hits come newest first.
    EXPECT_THAT(MoveTo(100, 0), ElementsAre(2, 1, 0));
    EXPECT_THAT(MoveTo(101, 0.29), IsEmpty());
    // Counting one hit at 0 and one for each tenth of a second after it, 3 are due by 0.29, as
    // many as the swipe has made, and 5 by 0.45, which leaves 2.
    EXPECT_THAT(MoveTo(102, 0.45), ElementsAre(2, 2));
}

TEST_F(SwipeSamplerTest, ANewTouchDoesNotHitWhatLiesBetween) {
    MoveTo(10, 0);
    sampler.ResetVoxelTouchedData();
    // The new touch starts its own stretch here. Drawn on from x = 10, it would cross blocks 1 to
    // 9.
    sampler.TouchDown({410, 0});
    EXPECT_THAT(MoveTo(410, 0.01), ElementsAre(10));
}

TEST_F(SwipeSamplerTest, TheCapKeepsTheLastBlocksAndRefusedHitsAreNotMadeUp) {
    const std::vector<int> hits = MoveTo(30 * 40 + 10, 0);
    ASSERT_EQ(hits.size(), 30u);
    // x = 1210 lies in block 30, so blocks 0 to 30 are crossed, one more than the cap allows, and
    // the oldest, block 0, is dropped.
    EXPECT_EQ(std::pair(hits.front(), hits.back()), std::pair(30, 1));

    sampler.ResetVoxelTouchedData();
    EXPECT_THAT(MoveTo(30 * 40 + 10, 0.1), IsEmpty());
    EXPECT_THAT(MoveTo(30 * 40 + 10, 0.95), IsEmpty());
    // The 30 hits made at 0 count against the cap for a full second, even across the reset. When
    // they expire a single hit follows, not the ones refused since 0.1.
    EXPECT_THAT(MoveTo(30 * 40 + 10, 1.05), ElementsAre(30));
}

}  // namespace
}  // namespace Game
