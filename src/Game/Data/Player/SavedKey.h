#pragma once

#include "Base/Variant.h"

#include <functional>

namespace Game {

class PlayerData;

// One key of the profile's save: all that writing, loading and a new game need to know of it.
struct SavedKey {
    using Write = std::function<Base::Variant(const PlayerData&)>;
    // Stores the key's value, of whatever kind, and raises none of the profile's events. It may rely on earlier keys.
    using Read = std::function<void(PlayerData&, const Base::Variant& value)>;
    using Reset = std::function<void(PlayerData&)>;

    std::string name;
    // Stands in where a save lacks the key. Its kind is the one that a legacy line is read as.
    Base::Variant fallback;
    Write write;  // empty for a key of former versions
    Read read;
    // What a new game does, where that is not reading the fallback.
    Reset reset = nullptr;

    SavedKey OnNewGame(Reset action) && {
        reset = std::move(action);
        return std::move(*this);
    }

    SavedKey KeptByNewGame() && {
        return std::move(*this).OnNewGame([](PlayerData&) {});
    }
};

}  // namespace Game
