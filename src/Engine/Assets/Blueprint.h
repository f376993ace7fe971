#pragma once

#include "Base/Reflection/Property.h"
#include "Base/Reflection/Type.h"
#include "Engine/Assets/XmlFile.h"
#include "Engine/Forward.h"

#include <nlohmann/json.hpp>

namespace Engine {

// One object of a template, with its includes, parameters and styles worked out.
struct PlannedObject {
    struct Attribute {
        std::string name;
        nlohmann::json value;
        std::string origin;
        std::vector<const Base::Type*> components;  // as they were at the level where this was written
        // What each class that was offered it answers to its name, kept from the first build: finding a property
        // compares names all the way up the class, and a template meets the same few classes at every build.
        mutable std::vector<std::pair<const Base::Type*, std::optional<Base::Property>>> properties;
    };
    struct Id {
        std::string field;
        bool isOnRoot;
        std::string origin;
    };

    std::string name;
    std::string origin;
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
    bool isIncluded = false;  // by some template that has been planned
    bool isBeingPlanned = false;
};

std::unique_ptr<PlannedObject> Plan(const Template& source);

// Builds the plan's tree and leaves its root switched off. After an error nothing is left of it.
// `isChecked` adds each component's own Check().
SceneObject& Build(const PlannedObject& plan, Ref<SceneObject> parent, bool isChecked);

}  // namespace Engine
