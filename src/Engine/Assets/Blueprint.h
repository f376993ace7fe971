#pragma once

#include "Base/Reflection/Type.h"
#include "Engine/Assets/XmlFile.h"
#include "Engine/Forward.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Engine {

// One object of a template, with its includes, parameters and styles worked out. Plans stay for the life of their
// templates and hold tens of thousands of attributes, so an attribute shares its origin and its list of components
// with its neighbours instead of keeping copies.
struct PlannedObject {
    // A file and line, kept once for the whole process (`Keep`).
    using Origin = std::string_view;
    using Components = std::shared_ptr<const std::vector<const Base::Type*>>;

    struct Attribute {
        std::string_view name;  // kept once for the whole process (`Keep`): a few hundred names stand in every plan
        nlohmann::json value;
        Origin origin;
        Components components;  // as they were at the level where this was written
    };
    struct Id {
        std::string_view field;  // kept (`Keep`)
        bool isOnRoot;
        Origin origin;
    };

    std::string_view name;  // kept (`Keep`)
    Origin origin;
    bool isActive = true;
    std::vector<const Base::Type*> components;  // in the order in which they are offered an attribute
    std::vector<Attribute> attributes;
    std::vector<Id> ids;
    std::vector<std::unique_ptr<PlannedObject>> children;
};

// A template file, and the plan that is made from it on first use.
struct Blueprint {
    XmlElement root;
    std::unique_ptr<PlannedObject> plan;
    bool isPlanKept = false;  // built by Template::Instantiate, which keeps the plan for the next build
    bool isIncluded = false;  // by some template that has been planned
    bool isBeingPlanned = false;
};

std::unique_ptr<PlannedObject> Plan(const Template& source);
// The one lasting copy of an origin or a name: there are as many as there are lines in the templates and styles, and
// names of attributes and objects, where the plans hold hundreds of thousands.
std::string_view Keep(std::string_view text);

// Builds the plan's tree and leaves its root switched off. After an error nothing is left of it.
// `isChecked` adds each component's own Check().
SceneObject& Build(const PlannedObject& plan, Ref<SceneObject> parent, bool isChecked);

}  // namespace Engine
