#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Player/FTUEState.h"

namespace Game {

// The arrow that bobs over what the tutorial wants pressed: in its focus states, or while it is forced to.
// Its template is FocusArrow.
class UIFocusArrow : public Engine::Behaviour {
public:
    // Only an arrow of the lowest level, on the bar or the HUD, steps aside for pages and popups.
    enum class HierarchyLevel { BottomBar, Page, Popup };

    bool ShouldBeVisible() const;
    bool IsVisible() const;
    // The tutorial points at one thing at a time: whether an arrow other than `arrow` is up on the main screen or
    // over it. Those of the pages are left out, as they are out of sight while the main screen shows.
    static bool AnyOtherShown(const UIFocusArrow& arrow);
    // A forced value wins over `visibility`.
    void SetVisibility(bool visibility);
    void SetVisibilityFromFTUEState(FTUEState state);
    void AutoRefreshVisibility() { SetVisibility(ShouldBeVisible()); }
    void SetFTUEFocusStates(std::vector<FTUEState> states);

    void EnableForcedVisibility(bool visibility);
    void DisableForcedVisibility();
    bool ForcedVisibilityIsEnabled() const { return m_ForcedVisibilityEnabled; }
    bool GetForcedVisibility() const { return m_ForcedVisibility; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void StepAside() { SetVisibility(false); }
    void OnPopupClosing();
    bool Focuses(FTUEState state) const;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> image;
    std::vector<FTUEState> focusStates;
    HierarchyLevel hierarchyLevel = HierarchyLevel::BottomBar;
    bool m_ForcedVisibilityEnabled = false;
    bool m_ForcedVisibility = false;

    DESCRIBE(UIFocusArrow, Engine::Behaviour, animator, image, focusStates, hierarchyLevel)
};

}  // namespace Game
