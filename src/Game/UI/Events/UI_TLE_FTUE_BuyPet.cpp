/*
 * Runs the tutorial's purchase step. The BUY_PET state opens the panel and starts Follow, which
 * keeps the arrow and the button on the next locked pet's card; a press is handed to that card,
 * and then the tutorial is told. Any other state closes the panel, which also ends Follow's loop.
 */
#include "Game/UI/Events/UI_TLE_FTUE_BuyPet.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Game/Events/TLE_FTUE.h"
#include "Game/UI/Events/UITLEPetCard.h"
#include "Game/UI/Events/UI_TLE_PetsUnlockList.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(UI_TLE_FTUE_BuyPet)

namespace {

// Empty both when the scene has no list and when the list has no locked pet; the callers treat the
// two alike.
Engine::Ref<UITLEPetCard> NextCardToUnlock() {
    const auto list = Engine::Scene::FindFirst<UI_TLE_PetsUnlockList>();
    return list ? list->GetNextToUnlockCard() : Engine::Ref<UITLEPetCard>();
}

}  // namespace

void UI_TLE_FTUE_BuyPet::OnCreate() {
    m_BuyPetButton->onClick.RemoveAll(this);
    m_BuyPetButton->onClick.Add(this, &UI_TLE_FTUE_BuyPet::OnBuyPetButtonClicked);
    m_PanelParent->SetActive(false);
}

void UI_TLE_FTUE_BuyPet::OnEnable() {
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &UI_TLE_FTUE_BuyPet::OnStateChanged);
}

void UI_TLE_FTUE_BuyPet::OnDisable() {
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
}

void UI_TLE_FTUE_BuyPet::OnStateChanged(TLE_FTUEState state) {
    DisplayPanel(state == TLE_FTUEState::BUY_PET);
}

void UI_TLE_FTUE_BuyPet::DisplayPanel(bool display) {
    m_PanelParent->SetActive(display);
    // Replaces a follower left from an earlier display, so that two never move the same button.
    if (display)
        Hollowpine::StopAndStartCoroutine(this, following, Follow());
}

bool UI_TLE_FTUE_BuyPet::PanelIsDisplayed() const {
    return m_PanelParent->IsActive();
}

// With no pet left to unlock there is nothing to teach.
Engine::Routine UI_TLE_FTUE_BuyPet::Follow() {
    const auto card = NextCardToUnlock();
    if (!card) {
        // The wait keeps the tutorial from being moved on inside the very state signal that opened
        // the panel.
        co_await NextFrame();
        TLEPetPurchased();
        co_return;
    }
    // The card is chosen once, but its position is read every frame, so the arrow and the button
    // stay on it while the list scrolls.
    while (m_PanelParent->IsActive() && card) {
        const Base::Vec3 position = card->Owner().Position();
        m_Arrow->SetPosition(position);
        m_BuyPetButton->Owner().SetPosition(position);
        co_await NextFrame();
    }
}

void UI_TLE_FTUE_BuyPet::OnBuyPetButtonClicked() {
    const auto tutorial = TLE_FTUE::Instance();
    // A press that comes after the panel closed or the state moved on must not buy anything.
    if (!m_PanelParent->IsActive() || !tutorial || tutorial->CurrentState() != TLE_FTUEState::BUY_PET)
        return;
    const auto card = NextCardToUnlock();
    if (!card)
        return;
    card->OnPurchaseButtonClicked();
    TLEPetPurchased();
}

void UI_TLE_FTUE_BuyPet::TLEPetPurchased() {
    if (const auto tutorial = TLE_FTUE::Instance())
        tutorial->OnTLEPetPurchased();
}

}  // namespace Game
