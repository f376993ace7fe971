#pragma once

#include "Hollowpine/Core/Singleton.h"
#include "Hollowpine/Effects/RingPool.h"

namespace Hollowpine {

class VFX;
class VFXList;

// Plays the effects of a list from pools that it builds at its start.
// An id outside the list is clamped into it, and the colour Base::kClear leaves an instance as it was last tinted.
class VFXManager : public Singleton<VFXManager> {
public:
    using VFXPool = RingPool<VFX>;
    using VFXPools = std::vector<VFXPool>;

    // The first set of that name, or -1.
    int GetVFXIDFromName(std::string_view vfxName) const;

    void PlayVFX(int vfxID, Base::Vec3 position, Base::Quat rotation, Base::Color color, float scale);
    void PlayVFX(int vfxID, Base::Vec3 position, Base::Color color, float scale);
    void PlayVFX(int vfxID, Base::Vec3 position, Base::Vec3 direction, Base::Color color, float scale);
    void PlayVFX(std::string_view vfxName, Base::Vec3 position, Base::Quat rotation, Base::Color color, float scale);

protected:
    void Start() override;
    // Whatever it was told of on the message bus stops when it does.
    void OnDisable() override;

    VFXPools BuildPools(const VFXList& list, std::string_view holderPrefix);
    Engine::SceneObject& AddPoolHolder(std::string_view prefix, const std::string& setName, int setIndex);

    // These two log an error when they find nothing.
    static VFXPool* FindPool(int vfxID, const VFXList& list, VFXPools& pools);
    static void PlayFromPool(int vfxID, const VFXList& list, VFXPools& pools, Base::Vec3 position, Base::Quat rotation,
                             Base::Color color, float scale);

    static Base::Quat Facing(Base::Vec3 direction);

private:
    Engine::OptionalRef<VFXList> vfxList;
    VFXPools vfxPools;

    DESCRIBE(VFXManager, Singleton, vfxList)
};

}  // namespace Hollowpine
