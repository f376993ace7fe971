/*
 * Signals from TLEManager, StatisticsData and PlayerData drive this HUD frame. Phase and date
 * changes pass through RefreshVisibility, which asks TLEManager::LootActive and ends in Show or
 * Hide, while a currency change goes straight to UpdateCurrencyText. Both paths share the visible
 * flag, which decides whether an amount may count up or is written without counting. The listeners
 * last from OnEnable to OnDisable.
 */
#include "Game/UI/Events/UI_Frame_TLE.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/UI/Widgets/UITimer.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/SceneElements.h"

namespace Game {

REGISTER(UI_Frame_TLE)

void UI_Frame_TLE::OnEnable() {
    // Clearing first keeps one registration per signal even if OnEnable runs twice without an
    // OnDisable between.
    RemoveListeners();
    button->onClick.Add(this, &UI_Frame_TLE::OnButtonPressed);
    TLEManager::onTLEStart.Add(this, &UI_Frame_TLE::OnTLEStart);
    TLEManager::onTLEInitLoot.Add(this, &UI_Frame_TLE::RefreshVisibility);
    TLEManager::onTLEInitShop.Add(this, &UI_Frame_TLE::RefreshVisibility);
    // The gathering's end too, or the frame would stay up with a dead countdown through the shop-only phase.
    TLEManager::onTLEEndLoot.Add(this, &UI_Frame_TLE::RefreshVisibility);
    TLEManager::onTLEEnd.Add(this, &UI_Frame_TLE::Hide);
    TLEManager::onTLEDatesRefreshed.Add(this, &UI_Frame_TLE::RefreshVisibility);
    StatisticsData::onStatisticsDataDeleted.Add(this, &UI_Frame_TLE::Hide);
    PlayerData::onTLECurrencyChanged.Add(this, &UI_Frame_TLE::OnTLECurrencyChanged);
    onTLEFrameVisible.Add(this, &UI_Frame_TLE::ChangeTLEBurstTarget);
    // An initialized manager can be asked at once. Otherwise the frame starts hidden and
    // onInitialized brings the first refresh.
    if (const auto manager = TLEManager::Instance(); manager && manager->Initialized()) {
        RefreshVisibility();
    } else {
        TLEManager::onInitialized.Add(this, &UI_Frame_TLE::RefreshVisibility);
        Hide();
    }
}

void UI_Frame_TLE::OnDisable() {
    RemoveListeners();
}

void UI_Frame_TLE::RemoveListeners() {
    button->onClick.RemoveAll(this);
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEInitLoot.RemoveAll(this);
    TLEManager::onTLEInitShop.RemoveAll(this);
    TLEManager::onTLEEndLoot.RemoveAll(this);
    TLEManager::onTLEEnd.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLEManager::onInitialized.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
    PlayerData::onTLECurrencyChanged.RemoveAll(this);
    onTLEFrameVisible.RemoveAll(this);
}

void UI_Frame_TLE::RefreshVisibility() {
    if (TLEManager::LootActive())
        Show();
    else
        Hide();
}

void UI_Frame_TLE::Show() {
    button->SetInteractable(true);
    Hollowpine::SetInteractable(*canvasGroup, true, 1);
    layoutElement->SetIgnoreLayout(false);
    // Must be set before RefreshValues, since UpdateCurrencyText reads it to choose between the
    // two ways of writing the amount.
    visible = true;
    RefreshValues(true);
    uiTimer->Owner().SetActive(true);
}

void UI_Frame_TLE::Hide() {
    visible = false;
    Hollowpine::SetInteractable(*canvasGroup, false, 0);
    layoutElement->SetIgnoreLayout(true);
    uiTimer->Owner().SetActive(false);
    // A count begun while the frame was up must not go on behind the hidden one.
    counter.Stop();
}

void UI_Frame_TLE::RefreshValues(bool instant) {
    UpdateCurrencyText(instant);
    // Needs a live TLEManager, as the instance is dereferenced unchecked.
    uiTimer->SetTimerEndDate(TLEManager::Instance()->GetTLEParametersData().TLELootEndDate);
}

// The amount comes from PlayerData, not from the signal's argument. If it rises from 120 to 150
// while the frame is visible, OnTLECurrencyChanged passes instant as false and the label counts to
// 150; a hidden frame just takes 150.
void UI_Frame_TLE::UpdateCurrencyText(bool instant) {
    const int target = PlayerData::Instance()->TLECurrency();
    if (visible)
        counter.CountTo(*this, currencyText, target, 1, instant);
    else
        counter.Show(*currencyText, target);
}

// Also before the event's tutorial is done: its welcome may wait for a time travel, and the event's panel opens the
// welcome itself.
void UI_Frame_TLE::OnButtonPressed() {
    onTLEFrameClicked.Raise();
}

// A hidden frame leaves the particles' present target alone.
void UI_Frame_TLE::ChangeTLEBurstTarget() {
    if (visible)
        Hollowpine::SceneElements::SetUIParticlesTarget(currencyFrame);
}

}  // namespace Game
