#pragma once

#include "Base/Event.h"
#include "Game/Data/Design/PrestigeTierCount.h"
#include "Game/Data/Player/FTUEState.h"
#include "Game/Data/Player/QuizPlayerData.h"
#include "Game/Data/Saving/IBaseData.h"
#include "Game/Data/Saving/SaveRecords.h"
#include "Game/Pets/PetDeck.h"
#include "Game/Pets/PetTypes.h"
#include "Game/PowerUps/BoostType.h"
#include "Game/PowerUps/PowerUpSavableData.h"
#include "Game/Shop/OfferTypes.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

struct Mail;
class MetaReward;
class PlayerStat;
class QuizDataScriptable;
class RuneStat;
struct DailyConnectionRewardData;
struct GameParametersData;
struct MailRawStruct;
struct MetagoalRewardData;
struct QuizData;
struct SavedKey;

// The player's profile: all that they own, have bought and have seen. Its operations change memory only, so whoever
// makes a purchase or a claim calls SaveData afterwards. Each topic below has a source file, PlayerData.Topic.cpp.
class PlayerData : public Hollowpine::SingletonScriptableObject<PlayerData>, public IBaseData {
    using BigInteger = Base::BigInteger;
    using Text = const std::string&;

    // ---- Saving; the file's keys are the table in PlayerData.Keys.cpp ----------------------------------------------
public:
    static inline Base::Event<PlayerData&> onPlayerDataDeleted;

    PlayerData();
    ~PlayerData() override;

    SaveDictionary GetDictionaryToSerialize() override;
    // A new game. It keeps the daily deals, the custom egg packs passed and the milestone migration's mark.
    void DeleteData(bool fireEvent) override;
    // Trades the run's upgrades, gold and shards for its tesseracts.
    void TimeTravel();

private:
    // Made anew each time, as some defaults and limits are design data.
    static std::vector<SavedKey> SavedKeys();

    SaveDictionary DefaultDictionary() const override;
    void Apply(const SaveDictionary& data) override;
    void AnnounceLoadedState();
    void AnnounceLevels();

    // ---- Identity -------------------------------------------------------------------------------------------------
public:
    static inline Base::Event<std::string> onUsernameChanged;

    Text Username() const { return username; }
    void SetUsername(Text name);
    // The version of the app at the first start.
    Text StartVersion() const { return startVersion; }
    void SetStartVersion(Text version) { startVersion = version; }
    Text GameDataVariant() const { return gameDataVariant; }
    void SetGameDataVariant(Text variant) { gameDataVariant = variant; }

private:
    std::string username;
    std::string startVersion;
    std::string gameDataVariant;

    // ---- Currencies. Whether a price can be paid is the caller's check: unless noted, overspending leaves 0 --------
public:
    // The context, the change that was asked for, the offer and the transaction. Not raised without a context.
    using AnalyticsEvent = Base::Event<std::string, int, std::string, std::string>;

    // A "changed" event carries the new stock; the others carry the amount.
    static inline Base::Event<BigInteger> onGoldChanged, onGoldAdded, onGoldSpent;
    static inline Base::Event<BigInteger> onShardsChanged, onTesseractsChanged;
    static inline Base::Event<int> onDiamondsChanged;
    static inline Base::Event<int, std::string> onDiamondsSpent;  // and the origin
    static inline Base::Event<int> onKeys01Changed, onKeys02Changed, onKeys03Changed;
    static inline Base::Event<int> onKeys01Spent, onKeys02Spent, onKeys03Spent;
    static inline Base::Event<int> onTLECurrencyChanged, onTLECurrencySpent;
    static inline AnalyticsEvent onDiamondsChangedAnalytics, onTLECurrencyChangedAnalytics;

    const BigInteger& Gold() const { return gold; }
    // Always raises its event: `fireEvent` is not consulted.
    void SetGold(const BigInteger& amount, bool fireEvent = true);
    void AddGold(BigInteger amount);
    void SpendGold(BigInteger amount, bool fireEvent = true);

    int Diamonds() const { return diamonds; }
    void SetDiamonds(int newAmount, Text context = {}, Text offerName = {}, Text transactionId = {});
    void AddDiamonds(int amount, Text origin, Text offerName = {}, Text transactionId = {});
    void SpendDiamonds(int amount, Text origin, Text offerName = {});
    int LifetimeDiamonds() const { return lifetimeDiamonds; }
    void SetLifetimeDiamonds(int amount) { lifetimeDiamonds = std::max(amount, 0); }
    void AddLifetimeDiamonds(int amount);

    int Keys01() const { return keys01; }
    int Keys02() const { return keys02; }
    int Keys03() const { return keys03; }
    void SetKeys01(int amount);
    void SetKeys02(int amount);
    void SetKeys03(int amount);
    void AddKeys01(int amount);
    void AddKeys02(int amount);
    void AddKeys03(int amount);
    void SpendKeys01(int amount);
    void SpendKeys02(int amount);
    void SpendKeys03(int amount);
    // The index runs from 1 to 3. SpendKeys throws when there are too few.
    int GetKeyAmount(int keyIndex) const;
    void SpendKeys(int keyIndex, int amount);

