/*
 * Works a template's XML out into a tree of PlannedObjects, with parameters and styles already
 * filled in. Each use of a file gets its own Planner, which settles the parameters first and then
 * plans the root and, through it, the children. An element that stands for another template goes
 * through Include again, and the Planner there takes its parameters out of the caller's setting
 * lists by pointer; what is left becomes attributes. Slots point into the planned tree and tell
 * where an including element's children go.
 */
#include "Engine/Assets/Blueprint.h"

#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/StyleSheet.h"
#include "Engine/Assets/Substitute.h"
#include "Engine/Assets/Template.h"

#include <cctype>
#include <mutex>
#include <set>

namespace Engine {
namespace {

using Setting = StyleSheet::Setting;
using Parameters = std::map<std::string, std::optional<std::string>, std::less<>>;
using Slots = std::map<std::string, PlannedObject*, std::less<>>;
// The attributes of the including element, then of each element that includes it in turn as the root of its file.
using Given = std::vector<std::vector<Setting>*>;

// An included template, ready for what the including element adds.
struct Included {
    std::unique_ptr<PlannedObject> object = std::make_unique<PlannedObject>();
    Slots slots;
};

// Removes every setting of that name, and returns the last.
std::optional<std::string> Take(std::vector<Setting>& settings, std::string_view name) {
    // Style settings stand before attributes, so the last is the strongest: width 10 from a style
    // and 20 from an attribute give 20, and both are removed.
    std::optional<std::string> value;
    std::erase_if(settings, [&](const Setting& setting) {
        if (setting.name == name)
            value = setting.value;
        return setting.name == name;
    });
    return value;
}

bool IsFieldElement(const XmlElement& element) {
    return std::islower(static_cast<unsigned char>(element.tag[0]));
}

const Base::Type& ComponentCalled(std::string_view name) {
    const Base::Type* type = Base::Type::Find(name);
    if (!type || !type->IsA(typeid(Component)) || !type->create)
        throw Base::FormatError("There is no template or registered component called '{}'.", name);
    return *type;
}

// Plans one use of one file.
class Planner {
public:
    // The template's parameters are taken out of what is given.
    static Included Include(const Template& source, Given given) {
        Blueprint& blueprint = source.Source();
        if (blueprint.isBeingPlanned)
            throw Base::FormatError("{} includes itself.", source.AssetName());
        blueprint.isBeingPlanned = true;
        // Clears the flag on every way out, exceptions included. It is set up only after the test
        // above, so a refused inner use does not clear the flag of the use still running.
        const std::unique_ptr<bool, void (*)(bool*)> reset(&blueprint.isBeingPlanned,
                                                           [](bool* flag) { *flag = false; });

        Planner planner(source, std::move(given));
        // Parameters come before the root is planned, since its own attributes may use them. A
        // default may use parameters declared earlier.
        for (const XmlElement& child : blueprint.root.children) {
            if (child.tag == "param")
                Locating(child.origin, [&] { planner.Declare(child); });
        }
        auto object = Locating(blueprint.root.origin, [&] { return planner.PlanObject(blueprint.root); });
        return {std::move(object), std::move(planner.slots)};
    }

private:
    Planner(const Template& source, Given given) : source(source), given(std::move(given)) {}

    void Declare(const XmlElement& parameter) {
        const std::string& name = parameter.Require("name");
        auto value = Value(parameter, "default");
        // The lists run from the nearest including element outwards, so the outermost value wins:
        // 1 from the nearest and 2 from the one around it give 2. The name is taken out of every
        // list, so that it does not turn up as an attribute as well.
        for (std::vector<Setting>* settings : given) {
            if (auto taken = Take(*settings, name))
                value = std::move(taken);
        }
        parameters[name] = std::move(value);
    }

    const std::optional<std::string>& Parameter(std::string_view name) const {
        const auto found = parameters.find(name);
        if (found == parameters.end())
            throw Base::FormatError("{} has no parameter '{}'.", source.AssetName(), name);
        return found->second;
    }

