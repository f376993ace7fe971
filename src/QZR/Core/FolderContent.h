#pragma once

#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Assets/Assets.h"

#include <string>
#include <vector>

namespace QZR {

// A folder of assets and the names of those in it, as a tool lists them, to be loaded one by one.
struct FolderContent {
    int Count() const { return static_cast<int>(names.size()); }

    // Asset names are unique whatever their folder, so the name alone finds it; `path` tells where it is kept.
    // Throws RangeError past the names, and as Assets::Load does for a missing asset.
    template <class T>
    T& Load(int index) const {
        if (index < 0 || index >= Count())
            throw Base::RangeError("{} holds {} names, not {}.", path, Count(), index + 1);
        return Engine::Assets::Load<T>(names[index]);
    }

    std::vector<std::string> names;
    std::string path;

    DESCRIBE_RECORD(FolderContent, names, path)
};

}  // namespace QZR