    // The currency of time-limited events.
    int TLECurrency() const { return tleCurrency; }
    void SetTLECurrency(int newAmount, Text origin = {}, Text offerName = {}, Text transactionId = {});
    void AddTLECurrency(int amount, Text origin, Text offerName = {});
    void SpendTLECurrency(int amount, Text origin, Text offerName = {});
    // Gives what was gained: 0, with an error in the log, when there are too few diamonds.
    int PurchaseTLECurrencyWithDiamonds(int amountOfDiamonds, Text origin, Text offerName = {});

    const BigInteger& Tesseracts() const { return tesseracts; }
    const BigInteger& LifetimeTesseracts() const { return lifetimeTesseracts; }
    // Going below 0 throws. With `isAuto` the event is left to the caller, for once after a run of purchases.
    void SetTesseracts(const BigInteger& newAmount, bool isAuto = false);
    void AddTesseracts(const BigInteger& amount) { SetTesseracts(tesseracts + amount); }
    void SpendTesseracts(const BigInteger& amount, bool isAuto = false) { SetTesseracts(tesseracts - amount, isAuto); }

    const BigInteger& Shards() const { return shards; }
    void SetShards(const BigInteger& amount);
    void AddShards(const BigInteger& amount);
    void SpendShards(const BigInteger& amount) { SetShards(shards - amount); }

    void OnFieldsChanged() override;

private:
    BigInteger gold;
    BigInteger shards;
    BigInteger tesseracts;
    BigInteger lifetimeTesseracts;
    int diamonds = 0;
    int lifetimeDiamonds = 0;
    int keys01 = 0;
    int keys02 = 0;
    int keys03 = 0;
    int tleCurrency = 0;

    // ---- Upgrades, and the state of the power-ups -----------------------------------------------------------------
public:
    using Stat = Base::Ref<PlayerStat>;

    const Stat& SwipePower() const { return swipePower; }
    const Stat& CriticalChance() const { return criticalChance; }
    const Stat& CriticalStrength() const { return criticalStrength; }
    const Stat& PetsDamagesMultiplier() const { return petsDamagesMultiplier; }
    const Stat& PetsCriticalChance() const { return petsCriticalChance; }
    const Stat& PetsCriticalStrength() const { return petsCriticalStrength; }
    const Stat& PowerUp1PowerValue() const { return powerUp1PowerValue; }
    const Stat& PowerUp2PowerValue() const { return powerUp2PowerValue; }
    const Stat& PowerUp3PowerValue() const { return powerUp3PowerValue; }
    const Stat& PowerUp4PowerValue() const { return powerUp4PowerValue; }
    const Stat& PowerUp5PowerValue() const { return powerUp5PowerValue; }
    // In the order above.
    std::array<Stat, 11> GetAllPlayerStats() const;
    void ApplyGameParametersData(const GameParametersData& gameParametersData);
    const std::vector<Base::Ref<RuneStat>>& RuneStats() const;

    void SetSwipePowerLevel(int level);
    void IncreaseSwipePowerLevel();
    void DecreaseSwipePowerLevel();
    void SetCriticalChanceLevel(int level);
    void IncreaseCriticalChanceLevel();
    void DecreaseCriticalChanceLevel();
    void SetCriticalStrengthLevel(int level);
    void IncreaseCriticalStrengthLevel();
    void DecreaseCriticalStrengthLevel();
    void SetPetsDamagesMultiplierLevel(int level);
    void IncreasePetsDamagesMultiplierLevel();
    void DecreasePetsDamagesMultiplierLevel();
    void SetPetsCriticalChanceLevel(int level);
    void IncreasePetsCriticalChanceLevel();
    void DecreasePetsCriticalChanceLevel();
    void SetPetsCriticalStrengthLevel(int level);
    void IncreasePetsCriticalStrengthLevel();
    void DecreasePetsCriticalStrengthLevel();

    // An index outside 0 to 4 gives none, and changes nothing.
    Stat GetPowerUpPowerValue(int powerUpIndex) const;
    void SetPowerUpLevel(int powerUpIndex, int level);
    void IncreasePowerUpLevel(int powerUpIndex);
    void DecreasePowerUpLevel(int powerUpIndex);

    const std::vector<PowerUpSavableData>& PowerUpsSavableData() const { return powerUpsSavableData; }
    // A blank record of that ID when none is stored.
    PowerUpSavableData GetPowerUpSavableData(int powerUpID) const;
    void SetPowerUpSavableData(const PowerUpSavableData& savableData);
    int GetPowerUpsAdsWatchedToday();
    void SkippedCooldownWithAd();

private:
    Stat swipePower;
    Stat criticalChance;
    Stat criticalStrength;
    Stat petsDamagesMultiplier;
    Stat petsCriticalChance;
    Stat petsCriticalStrength;
    Stat powerUp1PowerValue;
    Stat powerUp2PowerValue;
    Stat powerUp3PowerValue;
    Stat powerUp4PowerValue;
    Stat powerUp5PowerValue;
    std::vector<PowerUpSavableData> powerUpsSavableData;
    int cdSkipAdsWatchedInADay = 0;

