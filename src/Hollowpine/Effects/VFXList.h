#pragma once

#include "Engine/Assets/Asset.h"

#include <algorithm>

namespace Hollowpine {

// Effects to be pooled. A set's place in the list is its effect's id.
class VFXList : public Engine::Asset {
public:
    struct VFXSet {
        int PoolSize() const { return std::max(poolSize, 0); }

        Engine::Ref<Engine::Template> vfx;  // its root is a VFX
        std::string vfxName;
        int poolSize = 8;  // 0 ends the list

        DESCRIBE_RECORD(VFXSet, vfx, vfxName, poolSize)
    };

    std::vector<VFXSet> vfxSets;

    DESCRIBE(VFXList, Engine::Asset, vfxSets)
};

}  // namespace Hollowpine
