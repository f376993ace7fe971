/*
 * Decides whether the quiz button shows and whether its dot is lit. Nearly every event of the
 * time-limited event leads to the same check, which asks the manager afresh instead of trusting
 * what the event carried, so their order does not matter. The dot is worked out from the player's
 * answers when the button is shown, when the quiz closes and one frame after a new connection day.
 */
#include "Game/UI/Hud/Button_Quiz.h"

#include "Engine/UI/Controls/Button.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/UI/Tutorial/UIArrowFrame.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

namespace {

// Compared with the phase number kept in the player data, so the two have to agree.
constexpr int kLootPhase = 2;
constexpr size_t kQuestionsPerDay = 2;

}  // namespace

REGISTER(Button_Quiz)

void Button_Quiz::OnCreate() {
    m_Button->onClick.Add(this, &Button_Quiz::Click);
    m_WarningAnchor->SetActive(false);
    m_ArrowFrame->Owner().SetActive(false);
    // Hidden from the start, until a check finds the conditions met.
    Hide();
}

void Button_Quiz::OnEnable() {
    GameManager::onGameLoaded.Add(this, &Button_Quiz::RefreshVisibilityFromEvent);
    TLEManager::onTLEStart.Add(this, &Button_Quiz::OnTLEStart);
    TLEManager::onTLEInitLoot.Add(this, &Button_Quiz::RefreshVisibilityFromEvent);
    TLEManager::onTLEInitShop.Add(this, &Button_Quiz::RefreshVisibilityFromEvent);
    TLEManager::onTLEEnd.Add(this, &Button_Quiz::RefreshVisibilityFromEvent);
    TLEManager::onTLEDatesRefreshed.Add(this, &Button_Quiz::RefreshVisibilityFromEvent);
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &Button_Quiz::OnTLE_FTUEStateChanged);
    GameManager::onNewConnectionDay.Add(this, &Button_Quiz::OnNewConnectionDay);
    Popup::onPopupClosed.Add(this, &Button_Quiz::OnPopupClosed);
    PlayerData::onPlayerDataDeleted.Add(this, &Button_Quiz::Hide);
}

void Button_Quiz::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEInitLoot.RemoveAll(this);
    TLEManager::onTLEInitShop.RemoveAll(this);
    TLEManager::onTLEEnd.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
    GameManager::onNewConnectionDay.RemoveAll(this);
    Popup::onPopupClosed.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
}

void Button_Quiz::Click() {
    PopupManager::Instance()->OpenPopup(PopupTypeEnum::Popup_Quiz);
}

void Button_Quiz::Hide() {
    Hollowpine::Deactivate(*m_CanvasGroup, 0);
}

void Button_Quiz::RefreshVisibilityFromEvent() {
    const auto events = TLEManager::Instance();
    // Without a manager, no event counts as running and the button hides.
    RefreshVisibility(events && events->TLEisLootOrShopActive());
}

void Button_Quiz::RefreshVisibility(bool isLootOrShopActive) {
    // The phase is the one in which the player finished the event tutorial, not the current one:
    // whoever finished it in another phase gets no button for as long as that value stands, even
    // while loot or shop is active.
    const bool visible = isLootOrShopActive && PlayerData::Instance()->TlePhaseWhenTleFtueWasCompleted() == kLootPhase;
    Hollowpine::SetInteractable(*m_CanvasGroup, visible, 0);
    if (visible)
        RefreshDot();
}

void Button_Quiz::OnPopupClosed(Popup& popup) {
    // Other popups cannot have changed the answers, so only the quiz's own closing matters.
    if (popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_Quiz)
        RefreshDot();
}

void Button_Quiz::RefreshDot() {
    const PlayerData& player = *PlayerData::Instance();
    std::span<const int> questions = player.GetActiveQuestionsIndexes();
    // Taking more elements than the span holds is undefined, hence the minimum: five active
    // questions give 2, a single one gives 1.
    questions = questions.first(std::min(questions.size(), kQuestionsPerDay));
    // One unanswered question is enough to light the dot; with no active questions any_of is false
    // and the dot goes out.
    m_WarningAnchor->SetActive(
        std::ranges::any_of(questions, [&](int index) { return !player.HasAnsweredQuizQuestion(index); }));
}

// By then the new day's questions are in place.
Engine::Routine Button_Quiz::RefreshDotNextFrame() {
    co_await NextFrame();
    RefreshDot();
}

}  // namespace Game