    // ---- Pets: the deck and its loadouts. The pets' own progress is in their assets ---------------------------------
public:
    static inline Base::Event<int> onPetSlotUnlocked;  // the slot; also when it is locked again

    const PetDatas& GetPetDatas() const;
    std::vector<BaseData::PetInfo> GetPetInfos() const;

    int GetPetDeckNbSlots() const { return m_PetDeck.GetNbSlots(); }
    std::vector<int> GetAllPetIDsFromDeck() const { return m_PetDeck.GetAllPetIDsFromDeck(); }
    std::vector<int> GetEquipedPetIDsFromDeck() const { return m_PetDeck.GetEquipedPetIDsFromDeck(); }
    bool HasPetEquipped(int petID) const { return m_PetDeck.HasPetEquipped(petID); }
    bool HasPetEquipped(const Base::Ref<PetData>& pet) const;
    bool HasAnyPetEquipped() const { return m_PetDeck.HasAnyPetEquipped(); }
    bool PetSlotIsEmpty(int slotIndex) const { return m_PetDeck.PetSlotIsEmpty(slotIndex); }
    int GetPetIDAtDeckSlot(int slotIndex) const { return m_PetDeck.GetPetIDAtSlot(slotIndex); }
    int GetSlotIndexOfPetID(int petID) const { return m_PetDeck.GetSlotIndexOfPetID(petID); }
    int GetFirstEmptySlotInPetDeck() const { return m_PetDeck.GetFirstEmptySlotIndex(); }
    bool PetSlotIsUnlocked(int slotIndex) const { return m_PetDeck.SlotIsUnlocked(slotIndex); }
    bool IsPetSlotUnlocked(int slotIndex) const { return PetSlotIsUnlocked(slotIndex); }
    int GetNbPetSlotsUnlocked() const { return m_PetDeck.GetNbSlotsUnlocked(); }
    bool PetDeckIsFull() const { return m_PetDeck.DeckIsFull(); }
    // These two throw for a locked slot. The loadout in use follows, wherever the change comes from.
    void SetPetIDInDeckSlot(int petID, int slotIndex);
    void SetPetDataInDeck(const Base::Ref<PetData>& pet, int deckIndex);
    void UnlockPetSlot(int slotIndex);
    void LockPetSlot(int slotIndex);
    // Without an event. For kNoPet the slot ends up locked.
    void RestorePetSlot(int petID, int slotIndex);

    std::span<BaseData::CompanionsLoadout> CompanionsLoadouts() { return companionsLoadouts; }
    BaseData::CompanionsLoadout& CurrentCompanionsLoadout();
    int CurrentCompanionLoadoutIndex() const { return currentCompanionLoadoutIndex; }
    // Leaves the deck as it is.
    void SetCurrentLoadoutIndex(int index);

    // The egg prices that the pets' saved levels were bought at.
    Text SavedSerializedEggPricesToLevelUpPets() const { return savedSerializedEggPricesToLevelUpPets; }
    void SetSavedSerializedEggPricesToLevelUpPets(Text prices) { savedSerializedEggPricesToLevelUpPets = prices; }

private:
    // The loadout in use is the deck itself, so that switching away and back gives the same pets.
    void CopyDeckIntoCurrentLoadout();

    PetDeck m_PetDeck;
    std::vector<BaseData::CompanionsLoadout> companionsLoadouts;
    int currentCompanionLoadoutIndex = 0;
    std::string savedSerializedEggPricesToLevelUpPets;

    // ---- Offers: what was bought in the store, and which offers have shown themselves -------------------------------
public:
    static inline Base::Event<bool> onAdsRemovedSet, onTesseractsDoubledSet, onEggSpawnRateDoubledSet;
    static inline Base::Event<bool> onGoldenGiftBoxSet, onTimeLimitedStarterPackPurchasedSet;
    static inline Base::Event<bool> onBoosterPack00PurchasedSet, onBoosterPack01PurchasedSet;
    static inline Base::Event<bool> onBoosterPack02PurchasedSet;
    static inline Base::Event<> onAnyIAPPurchased;

    const std::vector<OfferShortcode>& PurchasedOneTimeOffers() const { return purchasedOneTimeOffers; }
    void AddOneTimePurchase(OfferShortcode shortcode);
    void RemoveOneTimePurchase(OfferShortcode shortcode) { std::erase(purchasedOneTimeOffers, shortcode); }
    void SetOneTimePurchase(OfferShortcode shortcode, bool purchased);
    void SetOneTimePurchases(std::vector<OfferShortcode> shortcodes) { purchasedOneTimeOffers = std::move(shortcodes); }
    bool OneTimePurchaseItemPurchased(OfferShortcode shortcode) const;
    bool OneTimePurchaseItemPurchased(std::string_view shortcode) const;
    // Lists the packs that their flags say are owned.
    void CheckOneTimePurchases();

