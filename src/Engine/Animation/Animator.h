#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class AnimatorController;
class Playback;

// Plays the states of a controller (docs/animation.md) on its object and that object's descendants, in game time.
// Disabled, it holds still; when its object goes inactive, it is back at its default states.
// A name that the controller does not have throws. Without a controller every call is ignored.
class Animator : public Component {
public:
    Ref<AnimatorController> Controller() const { return controller; }
    void SetController(Ref<AnimatorController> value);
    // Back to the default states and parameters. The targets are looked up anew.
    void Rebind();

    // Jumps to a state, on whichever layer has it, and takes its pose at once.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);

    bool HasState(std::string_view state) const;
    // In seconds at speed 1; 0 when there is no such state.
    float ClipLength(std::string_view state) const;
    // During a cross-fade these tell of the state that is fading in.
    std::string_view CurrentState(int layer = 0) const;
    // Runs on past 1.
    float NormalizedTime(int layer = 0) const;

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void Check() const override;

    static void AdvanceAll();

    float speed = 1;

private:
    void OnDisable() override;
    // Null without a controller.
    std::shared_ptr<Playback> Playing() const;

    OptionalRef<AnimatorController> controller;
    mutable std::shared_ptr<Playback> playback;

    DESCRIBE(Animator, Component, controller, SetController, speed, SetTrigger)
};

}  // namespace Engine
