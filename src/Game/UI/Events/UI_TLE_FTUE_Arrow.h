#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Events/TLE_FTUEevents.h"

namespace Game {

// The arrow that the event's tutorial points with: it shows in its focus states only. Its template is TLEFocusArrow.
class UI_TLE_FTUE_Arrow : public Engine::Behaviour {
public:
    enum class HierarchyLevel { BottomBar, Page, Popup };

    void SetFTUEFocusStates(std::vector<TLE_FTUEState> states);
    bool IsVisible() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(TLE_FTUEState state);
    void RefreshFromTutorial();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> image;
    std::vector<TLE_FTUEState> focusStates;
    HierarchyLevel hierarchyLevel = HierarchyLevel::Page;

    DESCRIBE(UI_TLE_FTUE_Arrow, Engine::Behaviour, animator, image, focusStates, hierarchyLevel, IsVisible)
};

}  // namespace Game
