#pragma once

#include "Engine/Animation/Track.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Handler.h"

#include <filesystem>
#include <memory>

namespace Engine {

class StateBehaviour;

// States, each with its clip, and the ways between them: assets/animations/**/NAME.xml (docs/animation.md).
class AnimatorController : public Asset {
public:
    // A property of an object, shared by all the tracks that drive it.
    struct Channel {
        std::string target;     // the animator's own object when empty
        std::string component;  // whichever has the property when empty
        std::string property;
        bool isOptional = false;

        bool operator==(const Channel&) const = default;
    };

    struct Call {
        float time = 0;
        std::string target;
        Handler handler;
        std::string origin;
    };

    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };

    struct Condition {
        size_t parameter = 0;
        bool (*compare)(float, float) = nullptr;
        float value = 0;
    };

    struct Transition {
        std::optional<size_t> from;  // any state of the layer when empty
        size_t to = 0;
        std::vector<Condition> conditions;
        float after = 0;  // normalised time
        float fade = 0;
    };

    struct State {
        std::string name;
        size_t layer = 0;
        float length = 0;
        bool loops = false;
        float speed = 1;
        std::optional<size_t> speedParameter;
        float fade = 0;  // of the transitions to it that give none
        std::vector<Track> tracks;
        std::vector<Call> calls;  // in order of time
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Layer {
        float weight = 1;
        size_t firstState = 0;
        std::vector<Transition> transitions;  // the first that can be taken is
    };

    static std::unique_ptr<AnimatorController> Load(const std::filesystem::path& file);

    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;
    // These throw when there is none.
    size_t StateIndex(std::string_view name) const;
    size_t ParameterIndex(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Layer> layers;

    DESCRIBE(AnimatorController, Asset)
};

}  // namespace Engine
