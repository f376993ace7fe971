#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"
#include "Engine/Gui/Gui.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Popups/PopupManager.h"
#include "play/driver/Gestures.h"
#include "play/driver/Sight.h"

#include <limits>

namespace Play {
namespace {

Vec2 ReadPoint(Arguments& arguments) {
    const double x = arguments.Number();
    return ScreenPoint(x, arguments.Number());
}

void TapCommand(Driver& driver, Arguments& arguments) {
    const bool isPoint = Base::TryParseDouble(Arguments(arguments).Word()).has_value();
    Tap(driver, isPoint ? ReadPoint(arguments) : Sight().RequireTouchPoint(arguments.Rest()));
}

void Hold(Driver& driver, Arguments& arguments) {
    const Vec2 point = Sight().RequireTouchPoint(arguments.Word());
    Swipe(driver, point, point, arguments.Number());
}

template <Engine::MouseButton button>
void Drag(Driver& driver, Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments);
    const Vec2 to = ReadPoint(arguments);
    Swipe(driver, from, to, arguments.Number(), button);
}

void Type(Driver& driver, Arguments& arguments) {
    if (!Engine::InputField::Focused() && Engine::Gui::FocusedControlName().empty())
        throw Base::Error("No field has the keys.");
    Engine::Input::Feed::Text(arguments.Rest());
    driver.RunFrame();
}

void PressKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto key = Base::TryParseEnum<Engine::Key>(name);
    if (!key)
        throw Base::ArgumentError("There is no key '{}'.", name);
    Engine::Input::Feed::KeyPress(*key);
    driver.RunFrame();
}

void Back(Driver& driver, Arguments&) {
    PressBack(driver);
}

std::string OneLine(const Engine::Label& label) {
    return Base::Replace(label.PlainText(), "\n", " ");
}

void ListScreen(Driver&, Arguments&) {
    const Sight sight;
    for (const auto& label : sight.Labels())
        Print(fmt::format("label {} {}", label->Owner().Path(), OneLine(*label)));
    for (const auto& button : sight.Buttons())
        Print("button " + button->Path());
    // Also those that cannot be seen: one pushed out, or one still waiting for its look.
    const auto popups = Game::PopupManager::Instance();
    for (const auto& popup : popups ? popups->OpenPopups() : std::span<const Engine::Ref<Game::Popup>>()) {
        if (popup)
            Print(fmt::format("popup {}{}", popup->Owner().Path(), popup->IsClosing() ? " closing" : ""));
    }
}

bool IsVisible(Driver&, Arguments& arguments) {
    return Sight().Shows(arguments.Rest());
}

bool IsHidden(Driver& driver, Arguments& arguments) {
    return !IsVisible(driver, arguments);
}

// Whether a tap would reach it: shown, and neither covered nor in a group that lets touches through.
bool IsReachable(Driver&, Arguments& arguments) {
    return Sight().TouchPoint(arguments.Rest()).has_value();
}

bool ShowsText(Driver&, Arguments& arguments) {
    const std::string text = arguments.Rest();
    return std::ranges::any_of(Sight().Labels(),
                               [&](const auto& label) { return Base::Contains(OneLine(*label), text); });
}

Base::Rect ScreenRectOf(const SceneObject& object) {
    const auto rect = object.Get<Engine::RectTransform>();
    if (!rect)
        throw Base::ArgumentError("{} has no rectangle on screen.", object.Path());
    return rect->WorldRect();
}

// overlaps A B: some shown object named A lies, in part at least, over some shown object named B.
bool Overlap(Driver&, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Rest();
    const Sight sight;
    const auto shown = [&](std::string_view name) {
        std::vector<Base::Rect> rects;
        for (const auto& object : Sight::Named(name)) {
            if (sight.Shows(*object))
                rects.push_back(ScreenRectOf(*object));
        }
        return rects;
    };
    const std::vector<Base::Rect> others = shown(second);
    return std::ranges::any_of(shown(first), [&](const Base::Rect& rect) {
        return std::ranges::any_of(others, [&](const Base::Rect& other) { return rect.Overlaps(other); });
    });
}

// points-at ARROW TARGET: some shown arrow named ARROW has its tip on some shown object named TARGET, or no farther
// from it than half the arrow's length, which its bobbing covers. An arrow's tip is the middle of its lower edge,
// however it has been turned.
bool PointsAt(Driver&, Arguments& arguments) {
    const std::string arrowName = arguments.Word();
    const std::string targetName = arguments.Rest();
    const Sight sight;
    std::vector<Base::Rect> targets;
    for (const auto& object : Sight::Named(targetName)) {
        if (sight.Shows(*object))
            targets.push_back(ScreenRectOf(*object));
    }
    for (const auto& object : Sight::Named(arrowName)) {
        const auto arrow = object->Get<Engine::RectTransform>();
        if (!arrow || !sight.Shows(*object))
            continue;
        const auto corners = arrow->WorldCorners();
        const Base::Vec2 tip = (Base::Vec2(corners[0]) + Base::Vec2(corners[3])) * 0.5f;
        const float reach = glm::distance(Base::Vec2(corners[0]), Base::Vec2(corners[1])) * 0.5f;
        for (const Base::Rect& target : targets) {
            const Base::Vec2 nearest = glm::clamp(tip, target.min, target.Max());
            if (glm::distance(tip, nearest) <= reach)
                return true;
        }
    }
    return false;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        if (each == &ancestor)
            return true;
    }
    return false;
}

