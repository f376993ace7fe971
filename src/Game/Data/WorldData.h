#pragma once

#include "Base/Event.h"
#include "Game/Data/Saving/IBaseData.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// Where the player stands in the endless row of worlds, and the rules for moving on. Tiers and the worlds within one
// count from 1; the last world of a tier is its boss.
class WorldData : public Hollowpine::SingletonScriptableObject<WorldData>, public IBaseData {
public:
    static inline Base::Event<WorldData&> onTierCountChanged;
    static inline Base::Event<WorldData&> onWorldCountChanged;
    static inline Base::Event<WorldData&> onWorldDataDeleted;
    static inline Base::Event<int> onWorldSkipped;  // the new world
    static inline Base::Event<int> onTierSkipped;   // the new tier

    WorldData() : IBaseData("WorldData") {}

    int BiomeID() const { return biomeID; }
    int TierCount() const { return tierCount; }
    int WorldCount() const { return worldCount; }
    bool IsWorldBoss() const;

    void SetBiomeID(int id) { biomeID = id; }
    // These clamp, and always raise their event: `fireEvent` is not consulted.
    void SetTierCount(int count, bool fireEvent = true);
    void AddTierCount(int count, bool fireEvent = true);
    void IncreaseTierCount() { AddTierCount(1); }
    void DecreaseTierCount() { AddTierCount(-1); }
    void SetWorldCount(int count);

    // The chances are the player's stat effects, in percent.
    // Moves on from a destroyed world. After a boss that is the next tier, with a try at skipping one unless `warp`.
    void IncreaseWorldCount(bool warp, int tierSkipChance);
    void DecreaseWorldCount();
    // Comes before IncreaseWorldCount, and never lets it pass over the boss.
    void TrySkipWorld(int worldSkipChance);
    void TrySkipTier(int tierSkipChance);

    void DeleteData(bool fireEvent) override;
    SaveDictionary GetDictionaryToSerialize() override;

private:
    SaveDictionary DefaultDictionary() const override;
    void Apply(const SaveDictionary& data) override;
    void ApplyNoData() override;
    void ResetPosition();

    int biomeID = 0;
    int tierCount = 1;
    int worldCount = 1;

    DESCRIBE(WorldData, Engine::Asset, biomeID, tierCount, worldCount, SetTierCount, SetWorldCount)
};

}  // namespace Game
