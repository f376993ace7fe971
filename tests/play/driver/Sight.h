#pragma once

#include "Engine/UI/VisibleGraphics.h"

#include <optional>
#include <string>

namespace Play {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec2;

// What a player would see at this moment. It holds until the next frame is run.
class Sight {
public:
    Sight();

    // The active objects of that name, or whose path ends so, in the order of the tree.
    static std::vector<Ref<SceneObject>> Named(std::string_view name);

    // On screen and not faded out, though perhaps behind something. An object with no graphics need only be active.
    bool Shows(SceneObject& object) const;
    bool Shows(std::string_view name) const;
    // From back to front.
    std::vector<Ref<Engine::Label>> Labels() const;
    // The shown objects that handle presses.
    std::vector<Ref<SceneObject>> Buttons() const;

    // A pixel at which a touch reaches the object.
    std::optional<Vec2> TouchPoint(SceneObject& object) const;
    // Of the first such object that can be reached.
    std::optional<Vec2> TouchPoint(std::string_view name) const;
    // Throws, saying why, where there is none.
    Vec2 RequireTouchPoint(std::string_view name) const;

private:
    std::vector<Engine::VisibleGraphic> shown;
};

}  // namespace Play
