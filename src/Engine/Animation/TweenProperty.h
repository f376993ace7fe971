#pragma once

#include "Base/Maths.h"
#include "Engine/Animation/Tweens.h"

namespace Engine {

// Tweens what `get` reads and `set` writes, from its value at the first step to `to`.
template <class Target, class Get, class Set, class Value>
Tween TweenProperty(Target& target, Get get, Set set, Value to, float seconds) {
    return Tweens::Start(target, seconds, [=, &target] {
        return [=, &target, from = Value(std::invoke(get, target))](float progress) {
            std::invoke(set, target, progress == 1 ? to : Base::LerpUnclamped(from, to, progress));
        };
    });
}

}  // namespace Engine
