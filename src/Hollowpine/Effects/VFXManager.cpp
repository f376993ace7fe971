/*
 * Builds a ring of effect instances for the sets of its list at the start, then plays effects from
 * them by id or name. The PlayVFX overloads all lead to the one that takes an id and a quaternion,
 * and from there to PlayFromPool, which finds the pool, takes its next instance, poses it, tints
 * it and starts it. Pools and sets share their indices, so an id from the list also picks the
 * pool. A call made before Start has built the pools only logs an error.
 */
#include "Hollowpine/Effects/VFXManager.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Assets/Template.h"
#include "Hollowpine/Effects/VFX.h"
#include "Hollowpine/Effects/VFXList.h"
#include "QZR/Events/MessageBus.h"

namespace Hollowpine {
namespace {

using Base::Color;
using Base::Quat;
using Base::Vec3;

// Compares the squared length of all four channels, alpha included: all zeros is no tint, while
// opaque black (0, 0, 0, 1) gives 1 and is one.
bool IsTint(Color color) {
    const Base::Vec4 channels(color.r, color.g, color.b, color.a);
    return glm::dot(channels, channels) >= 1e-10f;
}

}  // namespace

REGISTER(VFXManager)

void VFXManager::OnDisable() {
    QZR::MessageBus::UnSubscribe(this);
}

void VFXManager::Start() {
    if (!vfxList) {
        Base::Log::Error("VFX list of VFXManager is null or has not been assigned. Component disabled.");
        SetEnabled(false);
        return;
    }
    vfxPools = BuildPools(*vfxList, "VFXPool_");
}

VFXManager::VFXPools VFXManager::BuildPools(const VFXList& list, std::string_view holderPrefix) {
    VFXPools pools;
    for (const VFXList::VFXSet& set : list.vfxSets) {
        const auto index = static_cast<int>(pools.size());
        // Added before the size check, so the set that ends the list still gets an empty pool.
        // Sizes 8, 0, 4 give two pools, and id 2 then finds none.
        VFXPool& pool = pools.emplace_back();
        if (set.PoolSize() == 0)
            break;
        Engine::SceneObject& holder = AddPoolHolder(holderPrefix, set.vfxName, index);
        for (int i = 0; i < set.PoolSize(); ++i)
            pool.instances.emplace_back(&set.vfx->Instantiate<VFX>(&holder));
    }
    return pools;
}

Engine::SceneObject& VFXManager::AddPoolHolder(std::string_view prefix, const std::string& setName, int setIndex) {
    // A set without a name is called by its index in two digits, so set 3 gets the holder
    // VFXPool_03.
    const std::string name = setName.empty() ? fmt::format("{:02}", setIndex) : setName;
    return Engine::SceneObject::Create(std::string(prefix) + name, &Owner());
}

int VFXManager::GetVFXIDFromName(std::string_view vfxName) const {
    if (!vfxList)
        return -1;
    const auto& sets = vfxList->vfxSets;
    const auto found = std::ranges::find(sets, vfxName, &VFXList::VFXSet::vfxName);
    return found == sets.end() ? -1 : static_cast<int>(found - sets.begin());
}

void VFXManager::PlayVFX(int vfxID, Vec3 position, Quat rotation, Color color, float scale) {
    // Without a list the call is dropped silently, whereas the overload that takes a name logs an
    // error, since no name is found then.
    if (vfxList)
        PlayFromPool(vfxID, *vfxList, vfxPools, position, rotation, color, scale);
}

void VFXManager::PlayVFX(int vfxID, Vec3 position, Color color, float scale) {
    PlayVFX(vfxID, position, Vec3(0), color, scale);
}

void VFXManager::PlayVFX(int vfxID, Vec3 position, Vec3 direction, Color color, float scale) {
    PlayVFX(vfxID, position, Facing(direction), color, scale);
}

void VFXManager::PlayVFX(std::string_view vfxName, Vec3 position, Quat rotation, Color color, float scale) {
    if (const int vfxID = GetVFXIDFromName(vfxName); vfxID >= 0)
        PlayVFX(vfxID, position, rotation, color, scale);
    else
        Base::Log::Error("VFX \"{}\" does not exist and cannot be played.", vfxName);
}

VFXManager::VFXPool* VFXManager::FindPool(int vfxID, const VFXList& list, VFXPools& pools) {
    // The upper bound is applied first, so that an empty list, where it gives -1, still ends at 0.
    // With 3 sets, id 7 becomes 2 and id -4 becomes 0.
    const int index = std::max(std::min(vfxID, static_cast<int>(list.vfxSets.size()) - 1), 0);
    if (index < std::ssize(pools))
        return &pools[index];
    Base::Log::Error("vfxID: {} PetVFXPool: {}", index, pools.size());
    return nullptr;
}

void VFXManager::PlayFromPool(int vfxID, const VFXList& list, VFXPools& pools, Vec3 position, Quat rotation,
                              Color color, float scale) {
    VFXPool* pool = FindPool(vfxID, list, pools);
    if (!pool)
        return;
    const Base::Ref<VFX> effect = pool->Next();
    if (!effect) {
        Base::Log::Error("latestVFXID: {} pool.vfx: {}", pool->latest, pool->Count());
        return;
    }
    effect->SetPosition(position);
    effect->SetRotation(rotation);
    effect->SetLocalScale(Vec3(scale));
    // Must come before PlayVFX: on an inactive object StopAndStartCoroutine starts nothing, and a
    // looping effect would miss its timed stop.
    effect->Owner().SetActive(true);
    if (IsTint(color))
        effect->SetColor(color);
    effect->PlayVFX();
}

Quat VFXManager::Facing(Vec3 direction) {
    // A zero vector gives no direction to look along, so it stands for no rotation; the overload
    // without a direction relies on this.
    return direction == Vec3(0) ? Quat(1, 0, 0, 0) : Base::LookRotation(direction);
}

}  // namespace Hollowpine
