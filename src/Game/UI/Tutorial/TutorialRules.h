#pragma once

#include "Game/Data/Player/FTUEState.h"

#include <optional>

// The course of the tutorial, apart from its display.
namespace Game::TutorialRules {

inline constexpr int kBlocksToDestroy = 100;

struct Place {
    int tier = 1;
    int world = 1;
    bool isBoss = false;
};

// The blocks or the tier that a step with a gauge asks for.
std::optional<int> Goal(FTUEState step, int timeTravelTier);
// Where a player who has reached `tier` belongs. Never before `step`.
FTUEState StepAtTier(FTUEState step, int tier, int timeTravelTier);
// Whether the game waits there until the step is done.
bool IsForced(FTUEState step, Place place);
// Such a step is done through a stand-in over the cover, and not through a page.
bool HasStandIn(FTUEState step);

// Raises the event of each feature that opens on the way, and makes up for a first pet that is jumped over.
void UnlockBetween(FTUEState from, FTUEState to);
// The events alone.
void AnnounceEveryUnlock();

}  // namespace Game::TutorialRules