    // Each setter keeps its offer's short code in the list in step, and raises its event.
    bool AdsRemoved() const { return adsRemoved; }
    void SetAdsRemoved(bool owned);
    bool TesseractsDoubled() const { return tesseractsDoubled; }
    void SetTesseractsDoubled(bool owned);
    bool EggSpawnRateDoubled() const { return eggSpawnRateDoubled; }
    void SetEggSpawnRateDoubled(bool owned);
    bool GoldenGiftBox() const { return goldenGiftBox; }
    void SetGoldenGiftBox(bool owned);
    bool StarterPackPurchased() const { return starterPackPurchased; }  // booster pack 0
    void SetBoosterPack00Purchased(bool owned);
    bool BoosterPack01Purchased() const { return boosterPack01Purchased; }
    void SetBoosterPack01Purchased(bool owned);
    bool BoosterPack02Purchased() const { return boosterPack02Purchased; }
    void SetBoosterPack02Purchased(bool owned);
    bool TimeLimitedStarterPackPurchased() const { return timeLimitedStarterPackPurchased; }
    void SetTimeLimitedStarterPackPurchased(bool owned);

    bool IsBoosterPackPurchased(int boosterPackIndex) const;
    bool AnyIAPPurchased() const { return anyIAPPurchased; }
    void SetAnyIAPPurchased();

    // The time-limited starter pack can be bought for some hours after it is first shown. Its dates are UTC.
    bool TimeLimitedStarterPackShown() const { return timeLimitedStarterPackShown; }
    void SetTimeLimitedStarterPackShown(bool shown);
    void SetTimeLimitedStarterPackShown_Internal(bool shown) { timeLimitedStarterPackShown = shown; }
    void SetTimeLimitedStarterPackPurchased_Internal(bool owned) { timeLimitedStarterPackPurchased = owned; }
    void SetTimeLimitedStarterPackTimerStartDate(Base::DateTime start) {
        timeLimitedStarterPack_TimerStartDate = start;
    }
    void ResetTimeLimitedStarterPackTimerStartDate();
    Base::TimeSpan GetRemainingTimeToBuyTimeLimitedStarterPack() const;
    bool CanPurchaseTimeLimitedStarterPack() const;
    void AddTimeLimitedStarterPackSeenAtPrestigeTierCount(PrestigeTierCount point);
    // There, or at any later point.
    bool PlayerHasSeenTimeLimitedStarterPackAtPrestigeTierCount(PrestigeTierCount point) const;
    void Cheat_SetTimeLimitedStarterPackRemainingTime(int64_t remainingSeconds);

    bool VipPackShown() const { return vipPackShown; }
    void SetVIPPackUnlocked(bool unlocked) { vipPackShown = unlocked; }
    bool FamilyPromotionShown() const { return familyPromotionShown; }
    void SetFamilyPromotionShown(bool shown) { familyPromotionShown = shown; }
    int CustomEggPackPassed() const { return customEggPackPassed; }
    void SetCustomEggsPackPassed(int amount) { customEggPackPassed = amount; }

    const std::vector<std::string>& GetShopPromotionOffersSeen() const { return shopPromotionOffersSeen; }
    bool PlayerHasAlreadySeenShopPromotionOffer(Text offerId) const;
    void SetShopPromotionOfferSeen(Text offerId);
    void ResetShopPromotionOffersSeen() { shopPromotionOffersSeen.clear(); }
    bool PlayerHasSeenEggsOfferPromoPopupDuringCurrentSession() const { return hasSeenEggsOfferPromoPopup; }
    void SetPlayerHasSeenEggsOfferPromoPopupDuringCurrentSession() { hasSeenEggsOfferPromoPopup = true; }

private:
    void SetOwned(bool& flag, bool owned, OfferShortcode shortcode, const Base::Event<bool>& event);
    void AnnounceOwnedOffers();

    std::vector<OfferShortcode> purchasedOneTimeOffers;
    bool adsRemoved = false;
    bool tesseractsDoubled = false;
    bool eggSpawnRateDoubled = false;
    bool goldenGiftBox = false;
    bool starterPackPurchased = false;
    bool boosterPack01Purchased = false;
    bool boosterPack02Purchased = false;
    bool anyIAPPurchased = false;
    bool timeLimitedStarterPackPurchased = false;
    bool timeLimitedStarterPackShown = false;
    Base::DateTime timeLimitedStarterPack_TimerStartDate;
    std::vector<PrestigeTierCount> timeLimitedStarterPackSeenAtPrestigeTierCounts;
    bool vipPackShown = false;
    bool familyPromotionShown = false;
    int customEggPackPassed = 0;
    std::vector<std::string> shopPromotionOffersSeen;
    bool hasSeenEggsOfferPromoPopup = false;  // never saved

    // ---- Shop: daily deals, the piggy bank, the chests' extra reward, free diamonds ---------------------------------
public:
    static inline Base::Event<> onNewDailyDeals;
    static inline Base::Event<int> onDailyDealsRefreshed;  // refreshes so far
    static inline Base::Event<const MetaReward&> onDailyDealPurchased;
    static inline Base::Event<int> onPiggyBankLevelChanged, onPiggyBankEggsCollectedChanged;
    static inline Base::Event<> onPiggyBankIsReady, onPiggyBankEggsCollectedIncreased;
    static inline Base::Event<bool> onPiggyBankCompleteSet;
    static inline Base::Event<int> onChestsExtraRewardProgressionIncreased;  // by how much
    static inline Base::Event<> onChestsExtraRewardProgressionReset, onChestsExtraRewardClaimed;

