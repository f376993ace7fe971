/*
 * Plays a controller on an object: each layer runs through the time of one state, and transitions
 * pick the next. Advance first lets each layer take at most one transition and move on, then
 * writes the layers' combined pose through the bindings, makes the timed calls and announces
 * entered states. Setters, calls and behaviours may come back into the playback, so visitCount and
 * poseCount are compared around them to notice a newer state or pose.
 */
#include "Engine/Animation/Playback.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Assets/XmlFile.h"

namespace Engine {

using State = AnimatorController::State;

Playback::Playback(const AnimatorController& controller, SceneObject& root)
    : parameters(controller.parameters.size()), controller(controller), root(root), layers(controller.layers.size()) {
    Reset();
}

void Playback::Reset() {
    std::ranges::transform(controller.parameters, parameters.begin(), &AnimatorController::Parameter::value);
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        layers[layer].weight = controller.layers[layer].weight;
        Enter(controller.layers[layer].firstState, 0, 0);
    }
}

// An empty sample makes each binding put its rest back. Raising poseCount stops a Pose that is
// under way from writing over that, and isReleased holds off later ones.
void Playback::Release() {
    Reset();
    isReleased = true;
    ++poseCount;
    for (Binding& binding : bindings)
        binding.Write({}, false);
}

void Playback::Enter(size_t index, float normalizedTime, float fade) {
    const State& state = controller.states[index];
    Layer& layer = layers[state.layer];
    // The pose to fade from is sampled through the bindings, which must exist by then.
    if (fade > 0)
        Bind();
    // All but the weight starts anew. PoseOf still sees the old layer, as the assignment comes
    // after it, so a fade that is cut short goes on from its half-blended pose.
    layer = {.weight = layer.weight,
             .state = index,
             .time = std::max(normalizedTime, 0.0f) * state.length,
             .visit = ++visitCount,
             .fadingPose = fade > 0 ? PoseOf(layer) : std::vector<Sample>(),
             .fadeLength = fade};
    // Calls up to the entry point count as made. Entering a looping state of length 2 at 1.25
    // gives a time of 2.5, cycle 1 and 0.5 skipped, so a call at 0.5 is passed over. Entry at 0
    // skips this, and a call at 0 is still made.
    if (layer.time > 0) {
        layer.callCycle = state.loops ? Base::FloorToInt(normalizedTime) : 0;
        const double skipped = layer.time - layer.callCycle * double{state.length};
        layer.callIndex = std::ranges::count_if(state.calls, [&](const auto& call) { return call.time <= skipped; });
    }
    isPoseStale = isPoseForced = true;
}

void Playback::Advance(float seconds) {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        TakeTransition(layer);
        Move(layers[layer], seconds);
    }
    // Taken before the pose, since a setter may enter a state. A layer entered from here on has
    // not moved yet, and its calls wait for the next step.
    const uint64_t visitsSoFar = visitCount;
    Pose();
    for (Layer& layer : layers) {
        if (layer.visit <= visitsSoFar)
            MakeCalls(layer);
    }
    AnnounceEntries();
}

void Playback::SetWeight(int layer, float weight) {
    // LayerAt throws for a bad index before the layer is used below.
    isPoseStale |= LayerAt(layer).weight != weight;
    layers[layer].weight = Base::Clamp01(weight);
}

const Playback::Layer& Playback::LayerAt(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers))
        throw Base::RangeError("The animator {} has no layer {}.", controller.AssetName(), layer);
    return layers[layer];
}

// Goes past 1 in a looping state, so an `after` of 2 waits for two whole rounds. A state without
// length counts as finished.
float Playback::NormalizedTime(const Layer& layer) const {
    const float length = controller.states[layer.state].length;
    return length > 0 ? static_cast<float>(layer.time / length) : 1;
}

bool Playback::CanTake(const AnimatorController::Transition& transition, const Layer& layer) const {
    if (transition.from.value_or(layer.state) != layer.state || NormalizedTime(layer) < transition.after)
        return false;
    bool hasTrigger = false;
    // All the conditions must hold; without any, time alone decides.
    for (const auto& condition : transition.conditions) {
        if (!condition.compare(parameters[condition.parameter], condition.value))
            return false;
        hasTrigger |= controller.parameters[condition.parameter].isTrigger;
    }
    // A lasting condition would otherwise restart its state in every frame.
    return transition.from || hasTrigger || transition.to != layer.state;
}

void Playback::TakeTransition(size_t layer) {
    for (const auto& transition : controller.layers[layer].transitions) {
        if (!CanTake(transition, layers[layer]))
            continue;
        // Triggers are used up only by the transition that is taken. Parameters are shared, so a
        // trigger spent by one layer is gone for the layers after it in the same step.
        for (const auto& condition : transition.conditions) {
            if (controller.parameters[condition.parameter].isTrigger)
                parameters[condition.parameter] = 0;
        }
        Enter(transition.to, 0, transition.fade);
        return;
    }
}

void Playback::Move(Layer& layer, float seconds) {
    const State& state = controller.states[layer.state];
    // Tested before the time moves, so the step that passes the end still poses it: from 0.9 by
    // 0.2 in a state of length 1, the last frame is written, and the step after it can rest.
    isPoseStale |= state.loops || layer.time < state.length || layer.fadeTime < layer.fadeLength;
    // Time never runs backwards, as MakeCalls only looks ahead; a negative speed holds the state
    // still. The fade keeps its own pace, whatever the speed.
    layer.time += std::max(seconds * (state.speedParameter ? parameters[*state.speedParameter] : state.speed), 0.0f);
    layer.fadeTime += seconds;
}

