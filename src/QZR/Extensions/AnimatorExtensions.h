#pragma once

#include <string_view>

namespace Engine {
class Animator;
}

// Parameters of an animator asked about and set without complaint when its controller lacks them.
namespace QZR::AnimatorExtensions {

// The number that stands for a parameter's name (32-bit FNV-1a of its bytes).
int NameHash(std::string_view name);

// False without a controller, or when it has no parameter of that name.
bool HasProperty(const Engine::Animator& animator, std::string_view name);
bool HasProperty(const Engine::Animator& animator, int nameHash);
// Only when HasProperty holds.
void QuietSetTrigger(Engine::Animator& animator, int nameHash);
void QuietResetTrigger(Engine::Animator& animator, int nameHash);

}  // namespace QZR::AnimatorExtensions