    const std::vector<BaseData::DailyDealInfo>& DailyDeals() const { return dailyDeals; }
    // -1 until deals have been drawn.
    int DailyDealsRefreshCount() const { return dailyDealsRefreshCount; }
    void GenerateNewDailyDeals(bool reset);
    void RefreshDailyDeals();
    // That it is still for sale, and can be paid, is the caller's check.
    void PurchaseDailyDeal(int index);
    void SetDailyDealPurchased(int index, bool purchased) { DailyDealAt(index).purchased = purchased; }
    void SetDailyDeal(int index, const BaseData::DailyDealInfo& deal) { DailyDealAt(index) = deal; }
    bool IsDailyDealPurchased(int petID) const;
    // False when a deal has no price, as those of a profile that never drew any.
    bool DailyDealsSanityCheck() const;

    int PiggyBankLevel() const { return piggyBankLevel; }
    void SetPiggyBankLevel(int level);
    void LevelUpPiggyBank();
    int PiggyBankEggsCollected() const { return piggyBankEggsCollected; }
    void SetPiggyBankEggsCollected(int eggsCollected);
    // Counts only while the shop is unlocked and the bank has room.
    void IncreasePiggyBankEggsCollected();
    bool PiggyBankComplete() const { return piggyBankComplete; }
    void SetPiggyBankComplete(bool complete);
    // The player has been shown the full bank.
    bool PiggyBankFillCheck() const { return piggyBankFillCheck; }
    void SetPiggyBankFillCheck(bool check) { piggyBankFillCheck = check; }

    int ChestsExtraRewardProgression() const { return chestsExtraRewardProgression; }
    int ChestsExtraRewardsCompleted() const { return chestsExtraRewardsCompleted; }
    void SetChestsExtraRewardProgression(int progression, bool fireEvent = true);
    void IncreaseChestsExtraRewardProgression(int increaseAmount);
    bool IsOnFTUEExtraRewardsProgression() const { return chestsExtraRewardsCompleted < 1; }
    bool ChestsExtraRewardProgressionIsReadyToBeClaimed() const;
    bool ChestsExtraRewardCanBeCollected() const;
    bool CanClaimChestsExtraReward() const;
    // Points beyond the maximum carry over.
    void ClaimChestsExtraReward(bool fireEvent);

    void CollectFreeDiamondsOffer(int amount);
    int GetFreeDiamondsOfferAdsWatchedToday();
    void ResetFreeDiamondsOffer();

private:
    BaseData::DailyDealInfo& DailyDealAt(int index);
    int ChestsExtraRewardMaximum() const;

    std::vector<BaseData::DailyDealInfo> dailyDeals;
    int dailyDealsRefreshCount = 0;
    int piggyBankLevel = 1;
    int piggyBankEggsCollected = 0;
    bool piggyBankComplete = false;
    bool piggyBankFillCheck = false;
    int chestsExtraRewardProgression = 0;
    int chestsExtraRewardsCompleted = 0;
    int freeDiamondsOfferAdsWatchedInADay = 0;

    // ---- Rewards: the calendar, the tier milestones, the social networks --------------------------------------------
public:
    // These point into the design data.
    using Milestones = std::vector<MetagoalRewardData*>;

    static inline Base::Event<> onCalendarReset;
    static inline Base::Event<Milestones> onMetagoalRewardsCollected;
    static inline Base::Event<> onFacebookRewardClaimed, onTwitterRewardClaimed, onInstagramRewardClaimed;
    static inline Base::Event<> onDiscordRewardClaimed, onYoutubeRewardClaimed, onFacebookLoginRewardClaimed;

    int DailyConnections() const { return dailyConnections; }
    // Also makes the day's reward collectable again.
    void SetDailyConnections(int days);
    void IncreaseDailyConnections();
    bool DailyRewardCollected() const { return dailyRewardCollected; }
    void SetDailyRewardCollected(bool collected) { dailyRewardCollected = collected; }
    bool NewCalendarCheck() const { return newCalendarCheck; }
    void SetNewCalendarCheck(bool check) { newCalendarCheck = check; }
    // Today's place in the initial list, or after that in the cycle.
    int GetCurrentDailyRewardIndex() const;
    // Whether a pet that an earlier day should have unlocked is still locked.
    static bool IsMissingRewardsBeforeIndex(const std::vector<DailyConnectionRewardData>& days, int beforeIndex);
    bool IsMissingSomeDailyRewards() const;
    int DailyDiamondsGiftBoxesOpened() const { return dailyDiamondsGiftBoxesOpened; }
    void IncreaseDailyDiamondsGiftBoxesOpened();
    void ResetDailyDiamondsGiftBoxesOpened() { dailyDiamondsGiftBoxesOpened = 0; }