    // Nothing for a lone parameter that has no value. Style values are left for the end, so that "@$colour" works.
    std::optional<std::string> Filled(std::string_view text) const {
        // With no value for `size`, "$size" gives nothing and the attribute is dropped, while "a
        // $size" still gives a text.
        if (text.starts_with('$') && parameters.contains(text.substr(1)))
            return Parameter(text.substr(1));
        return Substitute(text, '$', [this](std::string_view name) { return Parameter(name).value_or(""); });
    }

    std::optional<std::string> Value(const XmlElement& element, std::string_view attribute) const {
        const std::string* text = element.Find(attribute);
        return text ? Filled(*text) : std::nullopt;
    }

    // Only an empty text and "false" count as no, so "0" counts as yes. An `if` whose parameter
    // has no value leaves the element out.
    bool IsWanted(const XmlElement& element) const {
        const auto holds = [&](std::string_view attribute) {
            const std::string value = Value(element, attribute).value_or("");
            return !value.empty() && value != "false";
        };
        return (!element.Find("if") || holds("if")) && !holds("unless");
    }

    std::vector<Setting> SettingsOf(const XmlElement& element) const {
        std::vector<Setting> settings = StyleSheet::Settings(element.tag, Value(element, "style").value_or(""));
        for (const auto& [name, text] : element.attributes) {
            if (auto value = Filled(text))
                settings.push_back({name, std::move(*value), element.origin});
        }
        for (const char* handled : {"style", "if", "unless", "repeat", "into"})
            Take(settings, handled);
        return settings;
    }

    // Attributes and named children make an object, `item` children an array, and text counts only
    // when there is neither. Mixing items with named entries makes the JSON library throw, as one
    // value cannot be both.
    nlohmann::json FieldValue(const XmlElement& element) const {
        nlohmann::json value;
        for (const auto& [name, text] : element.attributes) {
            if (const auto filled = Filled(text))
                value[name] = StyleSheet::Expand(*filled);
        }
        for (const XmlElement& child : element.children) {
            if (child.tag == "item")
                value.push_back(FieldValue(child));
            else
                value[child.tag] = FieldValue(child);
        }
        if (value.is_null() && !element.text.empty())
            value = StyleSheet::Expand(Filled(Base::Trim(element.text)).value_or(""));
        return value;
    }

    // The object as far as its tag, "extends" and "with" make it.
    Included Begin(const XmlElement& element, bool isRoot, std::vector<Setting>& settings) const {
        const auto extended = Take(settings, "extends");
        const auto companions = Base::SplitWords(Take(settings, "with").value_or(""));
        // A file called Button whose root tag is Button means the component of that name, since a
        // template lookup would find the file itself.
        const bool mayBeTemplate = !extended && !(isRoot && element.tag == source.AssetName());
        const Ref<Template> named = mayBeTemplate ? Assets::Find<Template>(element.tag) : nullptr;

        Included result;
        if (const Ref<Template> base = extended ? Assets::Load<Template>(*extended) : named) {
            base->Source().isIncluded = true;
            // At a root the includers' lists go along too, so that they can set parameters of the
            // template this one is built on.
            Given passed{&settings};
            if (isRoot)
                passed.insert(passed.end(), given.begin(), given.end());
            result = Include(*base, std::move(passed));
        }
        // The order is the order of offering: the tag's own class, then the template's, then the
        // companions. Tag Foo extending a template of A and B, with companions B and C, gives Foo,
        // A, B, C.
        std::vector<const Base::Type*> own;
        if (!named && element.tag != "Object")
            own.push_back(&ComponentCalled(element.tag));
        auto& components = result.object->components;
        own.insert(own.end(), components.begin(), components.end());
        for (const std::string& companion : companions) {
            if (const Base::Type* type = &ComponentCalled(companion); std::ranges::find(own, type) == own.end())
                own.push_back(type);
        }
        components = std::move(own);
        return result;
    }

