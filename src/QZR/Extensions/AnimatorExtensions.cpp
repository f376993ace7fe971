/*
 * Looks up animator parameters by a hash of their names. The controller keeps names, so a lookup
 * hashes each parameter until one matches, and the trigger calls pass the name found on to the
 * animator. Without a match they do nothing.
 */
#include "QZR/Extensions/AnimatorExtensions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"

namespace QZR::AnimatorExtensions {

namespace {

const std::string* FindParameter(const Engine::Animator& animator, int nameHash) {
    const Base::Ref<Engine::AnimatorController> controller = animator.Controller();
    if (!controller)
        return nullptr;
    for (const auto& parameter : controller->parameters) {
        // The first match wins, so if two names share a hash the later one is not reached.
        if (NameHash(parameter.name) == nameHash)
            return &parameter.name;
    }
    return nullptr;
}

}  // namespace

int NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

bool HasProperty(const Engine::Animator& animator, std::string_view name) {
    return HasProperty(animator, NameHash(name));
}

bool HasProperty(const Engine::Animator& animator, int nameHash) {
    return FindParameter(animator, nameHash) != nullptr;
}

void QuietSetTrigger(Engine::Animator& animator, int nameHash) {
    if (const std::string* name = FindParameter(animator, nameHash))
        animator.SetTrigger(*name);
}

void QuietResetTrigger(Engine::Animator& animator, int nameHash) {
    if (const std::string* name = FindParameter(animator, nameHash))
        animator.ResetTrigger(*name);
}

}  // namespace QZR::AnimatorExtensions
