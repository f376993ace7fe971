/*
 * Runs the countdown that leads to the custom eggs offer. Listeners mostly just set flags or
 * refresh the relevant pet, and UpdateSystem acts on the flags each tick. While idle it tests the
 * trigger conditions once per displayed world; while active it counts up, starts over on boosts
 * and power-ups, and at the end waits for a qualifying pet. It then stops itself and asks
 * PopupManager for a slot, whose callback opens the popup. The display is recorded when that popup
 * closes.
 */
#include "Game/Shop/CustomEggs/CustomEggPromoPackTimer.h"

#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_CustomEggsPromoPack.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/Shop/CustomEggs/CustomEggsPack.h"
#include "Game/Shop/Shop.h"
#include "Game/World/WorldManager.h"

namespace Game {

REGISTER(CustomEggPromoPackTimer)

namespace {

double SecondsSince(Base::DateTime then) {
    return (TimeData::GetDateTimeNow() - then).TotalSeconds();
}

}  // namespace

void CustomEggPromoPackTimer::Initialize() {
    _gameParametersData = DesignData().GetGameParametersData().Get();
    // The parameters must be set before the refresh at the end of this method, since
    // RefreshRelevantPetData does nothing without them.
    const GameParametersData& parameters = *_gameParametersData;
    minNeededEggAmount = parameters.customEggPromoPackMinNeededEggAmount;
    minNeededEggPercentage = parameters.customEggPromoPackMinNeededEggPercentage;
    timerDuration = static_cast<float>(parameters.customEggPromoPackTimerDuration);
    minSessionTime = parameters.customEggPromoPackMinSessionTime;
    lastDisplayMinTime = parameters.customEggPromoPackLastDisplayMinTime;
    minTimeTravels = parameters.customEggPromoPackMinTimeTravels;
    lastIAPBoughtMinTime = parameters.customEggPromoPackLastIAPBoughtMinTime;

    // Clearing first keeps a second Initialize from registering every listener twice.
    RemoveListeners();
    // With no packs passed, CustomEggsPack::Discount falls back to its minimum.
    Shop::onAnyPurchase.Add(this, [] { PlayerData::Instance()->SetCustomEggsPackPassed(0); });
    TempBoostsManager::onTempBoostDurationExtended.Add(this, [this](BoostType) { tempBoostUsed = true; });
    PowerUpsManager::onPowerUpStart.Add(this, [this](PowerUp&) { powerUpUsed = true; });
    PetData::onPetAddedToDeck.Add(this, [this](PetData&, int) { RefreshEquippedPetsList(); });
    PetData::onPetRemovedFromDeck.Add(this, [this](PetData&, int) { RefreshEquippedPetsList(); });
    PetData::onEggCountChanged.Add(this, [this](PetData&) { RefreshRelevantPetData(); });
    WorldManager::onWorldDisplayed.Add(this, [this](WorldManager&) { shouldCheckTrigger = true; });

    // A power-up already running has raised its start event before this listener existed, so it is
    // asked for directly.
    powerUpUsed = PowerUpsManager::Instance()->AnyPowerUpRunning();
    RefreshEquippedPetsList();
}

void CustomEggPromoPackTimer::OnDestroy() {
    RemoveListeners();
    // Removed separately because RequestPopup adds this listener, and RemoveListeners leaves it
    // alone.
    Popup::onPopupClosed.RemoveAll(this);
}

void CustomEggPromoPackTimer::RemoveListeners() {
    Shop::onAnyPurchase.RemoveAll(this);
    TempBoostsManager::onTempBoostDurationExtended.RemoveAll(this);
    PowerUpsManager::onPowerUpStart.RemoveAll(this);
    PetData::onPetAddedToDeck.RemoveAll(this);
    PetData::onPetRemovedFromDeck.RemoveAll(this);
    PetData::onEggCountChanged.RemoveAll(this);
    WorldManager::onWorldDisplayed.RemoveAll(this);
}

void CustomEggPromoPackTimer::RefreshEquippedPetsList() {
    equippedPets = PetsList::Instance()->GetEquippedPets();
    RefreshRelevantPetData();
}

void CustomEggPromoPackTimer::RefreshRelevantPetData() {
    if (_gameParametersData)
        relevantPetData = CustomEggsPack::RelevantPet(*_gameParametersData, equippedPets);
}

// A failed check disarms until the next world.
void CustomEggPromoPackTimer::UpdateSystem(float deltaTime) {
    if (!timerIsActive) {
        // The exchange clears the flag before the conditions are tested, so they run once per
        // displayed world and not on each tick.
        if (std::exchange(shouldCheckTrigger, false) && CheckTimerTrigger())
            TriggerTimer();
        return;
    }
    // An extended boost resets the countdown once, but powerUpUsed stays set and resets it on each
    // tick until no power-up is running. The full duration is therefore counted from the end of
    // the last power-up.
    if (std::exchange(tempBoostUsed, false)) {
        ResetTimer();
    } else if (powerUpUsed) {
        if (PowerUpsManager::Instance()->AnyPowerUpRunning())
            ResetTimer();
        else
            powerUpUsed = false;
    }
    // Separates the tick on which the countdown runs out from later ticks spent waiting, so the
    // pet is refreshed here once and not on each tick.
    bool advanced = false;
    // A finished timer keeps its value above the duration, so the test below goes on passing until
    // the offer is made or a boost or power-up resets it.
    if (!timerIsDone) {
        timer += deltaTime;
        advanced = true;
    }
    if (timer > timerDuration) {
        if (advanced) {
            timerIsDone = true;
            RefreshRelevantPetData();
        }
        // A done timer waits for a pet to qualify, which the deck and egg listeners keep up to date.
        if (RelevantPetFound())
            ShowOffer();
    }
}

bool CustomEggPromoPackTimer::CheckTimerTrigger() const {
    return CheckIsOnMainScreen() && CheckPlayersPrestiges() && CheckLastDisplayTime() && CheckLastIAPBoughtTime() &&
           CheckCurrentSessionPlayTime();
}

bool CustomEggPromoPackTimer::CheckIsOnMainScreen() const {
    return GameManager::IsOnMainScreen();
}

bool CustomEggPromoPackTimer::CheckPlayersPrestiges() const {
    // Reaching the minimum exactly is enough here, while the three time checks need strictly more:
    // with a minimum of 1800 seconds, 1800 fails and 1801 passes.
    return StatisticsData::Instance()->TimeTravelsPerformed() >= minTimeTravels;
}

bool CustomEggPromoPackTimer::CheckLastDisplayTime() const {
    return SecondsSince(TimeData::Instance()->LastCustomEggPromoPackDisplayTime()) > lastDisplayMinTime;
}

bool CustomEggPromoPackTimer::CheckLastIAPBoughtTime() const {
    return SecondsSince(TimeData::Instance()->LastPurchaseTime()) > lastIAPBoughtMinTime;
}

bool CustomEggPromoPackTimer::CheckCurrentSessionPlayTime() const {
    return GameManager::Instance()->SessionTime() > minSessionTime;
}

void CustomEggPromoPackTimer::TriggerTimer() {
    timer = 0;
    timerIsActive = true;
    timerIsDone = false;
}

void CustomEggPromoPackTimer::ResetTimer() {
    // timerIsActive stays true, so counting resumes at once without the trigger conditions being
    // tested again.
    timer = 0;
    timerIsDone = false;
}

void CustomEggPromoPackTimer::StopTimer() {
    timerIsActive = false;
    timerIsDone = false;
    // Dropping a pending check means another offer needs a world displayed after this point.
    shouldCheckTrigger = false;
}

void CustomEggPromoPackTimer::ShowOffer() {
    // Stopping before the request keeps the following ticks from asking for further slots.
    StopTimer();
    RequestPopup();
}

// The pet is the one relevant when the slot is served; the popup itself gives up when it needs no eggs by then.
void CustomEggPromoPackTimer::RequestPopup() {
    // The callback may run later, so it holds a reference that it tests and looks at the relevant
    // pet again. If either is gone no popup opens, and the stopped timer waits for another world.
    PopupManager::Instance()->ScheduleOpeningSlot(0, [self = Base::Ref<CustomEggPromoPackTimer>(this)] {
        if (!self || !self->relevantPetData)
            return;
        auto& popup = PopupManager::Instance()->OpenPopup<Popup_CustomEggsPromoPack>();
        popup.Initialize(*self->_gameParametersData, self->relevantPetData);
        // Removing before adding leaves a single close listener, however many times the popup has
        // been opened.
        Popup::onPopupClosed.RemoveAll(self.Get());
        Popup::onPopupClosed.Add(self.Get(), &CustomEggPromoPackTimer::OnPopupClosed);
        onOfferTrigger.Raise();
    });
}

void CustomEggPromoPackTimer::OnPopupClosed(Popup& popup) {
    // The event covers popups of other types too; those return here and leave the listener in
    // place for the right one.
    if (popup.GetPopupTypeEnum() != PopupTypeEnum::Popup_CustomEggsPromoPack)
        return;
    TimeData::Instance()->CustomEggsPromoPackDisplayed();
    timer = 0;
    Popup::onPopupClosed.RemoveAll(this);
}

}  // namespace Game