    std::unique_ptr<PlannedObject> PlanObject(const XmlElement& element) {
        const bool isRoot = &element == &source.Source().root;
        std::vector<Setting> settings = SettingsOf(element);
        // Taken out before Begin, so that these are not offered to an included template as its
        // parameters.
        const auto name = Take(settings, "name");
        const auto ids = Base::SplitWords(Take(settings, "id").value_or(""));
        const auto slot = Take(settings, "slot");
        const auto active = Take(settings, "active");

        auto [object, innerSlots] = Begin(element, isRoot, settings);
        // The object may come from an included template, so its origin and name are replaced here,
        // while ids and attributes are added after its own; a later attribute has the last word
        // when built.
        object->origin = Keep(element.origin);
        object->name = Keep(name ? *name : isRoot ? source.AssetName() : !ids.empty() ? ids.front() : element.tag);
        if (active)
            object->isActive = Base::ParseBool(*active);
        for (const std::string& id : ids)
            object->ids.push_back({Keep(id), isRoot, Keep(element.origin)});
        // The components are settled by now, for these attributes and for the children's fields alike.
        const auto offered = std::make_shared<const std::vector<const Base::Type*>>(object->components);
        for (const Setting& setting : settings) {
            auto value = Locating(setting.origin, [&] { return StyleSheet::Expand(setting.value); });
            object->attributes.push_back({Keep(setting.name), std::move(value), Keep(setting.origin), offered});
        }

        // A "content" slot that the included template declares stays; otherwise children go
        // straight into the object.
        innerSlots.try_emplace("content", object.get());
        if (slot)
            slots[*slot] = innerSlots["content"];
        // The root's slots are merged only after the children, because merge keeps the entries
        // already there, and the children may have declared some.
        for (const XmlElement& child : element.children)
            Locating(child.origin, [&] { PlanChild(child, *object, offered, innerSlots); });
        // What the root was built on lends its slots to the whole file, unless the file has its own.
        if (isRoot)
            slots.merge(innerSlots);
        object->attributes.shrink_to_fit();
        object->children.shrink_to_fit();
        return std::move(object);
    }

    void PlanChild(const XmlElement& child, PlannedObject& parent, const PlannedObject::Components& offered,
                   const Slots& parentSlots) {
        if (child.tag == "param")
            return;
        if (IsFieldElement(child)) {
            parent.attributes.push_back({Keep(child.tag), FieldValue(child), Keep(child.origin), offered});
            return;
        }

        const std::string slotName = Value(child, "into").value_or("content");
        const auto slot = parentSlots.find(slotName);
        if (slot == parentSlots.end())
            throw Base::FormatError("There is no slot '{}' here.", slotName);
        // The condition is tested in every round, so it can depend on `index`.
        const auto planOne = [&] {
            if (IsWanted(child))
                slot->second->children.push_back(PlanObject(child));
        };

        const auto repeat = Value(child, "repeat");
        if (!repeat)
            return planOne();
        // A count of 3 gives `index` 0 to 2 and `number` 1 to 3; zero or less plans nothing.
        // Restoring the outer values lets a nested repeat end without changing those of the loop
        // around it.
        const Parameters outer = parameters;
        for (int index = 0, count = Base::ParseInt(*repeat); index < count; ++index) {
            parameters["index"] = std::to_string(index);
            parameters["number"] = std::to_string(index + 1);
            planOne();
        }
        parameters = outer;
    }

    const Template& source;
    Given given;
    Parameters parameters;
    Slots slots;
};

}  // namespace

std::unique_ptr<PlannedObject> Plan(const Template& source) {
    return Planner::Include(source, {}).object;
}

// The views stay valid because the nodes of a set do not move and nothing is erased. The lock
// covers both the lookup and the insertion.
std::string_view Keep(std::string_view text) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> kept;
    const std::scoped_lock lock(mutex);
    auto found = kept.find(text);
    if (found == kept.end())
        found = kept.emplace(text).first;
    return *found;
}

}  // namespace Engine