    // Every milestone up to this tier counts as claimed.
    int HighestMetagoalRewardTierClaimed() const { return highestMetagoalRewardTierClaimed; }
    // Never lowers it.
    void SafeSetHighestMetagoalRewardTierClaimed(int tier);
    bool IsMetagoalRewardClaimed(const MetagoalRewardData& milestone) const;
    int GetNbMetagoalRewardsClaimed() const;
    Milestones GetMetagoalRewardClaimable() const;
    bool AnyMetagoalRewardClaimable() const;
    // The next one still to be reached, or null.
    MetagoalRewardData* GetFirstNextClaimableMetagoalReward() const;
    void CollectMetagoalReward(MetagoalRewardData& milestone, bool fireEvent);
    void CollectClaimableMetagoalRewards();
    // The claims of the former scheme, and whether they have been migrated.
    const std::vector<bool>& GetObsoleteMetagoalRewardsClaimed() const { return metagoalRewardsClaimed; }
    bool UsesMetagoal2022() const { return usesMetagoal2022; }
    void SetUsesMetagoal2022() { usesMetagoal2022 = true; }

    // That a reward has not been claimed before is the caller's check.
    bool FacebookRewardClaimed() const { return facebookRewardClaimed; }
    void ClaimFacebookReward(int amount);
    bool TwitterRewardClaimed() const { return twitterRewardClaimed; }
    void ClaimTwitterReward(int amount);
    bool InstagramRewardClaimed() const { return instagramRewardClaimed; }
    void ClaimInstagramReward(int amount);
    bool DiscordRewardClaimed() const { return discordRewardClaimed; }
    void ClaimDiscordReward(int amount);
    bool YoutubeRewardClaimed() const { return youtubeRewardClaimed; }
    void ClaimYoutubeReward(int amount);
    bool FacebookLoginRewardClaimed() const { return facebookLoginRewardClaimed; }
    void ClaimFacebookLoginReward(int amount);

private:
    void ClaimSocialReward(bool& claimed, int amount, Text context, const Base::Event<>& event);

    int dailyConnections = 0;
    bool dailyRewardCollected = false;
    bool newCalendarCheck = false;
    int dailyDiamondsGiftBoxesOpened = 0;
    int highestMetagoalRewardTierClaimed = 0;
    std::vector<bool> metagoalRewardsClaimed;
    bool usesMetagoal2022 = false;
    bool facebookRewardClaimed = false;
    bool twitterRewardClaimed = false;
    bool instagramRewardClaimed = false;
    bool discordRewardClaimed = false;
    bool youtubeRewardClaimed = false;
    bool facebookLoginRewardClaimed = false;

    // ---- Mail and promo codes. What gives false could not be saved (BaseData::AcceptText): grant nothing for it -----
public:
    const std::vector<BaseData::MailInfo>& MailInfos() const { return mailInfos; }
    bool MailIsChecked(const Mail& mail) const;
    bool SetMailChecked(const Mail& mail);
    // True too for a mail without gifts.
    bool MailGiftsClaimed(const Mail& mail) const;
    bool SetMailGiftsClaimed(const Mail& mail);
    // These two know only the mails that have a record.
    bool AnyMailUnseen() const;
    bool AnyMailGiftUnclaimed() const;
    void Cheat_UncheckAllMails();
    void Cheat_UnclaimAllMailGifts();

    const std::vector<std::string>& ClaimedPromoCodes() const { return claimedPromoCodes; }
    bool HasClaimedPromoCode(Text promoCodeId) const;
    // Each is kept once: a code or a mail id that is there already changes nothing.
    bool AddClaimedPromoCode(Text promoCodeId);
    const std::vector<MailRawStruct>& PromoCodeMails() const { return promoCodeMails; }
    bool HasPromoCodeMails() const;
    bool AddPromoCodeMail(const MailRawStruct& mail);
    void Cheat_ClearClaimedPromoCodes();

private:
    bool MarkMail(Text id, bool BaseData::MailInfo::* mark);
    bool MailHasMark(Text id, bool BaseData::MailInfo::* mark) const;

    std::vector<BaseData::MailInfo> mailInfos;
    std::vector<std::string> claimedPromoCodes;
    std::vector<MailRawStruct> promoCodeMails;

    // ---- Events: the bookkeeping of time-limited events, and their quiz ---------------------------------------------
public:
    bool IsTLEFTUECompleted() const { return isTleFtueCompleted; }
    // -1 while it is not.
    int TlePhaseWhenTleFtueWasCompleted() const { return tlePhaseWhenTleFtueWasCompleted; }
    void CompleteTLEFTUE();
    void ResetTLEFTUEComplete();
    void ApplyTleFTUEState(bool completed) { isTleFtueCompleted = completed; }
    bool TLEStartProcessed() const { return tleStartProcessed; }
    void SetTLEStartProcessed(bool value) { tleStartProcessed = value; }
    bool TLEEndWillNeedProcessing() const { return tleEndWillNeedProcessing; }
    void SetTLEEndWillNeedProcessing(bool value) { tleEndWillNeedProcessing = value; }
    int TLEPhase() const { return tlePhase; }
    void SetTLEPhase(int value) { tlePhase = value; }
    int TLEStartPhase() const { return tleStartPhase; }
    void SetTLEStartPhase(int value) { tleStartPhase = value; }
    Text CurrentTLEID() const { return currentTLEID; }
    void SetCurrentTLEID(Text value) { currentTLEID = value; }
    // The ends of the player's event as they were last read, so that its phases end even when its dates do not come
    // again; the minimum date while none was read.
    Base::DateTime CurrentTLELootEndDate() const { return currentTLELootEndDate; }
    Base::DateTime CurrentTLEEndDate() const { return currentTLEEndDate; }
    void SetCurrentTLEEndDates(Base::DateTime lootEnd, Base::DateTime end) {
        currentTLELootEndDate = lootEnd;
        currentTLEEndDate = end;
    }
    // The event whose end was processed last: it does not begin again, whatever the clock says.
    Text EndedTLEID() const { return endedTLEID; }
    void SetEndedTLEID(Text value) { endedTLEID = value; }
    bool TleWelcomeShown() const { return tleWelcomeShown; }
    void SetTLEWelcomeShown(bool shown) { tleWelcomeShown = shown; }

