#pragma once

#include "Game/Pets/Eggs/EggRewardProbabilities.h"
#include "Game/Pets/Eggs/PetUnlockGenerator.h"
#include "Game/PowerUps/PowerUpID.h"
#include "Game/PowerUps/Runes/RuneStatsEnum.h"

#include <optional>

namespace Game {

struct RawMetaReward;

// Data stores these numbers. There is no 9.
enum class MetaRewardType {
    HardCurrency = 0,
    Eggs = 1,
    RandomEggs = 2,
    Keys01 = 3,
    Keys02 = 4,
    Keys03 = 5,
    TLECurrency = 6,
    UnlockPet = 7,
    UnlockRandomPet = 8,
    DailyShopDealSlot = 10,
    UnlockRune = 11,
    UnlockPowerUp = 12,
    UnlockBiome = 13,
};

// One thing that the game gives, whoever gives it: a kind, an amount and, for some kinds, a target. It is a value, and
// never changes once made.
class MetaReward {
public:
    using MetaRewardType = Game::MetaRewardType;

    // These two only with `fireEvent`. The snapshots show the pets before the eggs.
    static inline Base::Event<std::vector<EggReward>, std::vector<PetData::Snapshot>> onMetaRewardEggsCollected;
    static inline Base::Event<> onMetaRewardDimaondCollected;
    // The reward itself unlocks none of these four: the listeners do.
    static inline Base::Event<int> onDailyShopDeralSlotUnlocked;
    static inline Base::Event<RuneStatsEnum::RUNE> onRuneUnlocked;
    static inline Base::Event<PowerUpID> onPowerUpUnlocked;
    static inline Base::Event<int> onBiomeUnlocked;

    // Set by whoever runs the time-limited events. Event currency is granted only while it answers true.
    static inline std::function<bool()> isEventLootActive;

    MetaReward() = default;
    MetaReward(MetaRewardType type, int amount) : rewardType(type), rewardAmount(amount) {}
    MetaReward(MetaRewardType type, Base::Ref<PetData> pet, int amount);
    MetaReward(MetaRewardType type, Base::Ref<PetData> pet, int amount, std::optional<EggRewardProbabilities> chest,
               int index, RuneStatsEnum::RUNE rune = {}, PowerUpID powerUp = {});
    explicit MetaReward(const RawMetaReward& raw);
    // A copy that refers to its pet directly, even where this one has only the id.
    MetaReward Resolved() const;

    MetaRewardType RewardType() const { return rewardType; }
    bool Is(MetaRewardType type) const { return rewardType == type; }
    bool IsForOnePet() const { return Is(MetaRewardType::Eggs) || Is(MetaRewardType::UnlockPet); }
    bool UnlocksPet(int petID) const;
    int RewardAmount() const { return rewardAmount; }
    const std::optional<EggRewardProbabilities>& EggsProbabilities() const { return eggsProbabilities; }
    // The pet's id, the deal slot or the biome's id.
    int Index() const { return index; }
    RuneStatsEnum::RUNE RuneStat() const { return runeStat; }
    PowerUpID PowerUp() const { return powerUp; }
    // Answers for any kind, so ask IsForOnePet first. None for an id outside the roster.
    Base::Ref<PetData> GetPetData() const;
    Base::Ref<PetUnlockGeneratorScriptable> GetPetUnlockGenerator() const { return petUnlockGenerator; }

    bool CanCollectReward() const;
    // The caller saves afterwards. `analyticsRewardType` names the feature that gives the reward; `fromChestIndex` is
    // for random eggs. Throws when the pet of a pet reward does not exist.
    void CollectReward(bool fireEvent, const std::string& analyticsRewardType, int fromChestIndex = 0) const;

    // Rich text. Only eggs and random pets have any.
    std::string GetInfoText(bool shortInfo) const;
    std::string GetAmountText() const;
    // Diamonds, keys and random eggs only; MetaRewardAtlasSprites has the rest.
    Base::Ref<Engine::Sprite> GetRewardIcon() const;
    std::string GetJsonText() const;

private:
    void CollectEggs(bool fireEvent) const;
    void CollectRandomEggs(int fromChestIndex) const;
    void CollectPet() const;
    void CollectRandomPets() const;

    MetaRewardType rewardType{};
    Base::OptionalRef<PetData> petData;
    int rewardAmount = 0;
    std::optional<EggRewardProbabilities> eggsProbabilities;
    int index = 0;
    Base::OptionalRef<PetUnlockGeneratorScriptable> petUnlockGenerator;
    RuneStatsEnum::RUNE runeStat{};
    PowerUpID powerUp{};

    DESCRIBE_RECORD(MetaReward, rewardType, petData, rewardAmount, eggsProbabilities, index, petUnlockGenerator,
                    runeStat, powerUp)
};

using MetaRewards = std::vector<MetaReward>;

// Collects each in order. One whose pet does not exist is logged and skipped, so that faulty data costs no other.
void CollectEach(std::span<const MetaReward> rewards, bool fireEvent, const std::string& analyticsRewardType,
                 int fromChestIndex = 0);

}  // namespace Game
