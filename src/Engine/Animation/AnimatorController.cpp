/*
 * Looks up an animator's states and parameters by name and gives their positions in the
 * controller's vectors, the form in which transitions and conditions refer to them. The Find
 * methods answer an unknown name with an empty optional; the Index methods build on them and throw
 * an error that names the asset.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Base/Errors.h"
#include "Engine/Assets/Assets.h"

namespace Engine {
namespace {

// A linear search; of two items with the same name, the first is found.
template <class Named>
std::optional<size_t> FindByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

}  // namespace

REGISTER_ASSET(AnimatorController, "animations", ".xml", AnimatorController::Load)

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    return FindByName(states, name);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    return FindByName(parameters, name);
}

size_t AnimatorController::StateIndex(std::string_view name) const {
    if (const auto index = FindState(name))
        return *index;
    throw Base::ArgumentError("There is no state '{}' in the animator {}", name, AssetName());
}

size_t AnimatorController::ParameterIndex(std::string_view name) const {
    if (const auto index = FindParameter(name))
        return *index;
    throw Base::ArgumentError("There is no parameter '{}' in the animator {}", name, AssetName());
}

}  // namespace Engine
