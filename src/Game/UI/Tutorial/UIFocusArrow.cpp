/*
 * Switches a pointing arrow on or off to suit the tutorial's step. Loading, deleted data, step
 * changes and closing popups can each lead to SetVisibility, which alone touches the animator and
 * image and lets a forced value win. Arrows of the bottom bar also hide when pages or popups open,
 * and return once these are gone.
 */
#include "Game/UI/Tutorial/UIFocusArrow.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Tutorial/FTUE.h"

namespace Game {

REGISTER(UIFocusArrow)

void UIFocusArrow::OnEnable() {
    GameManager::onGameLoaded.Add(this, &UIFocusArrow::AutoRefreshVisibility);
    PlayerData::onPlayerDataDeleted.Add(this, &UIFocusArrow::AutoRefreshVisibility);
    FTUE::onFTUEStateChanged.Add(this, &UIFocusArrow::SetVisibilityFromFTUEState);
    Popup::onPopupClosing.Add(this, &UIFocusArrow::OnPopupClosing);
    // StepAside goes through SetVisibility as well, so an arrow forced to show stays up even when
    // a page or popup opens.
    if (hierarchyLevel == HierarchyLevel::BottomBar) {
        PagesPanel::onShowPages.Add(this, &UIFocusArrow::StepAside);
        PagesPanel::onHidePages.Add(this, &UIFocusArrow::AutoRefreshVisibility);
        Popup::onPopupOpening.Add(this, &UIFocusArrow::StepAside);
    }
    // Events that came while the arrow was disabled were not heard, so the current step is read
    // afresh.
    AutoRefreshVisibility();
}

void UIFocusArrow::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    Popup::onPopupClosing.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    Popup::onPopupOpening.RemoveAll(this);
}

void UIFocusArrow::OnPopupClosing() {
    // A bar arrow stays hidden if a popup closes over open pages; onHidePages brings it back
    // later. A page arrow waits for the last popup to go. A Popup arrow matches neither case and
    // is left as it is.
    if ((hierarchyLevel == HierarchyLevel::BottomBar && !PagesPanel::PagesVisible()) ||
        (hierarchyLevel == HierarchyLevel::Page && !PopupManager::Instance()->AnyPopupVisible()))
        AutoRefreshVisibility();
}

bool UIFocusArrow::Focuses(FTUEState state) const {
    return std::ranges::count(focusStates, state) > 0;
}

bool UIFocusArrow::ShouldBeVisible() const {
    return m_ForcedVisibilityEnabled ? m_ForcedVisibility : Focuses(PlayerData::Instance()->CurrentFTUEState());
}

bool UIFocusArrow::IsVisible() const {
    return animator->IsEnabled();
}

bool UIFocusArrow::AnyOtherShown(const UIFocusArrow& arrow) {
    bool shown = false;
    Engine::Scene::ForEach<UIFocusArrow>([&](const UIFocusArrow& other) {
        // One switched off with its holder keeps its last look, but is out of sight.
        shown = shown || (&other != &arrow && other.hierarchyLevel != HierarchyLevel::Page && other.IsVisible() &&
                          other.Owner().IsActiveInHierarchy());
    });
    return shown;
}

void UIFocusArrow::SetVisibility(bool visibility) {
    if (m_ForcedVisibilityEnabled)
        visibility = m_ForcedVisibility;
    // Must be worked out before the animator is switched, because IsVisible reads the animator. It
    // keeps repeated calls with true from restarting the bobbing.
    const bool appears = visibility && !IsVisible();
    animator->SetEnabled(visibility);
    image->SetEnabled(visibility);
    if (appears)
        animator->Play("Idle");
}

void UIFocusArrow::SetVisibilityFromFTUEState(FTUEState state) {
    SetVisibility(Focuses(state));
}

void UIFocusArrow::SetFTUEFocusStates(std::vector<FTUEState> states) {
    focusStates = std::move(states);
    AutoRefreshVisibility();
}

void UIFocusArrow::EnableForcedVisibility(bool visibility) {
    m_ForcedVisibility = visibility;
    m_ForcedVisibilityEnabled = true;
    AutoRefreshVisibility();
}

// The old m_ForcedVisibility value remains but is no longer read, so the focus states decide
// again.
void UIFocusArrow::DisableForcedVisibility() {
    m_ForcedVisibilityEnabled = false;
    AutoRefreshVisibility();
}

}  // namespace Game
