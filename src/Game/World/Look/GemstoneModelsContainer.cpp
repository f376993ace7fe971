/*
 * Finds a gemstone's look by searching the list in order, so the first entry of a type wins over a
 * duplicate.
 */
#include "Game/World/Look/GemstoneModelsContainer.h"

#include "Base/Reflection/Enum.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Game {

REGISTER(GemstoneModelsContainer)

GemstoneModelsContainer::GemstoneModel GemstoneModelsContainer::GetGemstoneModel(GemstoneType gemstoneType) const {
    const auto model = std::ranges::find(_gemstoneParameters, gemstoneType, &GemstoneModel::gemstoneType);
    if (model != _gemstoneParameters.end())
        return *model;
    Base::Log::Error("GetGemstoneParameter() : A GemstoneModel with type {} is missing.", Base::EnumName(gemstoneType));
    // The empty model has no mesh or material, so a caller must check both before use.
    return {};
}

}  // namespace Game