    const QuizData& GetQuizData() const;
    bool HasSearchedQuizQuestion(int index) const { return m_QuizPlayerData.HasSearchedQuestion(index); }
    void SetHasSearchedQuizQuestion(int index) { m_QuizPlayerData.SetHasSearchedQuestion(index, true); }
    bool HasAnsweredQuizQuestion(int index) const { return m_QuizPlayerData.HasAnsweredQuestion(index); }
    int GetQuizSelectedAnswerForQuestion(int index) const;
    // Pays what the answer earns. One that cannot be recorded is logged, and earns nothing.
    void SetSelectedAnswerForQuizQuestion(int index, int selectedAnswer);
    int GetNumberOfAnsweredQuestions() const { return m_QuizPlayerData.GetNumberOfAnsweredQuestions(); }
    bool HasAnsweredAllQuizQuestions() const;
    const std::vector<int>& GetActiveQuestionsIndexes() const { return m_QuizPlayerData.GetActiveQuestionsIndexes(); }
    void SetActiveQuestionsIndexes(std::vector<int> indexes);
    void Cheat_ResetQuizPlayerData() { m_QuizPlayerData.Reset(); }

private:
    bool isTleFtueCompleted = false;
    int tlePhaseWhenTleFtueWasCompleted = -1;
    bool tleStartProcessed = false;
    bool tleEndWillNeedProcessing = false;
    int tlePhase = 0;
    int tleStartPhase = 0;
    std::string currentTLEID;
    Base::DateTime currentTLELootEndDate;
    Base::DateTime currentTLEEndDate;
    std::string endedTLEID;
    bool tleWelcomeShown = false;
    Base::Ref<QuizDataScriptable> m_QuizDataScriptable;
    QuizPlayerData m_QuizPlayerData;

    // ---- Marks: the tutorial, what is unlocked, and what the player has seen ("checked") ----------------------------
public:
    static inline Base::Event<int> OnUpdateFTUEState;
    static inline Base::Event<BoostType> onFTUETempBoostCheck;
    static inline Base::Event<> onPageShopUnlocked, onTimeTravelOptionChanged;
    static inline Base::Event<bool> onTimeJumpUnlockedSet;

    int FtueState() const { return ftueState; }
    FTUEState CurrentFTUEState() const { return static_cast<FTUEState>(ftueState); }
    bool IsFTUECompleted() const { return CurrentFTUEState() >= FTUEState::Complete; }
    void SetFTUEState(int state) { ftueState = state; }
    // Also has the tutorial go there.
    void ApplyFTUEState(int state);

    bool TempBoostDamageCheck() const { return tempBoostDamageCheck; }
    void SetFTUETempBoostDamageCheck(bool check);
    bool TempBoostDamageFreeUsed() const { return tempBoostDamageFreeUsed; }
    void SetFTUETempBoostDamageFreeUsed(bool used) { tempBoostDamageFreeUsed = used; }
    bool TempBoostGoldCheck() const { return tempBoostGoldCheck; }
    void SetFTUETempBoostGoldCheck(bool check);
    bool TempBoostGoldFreeUsed() const { return tempBoostGoldFreeUsed; }
    void SetFTUETempBoostGoldFreeUsed(bool used) { tempBoostGoldFreeUsed = used; }

    bool PageShopUnlocked() const { return pageShopUnlocked; }
    void SetPageShopUnlocked(bool unlocked);
    bool PageRunesUnlocked() const { return pageRunesUnlocked; }
    void SetPageRunesUnlocked(bool unlocked) { pageRunesUnlocked = unlocked; }
    bool TimeJumpUnlocked() const { return timeJumpUnlocked; }
    void SetTimeJumpUnlocked(bool unlocked);

    bool PageUpgradesChecked() const { return pageUpgradesChecked; }
    void SetPageUpgradesCheck(bool check) { pageUpgradesChecked = check; }
    bool PetsUpgradesChecked() const { return petsUpgradesChecked; }
    void SetPetsUpgradesCheck(bool check) { petsUpgradesChecked = check; }
    bool PageShopCheck01() const { return pageShopCheck01; }
    bool PageShopCheck02() const { return pageShopCheck02; }
    bool PageShopCheck03() const { return pageShopCheck03; }
    // The index runs from 0 to 2.
    void SetPageShopCheck(int index, bool check);
    bool PageTimeTravelCheck() const { return pageTimeTravelCheck; }
    void SetPageTimeTravelCheck(bool check) { pageTimeTravelCheck = check; }
    bool PageRunesCheck() const { return pageRunesCheck; }
    void SetPageRunesCheck(bool check) { pageRunesCheck = check; }
    bool SettingsPopupCheck() const { return settingsPopupCheck; }
    void SetSettingsPopupCheck(bool check) { settingsPopupCheck = check; }
    bool DailyMissionsCheck() const { return dailyMissionsCheck; }
    void SetDailyMissionsCheck(bool check) { dailyMissionsCheck = check; }

