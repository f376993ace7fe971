#pragma once

#include "Base/Maths.h"
#include "Engine/Time.h"

namespace QZR {

// The game time in whole milliseconds. It has 64 bits, since 32 would run out in a game left on for 25 days.
inline int64_t TimeMilli() {
    return Base::TruncateToLong(Engine::Time::Elapsed() * 1000);
}

}  // namespace QZR
