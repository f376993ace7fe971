/*
 * Records which offers the player owns and runs the time-limited starter pack and the list of seen
 * promotions. Ownership is held twice, as a bool per offer and as a shortcode in
 * purchasedOneTimeOffers, and SetOwned writes both before raising the offer's event. The starter
 * pack's countdown is not stored: it is worked out on demand from a start date, the shown flag and
 * the window length in the design data.
 */
#include "Game/Data/Player/PlayerData.h"

#include "Engine/Time.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Saving/BaseData.h"

namespace Game {
namespace {

using Base::TimeSpan;

template <class T>
bool Holds(const std::vector<T>& list, const T& element) {
    return std::ranges::find(list, element) != list.end();
}

// Keeps the lists free of duplicates, which lets callers add the same element repeatedly. The
// search is linear.
template <class T>
void AddOnce(std::vector<T>& list, const T& element) {
    if (!Holds(list, element))
        list.push_back(element);
}

TimeSpan StarterPackWindow() {
    return TimeSpan::FromHours(DesignData().GetGameParametersData()->nbHoursToBuyTimeLimitedStarterPack);
}

}  // namespace

void PlayerData::AddOneTimePurchase(OfferShortcode shortcode) {
    AddOnce(purchasedOneTimeOffers, shortcode);
}

void PlayerData::SetOneTimePurchase(OfferShortcode shortcode, bool purchased) {
    if (purchased)
        AddOneTimePurchase(shortcode);
    else
        RemoveOneTimePurchase(shortcode);
}

bool PlayerData::OneTimePurchaseItemPurchased(OfferShortcode shortcode) const {
    return Holds(purchasedOneTimeOffers, shortcode);
}

// Matches against the enum's name, so the spelling and case must be exact; text that names no
// owned offer gives false.
bool PlayerData::OneTimePurchaseItemPurchased(std::string_view shortcode) const {
    return std::ranges::any_of(purchasedOneTimeOffers,
                               [&](OfferShortcode owned) { return Base::EnumName(owned) == shortcode; });
}

// Brings the shortcode list up to date with the pack flags. It only adds: a false flag removes
// nothing, and no event is raised. Note the pairing: the time-limited pack owns STARTER_PACK,
// while starterPackPurchased goes with STARTER_PACK_GHOST.
void PlayerData::CheckOneTimePurchases() {
    const std::pair<bool, OfferShortcode> packs[] = {
        {timeLimitedStarterPackPurchased, OfferShortcode::STARTER_PACK},
        {boosterPack01Purchased, OfferShortcode::BOOSTER_PACK_01},
        {boosterPack02Purchased, OfferShortcode::BOOSTER_PACK_02},
        {starterPackPurchased, OfferShortcode::STARTER_PACK_GHOST},
    };
    for (const auto& [owned, shortcode] : packs) {
        if (owned)
            AddOneTimePurchase(shortcode);
    }
}

// The event comes last so that handlers find the flag and the shortcode list in agreement. It is
// raised on every call, even when the value has not changed. Taking owned by value lets
// AnnounceOwnedOffers pass a flag as its own new value.
void PlayerData::SetOwned(bool& flag, bool owned, OfferShortcode shortcode, const Base::Event<bool>& event) {
    flag = owned;
    SetOneTimePurchase(shortcode, owned);
    event.Raise(owned);
}

void PlayerData::SetAdsRemoved(bool owned) {
    SetOwned(adsRemoved, owned, OfferShortcode::REMOVE_ADS, onAdsRemovedSet);
}

void PlayerData::SetTesseractsDoubled(bool owned) {
    SetOwned(tesseractsDoubled, owned, OfferShortcode::TESSERACTS_DOUBLED, onTesseractsDoubledSet);
}

void PlayerData::SetEggSpawnRateDoubled(bool owned) {
    SetOwned(eggSpawnRateDoubled, owned, OfferShortcode::EGGS_SPAWN_DOUBLED, onEggSpawnRateDoubledSet);
}

void PlayerData::SetGoldenGiftBox(bool owned) {
    SetOwned(goldenGiftBox, owned, OfferShortcode::GOLDEN_GIFT_BOX, onGoldenGiftBoxSet);
}

void PlayerData::SetBoosterPack00Purchased(bool owned) {
    SetOwned(starterPackPurchased, owned, OfferShortcode::STARTER_PACK_GHOST, onBoosterPack00PurchasedSet);
}

void PlayerData::SetBoosterPack01Purchased(bool owned) {
    SetOwned(boosterPack01Purchased, owned, OfferShortcode::BOOSTER_PACK_01, onBoosterPack01PurchasedSet);
}

void PlayerData::SetBoosterPack02Purchased(bool owned) {
    SetOwned(boosterPack02Purchased, owned, OfferShortcode::BOOSTER_PACK_02, onBoosterPack02PurchasedSet);
}

void PlayerData::SetTimeLimitedStarterPackPurchased(bool owned) {
    SetOwned(timeLimitedStarterPackPurchased, owned, OfferShortcode::STARTER_PACK,
             onTimeLimitedStarterPackPurchasedSet);
}

// Not the time-limited starter pack, whose event means that it has just been bought.
void PlayerData::AnnounceOwnedOffers() {
    // Setting each flag to its present value raises its event, with false as well as true. It also
    // aligns purchasedOneTimeOffers with the flags, so the shortcode of an offer whose flag is
    // false is taken out of the list.
    SetAdsRemoved(adsRemoved);
    SetTesseractsDoubled(tesseractsDoubled);
    SetEggSpawnRateDoubled(eggSpawnRateDoubled);
    SetGoldenGiftBox(goldenGiftBox);
    SetBoosterPack00Purchased(starterPackPurchased);
    SetBoosterPack01Purchased(boosterPack01Purchased);
    SetBoosterPack02Purchased(boosterPack02Purchased);
}

// Index 0 is starterPackPurchased, the flag that SetBoosterPack00Purchased writes; 1 and 2 are the
// numbered booster packs. Other indices throw.
bool PlayerData::IsBoosterPackPurchased(int boosterPackIndex) const {
    const std::array owned{starterPackPurchased, boosterPack01Purchased, boosterPack02Purchased};
    if (boosterPackIndex < 0 || boosterPackIndex >= std::ssize(owned))
        throw Base::RangeError("Unknown Booster Pack index {}.", boosterPackIndex);
    return owned[boosterPackIndex];
}

void PlayerData::SetAnyIAPPurchased() {
    anyIAPPurchased = true;
    onAnyIAPPurchased.Raise();
}

// The countdown starts only on the change from hidden to shown. Showing the pack again while it is
// shown keeps the old start date, but hiding it first makes the next showing start a full window.
void PlayerData::SetTimeLimitedStarterPackShown(bool shown) {
    if (shown && !timeLimitedStarterPackShown)
        timeLimitedStarterPack_TimerStartDate = Engine::Time::UtcNow();
    timeLimitedStarterPackShown = shown;
}

void PlayerData::ResetTimeLimitedStarterPackTimerStartDate() {
    timeLimitedStarterPack_TimerStartDate = BaseData::dateTimeReset;
    timeLimitedStarterPackShown = false;
}

// Before the pack is shown the whole window remains, whatever the start date holds. Afterwards the
// result stops at zero: with a 24-hour window and 30 hours elapsed, the -6 hours become 0.
TimeSpan PlayerData::GetRemainingTimeToBuyTimeLimitedStarterPack() const {
    if (!timeLimitedStarterPackShown)
        return StarterPackWindow();
    const TimeSpan elapsed = Engine::Time::UtcNow() - timeLimitedStarterPack_TimerStartDate;
    return std::max(StarterPackWindow() - elapsed, TimeSpan::Zero());
}

// Needs at least one deck slot still locked, besides an unbought pack and time left.
bool PlayerData::CanPurchaseTimeLimitedStarterPack() const {
    return GetNbPetSlotsUnlocked() < GetPetDeckNbSlots() && !timeLimitedStarterPackPurchased &&
           GetRemainingTimeToBuyTimeLimitedStarterPack() > TimeSpan::Zero();
}

void PlayerData::AddTimeLimitedStarterPackSeenAtPrestigeTierCount(PrestigeTierCount point) {
    AddOnce(timeLimitedStarterPackSeenAtPrestigeTierCounts, point);
}

// Having seen the pack at a later point covers the earlier ones: an entry for 5 answers true for 3
// and 5, but false for 6.
bool PlayerData::PlayerHasSeenTimeLimitedStarterPackAtPrestigeTierCount(PrestigeTierCount point) const {
    return std::ranges::any_of(timeLimitedStarterPackSeenAtPrestigeTierCounts,
                               [&](PrestigeTierCount seen) { return seen >= point; });
}

// Works back from the wanted end: for 60 seconds and a 24-hour window, the start becomes 23 hours
// 59 minutes ago. This shows only while the pack is marked as shown, since the remaining time
// otherwise ignores the start date.
void PlayerData::Cheat_SetTimeLimitedStarterPackRemainingTime(int64_t remainingSeconds) {
    const Base::DateTime end = Engine::Time::UtcNow().AddSeconds(static_cast<double>(remainingSeconds));
    timeLimitedStarterPack_TimerStartDate = end - StarterPackWindow();
}

bool PlayerData::PlayerHasAlreadySeenShopPromotionOffer(Text offerId) const {
    return Holds(shopPromotionOffersSeen, offerId);
}

void PlayerData::SetShopPromotionOfferSeen(Text offerId) {
    if (offerId.empty())
        Base::Log::Error("Tried to SetShopPromotionOfferSeen with empty string.");
    else if (BaseData::AcceptText("promotion id", offerId))
        AddOnce(shopPromotionOffersSeen, offerId);
}

}  // namespace Game
