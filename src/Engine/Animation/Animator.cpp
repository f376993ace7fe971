/*
 * Holds the controller of an animator and steers the Playback that runs it. Playing() makes the
 * playback on first need and Rebind drops it, so a change of controller takes hold at the next
 * use. Calls by name turn names into indexes through the controller and then act on the playback.
 * AdvanceAll, hooked to Runtime::onAnimate, moves the active animators on by the frame's time
 * multiplied by their speed.
 */
#include "Engine/Animation/Animator.h"

#include "Base/Log.h"
#include "Engine/Animation/Playback.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"

namespace Engine {

REGISTER(Animator)
AT_STARTUP(Runtime::onAnimate.Add(&Animator::AdvanceAll));

void Animator::SetController(Ref<AnimatorController> value) {
    // Setting the same controller again leaves a running playback as it is.
    if (value == controller)
        return;
    controller = value;
    Rebind();
}

void Animator::Rebind() {
    // The member is cleared before Release runs, and the local pointer keeps the old playback
    // alive until that is done.
    if (const auto old = std::exchange(playback, nullptr))
        old->Release();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const auto playing = Playing()) {
        playing->Enter(controller->StateIndex(state), normalizedTime, 0);
        playing->Pose();
    }
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (const auto playing = Playing())
        playing->Enter(controller->StateIndex(state), 0, seconds);
}

bool Animator::HasState(std::string_view state) const {
    return controller && controller->FindState(state);
}

float Animator::ClipLength(std::string_view state) const {
    return HasState(state) ? controller->states[controller->StateIndex(state)].length : 0;
}

std::string_view Animator::CurrentState(int layer) const {
    return controller ? controller->states[Playing()->LayerAt(layer).state].name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    const auto playing = Playing();
    return playing ? playing->NormalizedTime(playing->LayerAt(layer)) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Booleans, integers and triggers are stored as floats too, so integers beyond 2^24 may lose
    // their last digits.
    if (controller)
        Playing()->parameters[controller->ParameterIndex(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    return controller ? Playing()->parameters[controller->ParameterIndex(name)] : 0;
}

float Animator::LayerWeight(int layer) const {
    return controller ? Playing()->LayerAt(layer).weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (controller)
        Playing()->SetWeight(layer, weight);
}

void Animator::Check() const {
    if (controller)
        Playing()->Check();
}

void Animator::AdvanceAll() {
    // Most animators stand in switched-off popups. Only those playing as the walk begins are held, since a call that
    // an animation makes may destroy others; one switched on by such a call plays from the next frame.
    // The list is kept between frames, taken out while it is walked in case an animation's call plays a frame.
    static std::vector<Ref<Animator>> kept;
    std::vector<Ref<Animator>> playing = std::move(kept);
    playing.clear();
    for (Component* component : ComponentIndex::OldestFirst(ComponentIndex::For<Animator>())) {
        auto& animator = static_cast<Animator&>(*component);
        if (animator.IsActiveAndEnabled() && animator.controller)
            playing.emplace_back(&animator);
    }
    for (const Ref<Animator>& animator : playing) {
        // The test is repeated because an earlier animator's call may have destroyed this one,
        // switched it off or taken its controller. The shared pointer from Playing() keeps the
        // playback alive through Advance even if a call rebinds.
        if (animator && animator->IsActiveAndEnabled() && animator->controller)
            Base::Log::Guarded("Animator", [&] { animator->Playing()->Advance(Time::Delta() * animator->speed); });
    }
    // Lets go of the animators, while the vector keeps its memory for the next frame.
    playing.clear();
    kept = std::move(playing);
}

void Animator::OnDisable() {
    // Being still enabled here means that the object went inactive, which resets the playback. An
    // animator that was itself disabled keeps its place.
    if (playback && IsEnabled())
        playback->Reset();
}

std::shared_ptr<Playback> Animator::Playing() const {
    // Even a const query may be what first makes the playback, hence the mutable member.
    if (controller && !playback)
        playback = std::make_shared<Playback>(*controller, Owner());
    return playback;
}

}  // namespace Engine