// One long step makes every call that it passes. In a loop of length 1 with a call at 0.5, moving
// from 0.4 to 2.6 makes it three times, for 0.5, 1.5 and 2.5, and stops at 3.5.
void Playback::MakeCalls(Layer& layer) {
    const State& state = controller.states[layer.state];
    const uint64_t visit = layer.visit;
    while (layer.visit == visit && !state.calls.empty()) {
        if (layer.callIndex == state.calls.size()) {
            if (!state.loops)
                return;
            layer.callIndex = 0;
            ++layer.callCycle;
        }
        const auto& call = state.calls[layer.callIndex];
        if (layer.callCycle * double{state.length} + call.time > layer.time)
            return;
        // Moved on before the call, which may enter another state and replace the layer; the
        // changed visit then ends the loop.
        ++layer.callIndex;
        Base::Log::Guarded(call.origin, [&] { BindCall(root, call)(); });
    }
}

// A behaviour that enters a state, or switches the animator off (which takes every layer back to its first state),
// ends the announcements: what is left is announced in the next step, once the animator runs again, and the objects
// are not touched meanwhile, for they may be gone.
void Playback::AnnounceEntries() {
    const uint64_t visitsSoFar = visitCount;
    for (Layer& layer : layers) {
        if (layer.announcedVisit == layer.visit)
            continue;
        // Marked first, so a behaviour that steps the animator does not have the same visit
        // announced again.
        layer.announcedVisit = layer.visit;
        for (const auto& behaviour : controller.states[layer.state].behaviours) {
            Base::Log::Guarded("State behaviour", [&] { behaviour->OnStateEnter(root); });
            if (visitCount != visitsSoFar)
                return;
        }
    }
}

std::vector<Sample> Playback::PoseOf(const Layer& layer) const {
    std::vector<Sample> pose;
    PoseOf(layer, pose);
    return pose;
}

void Playback::PoseOf(const Layer& layer, std::vector<Sample>& pose) const {
    const State& state = controller.states[layer.state];
    // A loop of length 2 at a time of 4.5 is sampled at 0.5; other states hold their end.
    const auto time = static_cast<float>(state.loops ? std::fmod(layer.time, state.length)
                                                     : std::min<double>(layer.time, state.length));
    // A channel without a track in this state stays empty, which means at rest.
    pose.assign(bindings.size(), {});
    for (const Track& track : state.tracks)
        bindings[track.channel].Read(track, time, pose[track.channel]);
    if (layer.fadeTime < layer.fadeLength) {
        for (size_t channel = 0; channel < pose.size(); ++channel)
            pose[channel] = layer.fadingPose[channel].BlendedWith(pose[channel], layer.fadeTime / layer.fadeLength);
    }
}

void Playback::Pose() {
    // Cleared before anything is written, so a change made by a setter marks the pose stale again
    // for later.
    if (!std::exchange(isPoseStale, false) || isReleased)
        return;
    Bind();
    // The scratch is taken out while it is written from, since a setter may pose again.
    std::vector<Sample> pose = std::move(poseScratch);
    // The first layer is the ground for the others, and its own weight is not applied.
    PoseOf(layers.front(), pose);
    for (const Layer& layer : std::span(layers).subspan(1)) {
        PoseOf(layer, upperScratch);
        for (size_t channel = 0; channel < pose.size(); ++channel)
            pose[channel] = pose[channel].CoveredBy(upperScratch[channel], layer.weight);
    }

    const bool isForced = std::exchange(isPoseForced, false);
    const uint64_t thisPose = ++poseCount;
    // A setter that poses again or releases the animator raises poseCount, and the older values
    // here must not overwrite the newer ones.
    for (size_t channel = 0; channel < pose.size() && poseCount == thisPose; ++channel)
        bindings[channel].Write(pose[channel], isForced);
    poseScratch = std::move(pose);
}

// Put off until the first pose, by when a template has made every target. A faulty channel is reported once.
void Playback::Bind() {
    if (!bindings.empty())
        return;
    bindings.resize(controller.channels.size());
    std::vector<bool> isTried(bindings.size());
    for (const State& state : controller.states) {
        for (const Track& track : state.tracks) {
            Binding& binding = bindings[track.channel];
            const bool fits = Base::Log::Guarded(track.origin, [&] {
                if (!isTried[track.channel]) {
                    isTried[track.channel] = true;
                    binding = Binding(root, controller.channels[track.channel]);
                }
                binding.Check(track);
            });
            // One track that does not fit gives up the channel for all of its tracks: isTried
            // keeps it from being bound again, and Check passes an empty binding.
            if (!fits)
                binding = {};
        }
    }
}

// Uses temporary bindings, and neither drives a property nor makes a call.
void Playback::Check() const {
    for (const State& state : controller.states) {
        for (const Track& track : state.tracks)
            Locating(track.origin, [&] { Binding(root, controller.channels[track.channel]).Check(track); });
        for (const auto& call : state.calls)
            Locating(call.origin, [&] { BindCall(root, call); });
    }
}

}  // namespace Engine
