/*
 * Shows the VIP pack's HUD button while the pack is available, keeps its remaining time current
 * and opens the pack on a press. OnEnable sets the visibility through Show, by the rule in
 * ShouldBeVisible. While the button is visible, Update asks the same rule in each frame, but it
 * can only hide the button and never brings it back.
 */
#include "Game/Shop/Hud/UI_VIPPack_Button.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Shop/VIPPackSystem.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedUI.h"

namespace Game {

REGISTER(UI_VIPPack_Button)

void UI_VIPPack_Button::OnCreate() {
    // Bound once at creation and not in OnEnable, so the click listener outlives a disable.
    m_Button->onClick.RemoveAll(this);
    m_Button->onClick.Add(this, &UI_VIPPack_Button::OnButtonClicked);
}

void UI_VIPPack_Button::OnEnable() {
    FTUE::onFTUEStateChanged.Add(this, &UI_VIPPack_Button::OnFTUEStateChanged);
    VIPPackSystem::onVIPPackAvailabilityChanged.Add(this, &UI_VIPPack_Button::RefreshVIPPackButtonVisibility);
    StatisticsData::onStatisticsDataDeleted.Add(this, &UI_VIPPack_Button::RefreshVIPPackButtonVisibility);
    // Judged afresh, because changes during a disable went unheard.
    Show(ShouldBeVisible());
}

void UI_VIPPack_Button::OnDisable() {
    FTUE::onFTUEStateChanged.RemoveAll(this);
    VIPPackSystem::onVIPPackAvailabilityChanged.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
}

bool UI_VIPPack_Button::ShouldBeVisible() {
    return PlayerData::Instance()->IsFTUECompleted() && VIPPackSystem::Instance()->VIPPackIsAvailable();
}

void UI_VIPPack_Button::Show(bool show) {
    m_Button->SetEnabled(show);
    Hollowpine::SetInteractable(*m_CanvasGroup, show, 0);
    if (m_LayoutElement)
        m_LayoutElement->SetIgnoreLayout(!show);
    // A hidden button leaves both sets of objects as they were; the next showing sets them.
    if (!show)
        return;
    const auto events = TLEManager::Instance();
    // Without a TLEManager there is no event shop, and the normal objects are shown.
    const bool eventShop = events && events->TLEisShopActive();
    for (const auto& object : tleShopObjects)
        object->SetActive(eventShop);
    for (const auto& object : normalObjects)
        object->SetActive(!eventShop);
}

bool UI_VIPPack_Button::IsVisible() const {
    return m_CanvasGroup->alpha > 0.9f;
}

void UI_VIPPack_Button::Update() {
    if (!IsVisible())
        return;
    // The offer ends by the clock, which no event announces: after an absence it may have run out long ago.
    if (!ShouldBeVisible())
        return Show(false);
    RefreshTimerText();
}

void UI_VIPPack_Button::RefreshTimerText() {
    // No text is built for a label that is not on screen.
    if (!m_TimerText->Owner().IsActiveInHierarchy())
        return;
    // The cast drops the fraction: 59.9 seconds show as 59, and the last 0.9 as an empty text.
    const auto seconds = static_cast<int>(VIPPackSystem::Instance()->GetRemainingTime().TotalSeconds());
    const std::string text = seconds <= 0 ? "" : Hollowpine::EnhancedUI::SecondsToLargeTimer(seconds, false);
    m_TimerText->SetText(text);
    if (m_TimerText_Shadow)
        m_TimerText_Shadow->SetText(text);
}

void UI_VIPPack_Button::OnButtonClicked() {
    if (ShouldBeVisible())
        OpenVIPPackPopupIfAvailable();
    else
        Base::Log::Error("VIP Pack Button should not be visible.");
}

void UI_VIPPack_Button::OpenVIPPackPopupIfAvailable() {
    // Asks about the pack alone; the FTUE was already checked by OnButtonClicked.
    if (VIPPackSystem::Instance()->VIPPackIsAvailable())
        VIPPackSystem::Instance()->OpenVIPPackPopup(false);
    else
        Base::Log::Error("VIP Pack not available.");
}

}  // namespace Game
