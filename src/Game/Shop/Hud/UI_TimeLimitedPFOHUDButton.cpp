/*
 * Shows, fills and opens the pet-family offer from the HUD. The game events heard since OnEnable
 * lead to RefreshDisplayButton, which sets the visibility and then the art, eggs and timer from
 * the first active promotion. A press and the automatic opening meet in ShowPopup, which chooses
 * the popup by whether the family still has locked pets. A tier change also tries the automatic
 * opening, whose conditions are gathered in ShouldAutomaticallyShowPopup. Whether the button is
 * displayed is read back from the canvas group's alpha, not from a field.
 */
#include "Game/Shop/Hud/UI_TimeLimitedPFOHUDButton.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/Backend/BackendEventsService.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_PFO_LevelUpAll.h"
#include "Game/Popups/Shop/Popup_PFO_UnlockAll.h"
#include "Game/Shop/FamilyOffer/PetFamilyOffer.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/TimeLimitedOffers.h"
#include "Game/UI/Pets/PetFrameAtlasSprites.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Widgets/UITimer.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"

namespace Game {

namespace {

// The slot that opens the offer by itself.
constexpr int kAutomaticPopupPriority = 6;

}  // namespace

REGISTER(UI_TimeLimitedPFOHUDButton)

const GameParametersData& UI_TimeLimitedPFOHUDButton::gameParametersData() {
    return *DesignData().GetGameParametersData();
}

void UI_TimeLimitedPFOHUDButton::OnEnable() {
    // Removed before being added, so that enabling again cannot leave a listener registered twice
    // and refresh the button twice for one event.
    RemoveListeners();
    FTUE::onFTUEStateChanged.Add(this, [this](FTUEState) { RefreshDisplayButton(); });
    WorldData::onTierCountChanged.Add(this, &UI_TimeLimitedPFOHUDButton::OnTierCountChanged);
    GameManager::onGameLoaded.Add(this, &UI_TimeLimitedPFOHUDButton::RefreshDisplayButton);
    PetData::onPetLevelChanged.Add(this, [this](PetData&) { RefreshDisplayButton(); });
    Backend::BackendEventsService::onEventsUpdated.Add(this, &UI_TimeLimitedPFOHUDButton::OnEventsUpdated);
    m_Button->onClick.RemoveAll(this);
    m_Button->onClick.Add(this, &UI_TimeLimitedPFOHUDButton::OnButtonClicked);
    // Starts hidden: enabling does not judge the offer, and the button waits for one of the events
    // above to refresh it.
    DisplayButton(false);
}

void UI_TimeLimitedPFOHUDButton::OnDisable() {
    RemoveListeners();
}

// The click listener is not removed here. It outlives a disable, and OnEnable replaces it.
void UI_TimeLimitedPFOHUDButton::RemoveListeners() {
    FTUE::onFTUEStateChanged.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    GameManager::onGameLoaded.RemoveAll(this);
    PetData::onPetLevelChanged.RemoveAll(this);
    Backend::BackendEventsService::onEventsUpdated.RemoveAll(this);
}

void UI_TimeLimitedPFOHUDButton::DisplayButton(bool display) {
    Hollowpine::SetInteractable(*m_CanvasGroup, display, 0);
    if (m_LayoutElement)
        m_LayoutElement->SetIgnoreLayout(!display);
}

bool UI_TimeLimitedPFOHUDButton::ButtonIsDisplayed() const {
    // Strictly above 0.9, so a button at an alpha of 0.5 counts as hidden.
    return m_CanvasGroup->Alpha() > 0.9f;
}

bool UI_TimeLimitedPFOHUDButton::ShouldDisplayButton() {
    return PlayerData::Instance()->IsFTUECompleted() && OfferIsAvailable();
}

bool UI_TimeLimitedPFOHUDButton::OfferIsAvailable() {
    return PetFamilyOffer::IsAvailable();
}

bool UI_TimeLimitedPFOHUDButton::PopupHasBeenShown() {
    return PlayerData::Instance()->FamilyPromotionShown();
}

// The visibility is set before the promotion is looked up, so the button is hidden even when there
// is none; its art, eggs and timer then keep their last content. With a promotion they are filled
// in even while the button stays hidden.
void UI_TimeLimitedPFOHUDButton::RefreshDisplayButton() {
    DisplayButton(ShouldDisplayButton());
    const auto promotion = Shop::Instance()->GetFirstActiveFamilyPromotion();
    if (!promotion)
        return;
    const PetDatas family = PetsList::Instance()->GetPetsFromCategory(promotion->PetFamily());
    m_petArtImage->Owner().SetActive(true);
    // All eggs go off first, so that a smaller family leaves none of the previous one behind: with
    // five images and three pets, the last two stay off.
    for (const auto& image : m_eggsImages)
        image->Owner().SetActive(false);
    // A family without a legendary keeps the art it had.
    const auto legendary = std::ranges::find(family, PetRarity::Legendary, &PetData::GetRarity);
    if (legendary != family.end())
        m_petArtImage->SetSprite(m_petAtlas->GetPetArt((*legendary)->ID()));
    for (size_t i = 0; i < family.size(); ++i) {
        // With five images and seven pets, the first five are shown. Leaving the loop here logs
        // the error once and not for each pet left over, and the timer below is still set.
        if (i >= m_eggsImages.size()) {
            Base::Log::Error("The pet-family button has {} egg images for a family of {}; the rest is left out.",
                             m_eggsImages.size(), family.size());
            break;
        }
        m_eggsImages[i]->Owner().SetActive(true);
        m_eggsImages[i]->SetSprite(m_petAtlas->GetEggIcon(family[i]->ID()));
    }
    m_UITimer->SetTimerEndDate(promotion->EndTime());
}

bool UI_TimeLimitedPFOHUDButton::ShouldAutomaticallyShowPopup() {
    const GameParametersData& parameters = gameParametersData();
    // Both thresholds are inclusive: a required tier of 10 is met at tier 10. The statistics and
    // the tier are asked only once the offer is known to be available.
    return !PopupHasBeenShown() && PlayerData::Instance()->IsFTUECompleted() && OfferIsAvailable() &&
           StatisticsData::Instance()->TimeTravelsPerformed() >= parameters.pfoPackPrestigeRequired &&
           WorldData::Instance()->TierCount() >= parameters.pfoPackTierRequired;
}

// The rule is not tried again when the slot is served; the button owns the slot's callback through a Ref.
void UI_TimeLimitedPFOHUDButton::ShowPopupForTheFirstTime() {
    if (!ShouldAutomaticallyShowPopup())
        return;
    PopupManager::Instance()->ScheduleOpeningSlot(kAutomaticPopupPriority,
                                                  [self = Engine::Ref<UI_TimeLimitedPFOHUDButton>(this)] {
                                                      // ShowPopup is static, so the offer opens even if
                                                      // the button is gone by then; only the unsubscribing
                                                      // needs it alive.
                                                      ShowPopup(false);
                                                      if (self)
                                                          WorldData::onTierCountChanged.RemoveAll(self.Get());
                                                  });
}

void UI_TimeLimitedPFOHUDButton::OnTierCountChanged(WorldData&) {
    RefreshDisplayButton();
    if (ShouldAutomaticallyShowPopup())
        ShowPopupForTheFirstTime();
}

void UI_TimeLimitedPFOHUDButton::OnPopupClosed(Popup& popup) {
    if (popup.GetPopupTypeEnum() == PopupTypeEnum::Popup_Metagoal && ShouldAutomaticallyShowPopup())
        ShowPopupForTheFirstTime();
}

// By then the shop has rebuilt its offers from the same delivery.
void UI_TimeLimitedPFOHUDButton::OnEventsUpdated() {
    Hollowpine::StopAndStartCoroutine(this, refreshNextFrame, RefreshNextFrame());
}

Engine::Routine UI_TimeLimitedPFOHUDButton::RefreshNextFrame() {
    // Waiting a frame makes the refresh independent of the order in which the listeners of the
    // update are called.
    co_await NextFrame();
    RefreshDisplayButton();
}

void UI_TimeLimitedPFOHUDButton::ShowPopup(bool fromButton) {
    // Looked up again, because a scheduled slot may be served after the promotion has ended; then
    // nothing opens.
    const auto promotion = Shop::Instance()->GetFirstActiveFamilyPromotion();
    if (!promotion)
        return;
    PetDatas locked = PetsList::Instance()->GetLockedPetsFromCategory(promotion->PetFamily());
    if (locked.empty()) {
        PopupManager::Instance()->OpenPopup<Popup_PFO_LevelUpAll>().Init(promotion);
        return;
    }
    // Priced in a statement of its own, before the list is moved. Inside the Init call the order
    // of the arguments is not fixed, and the list could already be empty.
    const int price = promotion->CalculatePrice(locked);
    PopupManager::Instance()->OpenPopup<Popup_PFO_UnlockAll>().Init(std::move(locked), price, fromButton);
}

void UI_TimeLimitedPFOHUDButton::OnButtonClicked() {
    // Asked again at the press, since the offer can end without any of the events that refresh the
    // button.
    if (OfferIsAvailable())
        ShowPopup(true);
}

}  // namespace Game
