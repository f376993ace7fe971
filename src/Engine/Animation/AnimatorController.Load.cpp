/*
 * Reads an animator's XML file into an AnimatorController. Load first lays the file over those
 * that it extends, which gives a single element tree. A Reader then works in two rounds: ReadLayer
 * and its helpers fill in layers, states, channels and parameters, and the steps saved by Later
 * look up names and add the transitions. The second round is needed because a name may be used
 * ahead of the state or parameter that it means. Last, transitions that start from any state move
 * to the front of their layer.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Base/Parse.h"
#include "Base/Reflection/Type.h"
#include "Base/Text.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/StyleSheet.h"
#include "Engine/Assets/XmlFile.h"

namespace Engine {
namespace {

using Base::FormatError;
using Controller = AnimatorController;

// How many extensions may follow one another. The limit also ends a chain that leads back to
// itself, such as two files that extend each other.
constexpr int kDeepestExtension = 8;
constexpr Ease kUsualEase = Ease::InOutSine;

struct Comparison {
    std::string_view sign;
    bool (*compare)(float, float);
};

constexpr Comparison kComparisons[] = {
    {"==", [](float a, float b) { return a == b; }},
    {"!=", [](float a, float b) { return a != b; }},
    {"above", [](float a, float b) { return a > b; }},
    {"below", [](float a, float b) { return a < b; }},
};

// Makes a misspelt attribute an error instead of letting it pass unread.
void Allow(const XmlElement& element, std::initializer_list<std::string_view> names) {
    for (const auto& attribute : element.attributes) {
        if (std::ranges::find(names, attribute.name) == names.end())
            throw FormatError("<{}> has no attribute '{}'.", element.tag, attribute.name);
    }
}

float ReadAmount(const XmlElement& element, std::string_view name, float otherwise) {
    const std::string* text = element.Find(name);
    const float amount = text ? Base::ParseFloat(*text) : otherwise;
    // NaN needs the isfinite test, as it is not below 0 either.
    if (!std::isfinite(amount) || amount < 0)
        throw FormatError("'{}' cannot be {}.", name, amount);
    return amount;
}

bool ReadFlag(const XmlElement& element, std::string_view name) {
    return element.Find(name) && Base::ParseBool(*element.Find(name));
}

Ease ReadEase(const XmlElement& element, Ease otherwise) {
    const std::string* name = element.Find("ease");
    const auto ease = name ? Base::TryParseEnum<Ease>(*name) : otherwise;
    if (!ease)
        throw FormatError("There is no ease '{}'.", *name);
    return *ease;
}

// An absent attribute is one empty entry.
std::vector<std::string> ReadList(const XmlElement& element, std::string_view name) {
    std::vector<std::string> entries;
    // Empty entries are kept: "a,,b" gives three. As a target they are passed on empty, and in a
    // transition's "from" they stand for any state.
    for (const std::string& entry : Base::Split(element.Find(name) ? *element.Find(name) : "", ','))
        entries.emplace_back(Base::Trim(entry));
    return entries;
}

// The file's children, laid over those of the animator that it extends.
XmlElement ReadExtended(const std::filesystem::path& file, int depth = 0) {
    XmlElement root = ReadXmlFile(file);
    return Locating(root.origin, [&] {
        Allow(root, {"extends"});
        const std::string* name = root.Find("extends");
        if (!name)
            return root;
        const auto files = Assets::Files("animations", ".xml");
        const auto baseFile = std::ranges::find(files, *name, [](const auto& path) { return path.stem().string(); });
        if (baseFile == files.end() || depth == kDeepestExtension)
            throw FormatError("The animator '{}' cannot be extended.", *name);

        XmlElement merged = ReadExtended(*baseFile, depth + 1);
        for (XmlElement& child : root.children) {
            // A state replaces the whole state of that name and keeps its place in the order, but
            // takes over none of its attributes or children. Other elements are added at the end,
            // whole layers among them: the states inside those are not matched by name.
            const auto replaced = std::ranges::find_if(merged.children, [&](const XmlElement& old) {
                return child.tag == "state" && old.tag == "state" && old.Require("name") == child.Require("name");
            });
            (replaced == merged.children.end() ? merged.children.emplace_back() : *replaced) = std::move(child);
        }
        return merged;
    });
}

// Fills one controller from one tree. The saved links point into that tree, so it must live until
// Read returns.
class Reader {
public:
    explicit Reader(Controller& controller) : controller(controller) {}

    void Read(const XmlElement& root) {
        Locating(root.origin, [&] { ReadLayer(root); });
        // By now the states and parameters are all known. The links run in the order in which they
        // were saved, which also sets the order of each layer's transitions.
        for (const auto& [element, resolve] : links)
            Locating(element->origin, resolve);
    }

private:
    void ReadLayer(const XmlElement& element) {
        const size_t layer = controller.layers.size();
        // The first layer is the root element itself, which takes no weight and so gets 1.
        Allow(element, {layer == 0 ? "extends" : "weight"});
        controller.layers.push_back({ReadAmount(element, "weight", 1), controller.states.size()});
        for (const XmlElement& child : element.children) {
            Locating(child.origin, [&] {
                if (child.tag == "state")
                    ReadState(child, layer);
                else if (child.tag == "transition")
                    Later(child, [=, this, &child] { ReadTransition(child, layer, ReadList(child, "from")); });
                else if (child.tag == "parameters")
                    ReadParameters(child);
                else if (child.tag != "layer" || layer > 0)
                    throw FormatError("<{}> does not belong here.", child.tag);
            });
        }
        if (controller.layers[layer].firstState == controller.states.size())
            throw FormatError("There is no state.");
        // Inner layers wait until this one's states are complete. That keeps the states of a layer
        // side by side from firstState on; read in place, a layer would put its states in between.
        for (const XmlElement& child : element.children) {
            if (child.tag == "layer")
                Locating(child.origin, [&] { ReadLayer(child); });
        }
    }

    void ReadParameters(const XmlElement& element) {
        for (const auto& [name, text] : element.attributes) {
            // The order decides the kind: first the word "trigger", then what parses as a flag,
            // and the rest must be a number. Flags are stored as 1 or 0.
            if (text == "trigger")
                Declare({name, 0, true});
            else if (const auto flag = Base::TryParseBool(text))
                Declare({name, *flag ? 1.0f : 0.0f});
            else
                Declare({name, Base::ParseFloat(text)});
        }
    }

    void Declare(Controller::Parameter parameter) {
        // Declaring a name again overwrites it in place, so the parameters of an extending file,
        // which come later, win over those of its base.
        const auto index = controller.FindParameter(parameter.name);
        (index ? controller.parameters[*index] : controller.parameters.emplace_back()) = std::move(parameter);
    }

    void ReadState(const XmlElement& element, size_t layer) {
        Allow(element, {"name", "length", "loop", "speed", "ease", "fade", "on", "next"});
        Controller::State state{.name = element.Require("name"),
                                .layer = layer,
                                .loops = ReadFlag(element, "loop"),
                                .fade = ReadAmount(element, "fade", 0)};
        // State names are unique across all layers, which is why Animator::Play needs no layer to
        // find one.
        if (controller.FindState(state.name))
            throw FormatError("There is already a state '{}'.", state.name);
        // The state is pushed at the end and nothing before that adds another, so this will be its
        // index.
        const size_t index = controller.states.size();
        const Ease ease = ReadEase(element, kUsualEase);

        // A transition in here starts from this state and may not name a source. The state's name
        // is fetched by index when the saved step runs, since the local state has been moved into
        // the controller by then.
        for (const XmlElement& child : element.children) {
            Locating(child.origin, [&] {
                if (child.tag == "track")
                    ReadTracks(child, state, ease);
                else if (child.tag == "call")
                    ReadCall(child, state);
                else if (child.tag == "behaviour")
                    ReadBehaviour(child, state);
                else if (child.tag == "transition" && !child.Find("from"))
                    Later(child, [=, this, &child] { ReadTransition(child, layer, {controller.states[index].name}); });
                else
                    throw FormatError("<{}> does not belong here.", child.tag);
            });
        }
        // Tracks and calls have stretched the length to their last time, and the attribute
        // overrides that. With tracks up to 0.5 and a call at 0.8 the length is 0.8; an attribute
        // of 1 makes it 1, and one of 0.6 is refused because of the call.
        state.length = ReadAmount(element, "length", state.length);
        if (!state.calls.empty() && state.calls.back().time > state.length)
            throw FormatError("A call comes after the state's end.");
        if (state.loops && state.length == 0)
            throw FormatError("A state that loops needs a length.");

        // Naming a trigger here declares it, so it needs no entry under "parameters".
        if (const std::string* trigger = element.Find("on"))
            Declare({*trigger, 0, true});
        // The element belongs to the tree and is held by reference. The index is copied, and stays
        // right when the list of states grows.
        Later(element, [=, this, &element] { LinkState(element, index); });
        controller.states.push_back(std::move(state));
    }

    void ReadTracks(const XmlElement& element, Controller::State& state, Ease stateEase) {
        // Attributes other than these three are taken as properties to animate, so there is no
        // Allow here. Each property gives one track per target.
        for (const auto& [name, text] : element.attributes) {
            if (name == "of" || name == "ease" || name == "optional")
                continue;
            Track track{.keys = Track::ParseKeys(StyleSheet::Expand(text), ReadEase(element, stateEase)),
                        .origin = element.origin};
            state.length = std::max(state.length, track.keys.back().time);

            Controller::Channel channel{.isOptional = ReadFlag(element, "optional")};
            ReadPropertyName(name, channel, track);
            for (const std::string& target : ReadList(element, "of")) {
                channel.target = target;
                // For a new channel the search ends at the list's size, which is the index it gets
                // once pushed. Equal channels are shared between tracks and states.
                track.channel = std::ranges::find(controller.channels, channel) - controller.channels.begin();
                if (track.channel == controller.channels.size())
                    controller.channels.push_back(channel);
                state.tracks.push_back(track);
            }
        }
    }

    // "[Component.]property[.axis]"
    static void ReadPropertyName(std::string_view name, Controller::Channel& channel, Track& track) {
        // The two sets of four letters fold onto axes 0 to 3. "Light.color.a" gives axis 3,
        // component "Light" and property "color"; "alpha" has no dot before its last letter and
        // stays whole.
        const size_t axis = std::string_view("xyzwrgba").find(name.back());
        if (axis != std::string::npos && name.substr(0, name.size() - 1).ends_with('.')) {
            track.axis = static_cast<int>(axis % 4);
            name.remove_suffix(2);
        }
        if (const size_t dot = name.rfind('.'); dot != std::string::npos) {
            channel.component = name.substr(0, dot);
            name.remove_prefix(dot + 1);
        }
        channel.property = name;
    }

    static void ReadCall(const XmlElement& element, Controller::State& state) {
        Allow(element, {"at", "of", "do"});
        const float time = ReadAmount(element, "at", 0);
        state.length = std::max(state.length, time);
        for (const std::string& target : ReadList(element, "of")) {
            // Keeps the calls sorted by time, with those of the same time in file order. ReadState
            // relies on the last one being the latest.
            state.calls.insert(std::ranges::upper_bound(state.calls, time, {}, &Controller::Call::time),
                               {time, target, Handler(element.Require("do")), element.origin});
        }
    }

    static void ReadBehaviour(const XmlElement& element, Controller::State& state) {
        Allow(element, {"class"});
        const std::string& name = element.Require("class");
        const Base::Type* type = Base::Type::Find(name);
        // The IsA test is what makes the downcast below valid.
        if (!type || !type->create || !type->IsA(typeid(StateBehaviour)))
            throw FormatError("There is no state behaviour '{}'.", name);
        std::unique_ptr<Base::Object> made = type->create();
        state.behaviours.emplace_back(static_cast<StateBehaviour*>(made.release()));
    }

    void LinkState(const XmlElement& element, size_t index) {
        Controller::State& state = controller.states[index];
        // Text that is no number names a parameter: "1.5" is a fixed speed, while "pace" refers to
        // the parameter of that name.
        if (const std::string* speed = element.Find("speed"); speed && !Base::TryParseFloat(*speed))
            state.speedParameter = controller.ParameterIndex(*speed);
        else
            state.speed = ReadAmount(element, "speed", 1);

        auto& transitions = controller.layers[state.layer].transitions;
        // No source is set, so the trigger leads here from any state of the layer.
        if (const std::string* trigger = element.Find("on"))
            transitions.push_back({.to = index, .conditions = {ReadCondition(*trigger)}, .fade = state.fade});
        if (const std::string* next = element.Find("next")) {
            const size_t to = StateOn(state.layer, *next);
            transitions.push_back({.from = index, .to = to, .after = 1, .fade = controller.states[to].fade});
        }
    }

    void ReadTransition(const XmlElement& element, size_t layer, const std::vector<std::string>& sources) {
        Allow(element, {"from", "to", "when", "after", "fade"});
        Controller::Transition transition{.to = StateOn(layer, element.Require("to"))};
        transition.fade = ReadAmount(element, "fade", controller.states[transition.to].fade);
        // The default is 0 when there is a condition and otherwise 1, the value that "next" uses
        // too.
        transition.after = ReadAmount(element, "after", element.Find("when") ? 0 : 1);
        for (const std::string& condition : ReadList(element, "when")) {
            if (!condition.empty())
                transition.conditions.push_back(ReadCondition(condition));
        }
        // A "from" of "walk, run" adds two transitions that differ only in their source.
        for (const std::string& source : sources) {
            transition.from = source.empty() ? std::nullopt : std::optional(StateOn(layer, source));
            controller.layers[layer].transitions.push_back(transition);
        }
    }

    Controller::Condition ReadCondition(std::string_view text) const {
        std::vector<std::string> words = Base::SplitWords(text);
        // One word is short for a test against 0: "jump" becomes jump != 0, and "!jump" becomes
        // jump == 0. A space after the ! makes two words, which are refused.
        if (words.size() == 1)
            words = text.starts_with('!') ? std::vector<std::string>{words[0].substr(1), "==", "0"}
                                          : std::vector<std::string>{words[0], "!=", "0"};
        for (const Comparison& comparison : kComparisons) {
            if (words.size() == 3 && words[1] == comparison.sign)
                return {controller.ParameterIndex(words[0]), comparison.compare, Base::ParseFloat(words[2])};
        }
        throw FormatError("'{}' is not NAME, !NAME, or NAME and a number with ==, !=, above or below.", text);
    }

    size_t StateOn(size_t layer, std::string_view name) const {
        // The lookup covers all layers, so the layer must be compared: a transition cannot lead
        // from one layer into another.
        const size_t index = controller.StateIndex(name);
        if (controller.states[index].layer != layer)
            throw FormatError("The state '{}' is on another layer.", name);
        return index;
    }

    // For what names states and parameters, which may come further down the file.
    void Later(const XmlElement& element, std::function<void()> resolve) {
        links.emplace_back(&element, std::move(resolve));
    }

    Controller& controller;
    std::vector<std::pair<const XmlElement*, std::function<void()>>> links;
};

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
    auto controller = std::make_unique<AnimatorController>();
    Reader(*controller).Read(ReadExtended(file));
    // The partition is stable, so both groups keep the order in which the links ran.
    for (Layer& layer : controller->layers)
        std::ranges::stable_partition(layer.transitions, [](const Transition& any) { return !any.from; });
    return controller;
}

}  // namespace Engine
