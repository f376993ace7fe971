#pragma once

#include "Base/Reflection/Describe.h"

#include <cstdint>

namespace Game {

// Saves store these numbers.
enum class PowerUpState { Uninitialized = 0, Available = 1, WaitForUse = 2, InUse = 3, Done = 4, InCooldown = 5 };

// What the profile keeps of one power-up. It is saved as JSON, under these field names.
struct PowerUpSavableData {
    int ID = 0;                    // a PowerUpID
    int64_t LastUsedTimeTick = 0;  // local time
    bool IsUnlocked = false;
    bool CooldownNeedsToBeSkipped = false;
    PowerUpState State = PowerUpState::Uninitialized;
    float CurrentExecutionTime = 0;  // seconds in use so far

    bool operator==(const PowerUpSavableData&) const = default;

    DESCRIBE_RECORD(PowerUpSavableData, ID, LastUsedTimeTick, IsUnlocked, CooldownNeedsToBeSkipped, State,
                    CurrentExecutionTime)
};

}  // namespace Game