// Where a label's letters stand on screen, which is often less than its rectangle: the carets before and after each
// letter, put together.
std::optional<Base::Rect> LettersOf(const Engine::Label& label) {
    const size_t length = label.PlainText().size();
    if (length == 0)
        return std::nullopt;
    const SceneObject& owner = label.Owner();
    Base::Vec2 low{std::numeric_limits<float>::max()};
    Base::Vec2 high{std::numeric_limits<float>::lowest()};
    for (size_t offset = 0; offset <= length; ++offset) {
        const Base::Rect caret = label.CaretAt(offset);
        for (const Base::Vec2& corner : {caret.min, caret.Max()}) {
            const Base::Vec2 point(owner.TransformPoint(Base::Vec3(corner, 0)));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return Base::Rect::FromCorners(low, high);
}

// covers-text NAME: some shown object of that name lies over the letters of a shown label outside it.
bool CoversText(Driver&, Arguments& arguments) {
    const std::string name = arguments.Rest();
    const Sight sight;
    const auto labels = sight.Labels();
    for (const auto& object : Sight::Named(name)) {
        if (!sight.Shows(*object))
            continue;
        const Base::Rect cover = ScreenRectOf(*object);
        for (const auto& label : labels) {
            if (IsWithin(label->Owner(), *object))
                continue;
            if (const auto letters = LettersOf(*label); letters && cover.Overlaps(*letters))
                return true;
        }
    }
    return false;
}

// on-screen NAME: some shown object of that name lies wholly on the screen, none of it cut off by an edge.
bool IsOnScreen(Driver&, Arguments& arguments) {
    const std::string name = arguments.Rest();
    const Sight sight;
    const Base::Rect screen{Vec2(0), Engine::Screen::Size()};
    return std::ranges::any_of(Sight::Named(name), [&](const auto& object) {
        if (!sight.Shows(*object))
            return false;
        // Half a pixel for the rounding of what lies right at an edge.
        const Base::Rect rect = ScreenRectOf(*object);
        return glm::all(glm::greaterThanEqual(rect.min, screen.min - 0.5f)) &&
               glm::all(glm::lessThanEqual(rect.Max(), screen.Max() + 0.5f));
    });
}

// Where an object lies, how large, and how opaque: what a slide, a rise, a growth or a fade changes.
struct Pose {
    std::string path;
    Base::Rect rect;
    float alpha = 1;

    bool operator==(const Pose&) const = default;
};

float OpacityOf(const SceneObject& object) {
    const auto graphic = object.Get<Engine::Graphic>();
    return (graphic && graphic->IsEnabled() ? graphic->Alpha() : 1) * Engine::CanvasGroup::AlphaOf(object);
}

std::vector<Pose> PosesOf(std::string_view name) {
    const Sight sight;
    std::vector<Pose> poses;
    for (const auto& object : Sight::Named(name)) {
        if (sight.Shows(*object))
            poses.push_back({object->Path(), ScreenRectOf(*object), OpacityOf(*object)});
    }
    return poses;
}

// still NAME: some object of that name is shown, and every shown one lies as it lay a frame before, at the same size
// and opacity. It runs that frame. What moves inside the object (a pulsing badge, a ticking timer) does not count, so a
// page with a lively corner still comes to rest.
bool IsStill(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest();
    const std::vector<Pose> before = PosesOf(name);
    driver.RunFrame();
    return !before.empty() && PosesOf(name) == before;
}

AT_STARTUP(AddCommand("tap", TapCommand));
AT_STARTUP(AddCommand("hold", Hold));
AT_STARTUP(AddCommand("swipe", Drag<Engine::MouseButton::Left>));
AT_STARTUP(AddCommand("right-drag", Drag<Engine::MouseButton::Right>));
AT_STARTUP(AddCommand("type", Type));
AT_STARTUP(AddCommand("key", PressKey));
AT_STARTUP(AddCommand("back", Back));
AT_STARTUP(AddCommand("screen", ListScreen));
AT_STARTUP(AddCondition("visible", IsVisible));
AT_STARTUP(AddCondition("hidden", IsHidden));
AT_STARTUP(AddCondition("text", ShowsText));
AT_STARTUP(AddCondition("reachable", IsReachable));
AT_STARTUP(AddCondition("overlaps", Overlap));
AT_STARTUP(AddCondition("points-at", PointsAt));
AT_STARTUP(AddCondition("covers-text", CoversText));
AT_STARTUP(AddCondition("on-screen", IsOnScreen));
AT_STARTUP(AddCondition("still", IsStill));

}  // namespace
}  // namespace Play