    // A time travel has begun, and TimeTravel has not run yet.
    bool IsTimeTravel() const { return timeTravel; }
    void SetTimeTravel(bool inProgress) { timeTravel = inProgress; }
    int TimeTravelOption() const { return timeTravelOption; }
    void SetTimeTravelOption(int option);

    bool AppRated() const { return appRated; }
    void SetAppRated(bool rated) { appRated = rated; }
    bool AskForAppRating() const { return askForAppRating; }
    void SetAskForAppRating(bool ask) { askForAppRating = ask; }

private:
    // For a step that is set by name, as scripts do.
    void SetFtueState(int state) { ApplyFTUEState(state); }

    int ftueState = 0;
    bool tempBoostDamageCheck = false;
    bool tempBoostDamageFreeUsed = false;
    bool tempBoostGoldCheck = false;
    bool tempBoostGoldFreeUsed = false;
    bool pageShopUnlocked = false;
    bool pageRunesUnlocked = false;
    bool timeJumpUnlocked = false;
    bool pageUpgradesChecked = false;
    bool petsUpgradesChecked = false;
    bool pageShopCheck01 = false;
    bool pageShopCheck02 = false;
    bool pageShopCheck03 = false;
    bool pageTimeTravelCheck = false;
    bool pageRunesCheck = false;
    bool settingsPopupCheck = false;
    bool dailyMissionsCheck = false;
    bool timeTravel = false;
    int timeTravelOption = 0;
    bool appRated = false;
    bool askForAppRating = true;

    DESCRIBE(PlayerData, Engine::Asset, username, SetUsername, startVersion, gameDataVariant, gold, SetGold, shards,
             SetShards, tesseracts, lifetimeTesseracts, diamonds, lifetimeDiamonds, keys01, SetKeys01, keys02,
             SetKeys02, keys03, SetKeys03, tleCurrency, TLECurrency, swipePower, criticalChance, criticalStrength,
             petsDamagesMultiplier, petsCriticalChance, petsCriticalStrength, powerUp1PowerValue, powerUp2PowerValue,
             powerUp3PowerValue, powerUp4PowerValue, powerUp5PowerValue, cdSkipAdsWatchedInADay, GetNbPetSlotsUnlocked,
             HasAnyPetEquipped, CurrentCompanionLoadoutIndex, adsRemoved, SetAdsRemoved, tesseractsDoubled,
             SetTesseractsDoubled, eggSpawnRateDoubled, SetEggSpawnRateDoubled, goldenGiftBox, SetGoldenGiftBox,
             starterPackPurchased, boosterPack01Purchased, boosterPack02Purchased, anyIAPPurchased,
             timeLimitedStarterPackPurchased, timeLimitedStarterPackShown, SetTimeLimitedStarterPackShown, vipPackShown,
             familyPromotionShown, customEggPackPassed, dailyDeals, dailyDealsRefreshCount, piggyBankLevel,
             SetPiggyBankLevel, piggyBankEggsCollected, SetPiggyBankEggsCollected, piggyBankComplete,
             SetPiggyBankComplete, piggyBankFillCheck, chestsExtraRewardProgression, SetChestsExtraRewardProgression,
             chestsExtraRewardsCompleted, freeDiamondsOfferAdsWatchedInADay, dailyConnections, SetDailyConnections,
             dailyRewardCollected, newCalendarCheck, dailyDiamondsGiftBoxesOpened, highestMetagoalRewardTierClaimed,
             usesMetagoal2022, facebookRewardClaimed, twitterRewardClaimed, instagramRewardClaimed,
             discordRewardClaimed, youtubeRewardClaimed, facebookLoginRewardClaimed, isTleFtueCompleted,
             tlePhaseWhenTleFtueWasCompleted, TLEStartProcessed, TLEEndWillNeedProcessing, TLEPhase, TLEStartPhase,
             currentTLEID, CurrentTLELootEndDate, CurrentTLEEndDate, EndedTLEID, tleWelcomeShown, m_QuizDataScriptable,
             GetNumberOfAnsweredQuestions, ftueState, SetFtueState, CurrentFTUEState, tempBoostDamageCheck,
             tempBoostDamageFreeUsed, tempBoostGoldCheck, tempBoostGoldFreeUsed, pageShopUnlocked, SetPageShopUnlocked,
             pageRunesUnlocked, timeJumpUnlocked, SetTimeJumpUnlocked, pageUpgradesChecked, petsUpgradesChecked,
             pageShopCheck01, pageShopCheck02, pageShopCheck03, pageTimeTravelCheck, pageRunesCheck, settingsPopupCheck,
             dailyMissionsCheck, timeTravel, timeTravelOption, SetTimeTravelOption, appRated, askForAppRating)
};

}  // namespace Game
