#pragma once

#include "Engine/Animation/Binding.h"

namespace Engine {

// A controller at work on one tree of objects. Whatever it sets or calls may reach it again, or drop it: hold it
// for the length of each call.
class Playback {
public:
    struct Layer {
        float weight = 1;
        size_t state = 0;
        double time = 0;
        uint64_t visit = 0;           // changes with every entry into a state
        uint64_t announcedVisit = 0;  // the entry that the state's behaviours have heard of

        // The next call to be made.
        int callCycle = 0;
        size_t callIndex = 0;

        // A cross-fade starts from the pose in which it found the layer.
        std::vector<Sample> fadingPose;
        float fadeLength = 0;
        float fadeTime = 0;
    };

    Playback(const AnimatorController& controller, SceneObject& root);

    // Back to the first states and the parameters' first values, without touching the scene.
    void Reset();
    // Puts every driven property back at rest, for good.
    void Release();
    void Enter(size_t state, float normalizedTime, float fade);
    void Advance(float seconds);
    void Pose();
    void SetWeight(int layer, float weight);

    const Layer& LayerAt(int layer) const;
    float NormalizedTime(const Layer& layer) const;

    // Throws for the first track or call that does not fit the objects.
    void Check() const;

    std::vector<float> parameters;

private:
    void Bind();
    bool CanTake(const AnimatorController::Transition& transition, const Layer& layer) const;
    void TakeTransition(size_t layer);
    void Move(Layer& layer, float seconds);
    void MakeCalls(Layer& layer);
    void AnnounceEntries();
    std::vector<Sample> PoseOf(const Layer& layer) const;
    void PoseOf(const Layer& layer, std::vector<Sample>& pose) const;

    const AnimatorController& controller;
    SceneObject& root;
    std::vector<Layer> layers;
    std::vector<Binding> bindings;
    // Kept between poses, which are made in most frames, so that they need no memory of their own.
    std::vector<Sample> poseScratch;
    std::vector<Sample> upperScratch;
    uint64_t visitCount = 0;
    uint64_t poseCount = 0;
    bool isPoseStale = true;
    bool isPoseForced = true;
    bool isReleased = false;
};

}  // namespace Engine
