#pragma once

#include "Base/DateTime.h"

#include <cstdint>

// Every clock of the game. Seconds count from the start of the runtime and stand still during a frame.
namespace Engine::Time {

// The frame time: clamped, then scaled. During a fixed step it is that step.
float Delta();
float UnscaledDelta();
float FixedDelta();

// Game time: the sum of the frame times.
double Elapsed();
// Neither scaled nor clamped; runs on while the game is away.
double RealElapsed();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

// The wall clocks. Any thread may read them.
Base::DateTime Now();
Base::DateTime UtcNow();
// How far the wall clock's zone is ahead of UTC at that moment: summer time counts where the zone has it.
Base::TimeSpan OffsetAt(Base::DateTime utc);
// Leaves the machine's clock: from here the wall clock moves only with real time as the frames report it.
void SetNow(Base::DateTime local, Base::TimeSpan aheadOfUtc = {});

}  // namespace Engine::Time
