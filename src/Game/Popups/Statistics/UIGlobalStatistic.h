#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Base {
class BigInteger;
}

namespace Game {

// One line of the statistics tab: a caption from the layout and a value that the popup writes. Numbers are grouped by
// threes with blanks.
class UIGlobalStatistic : public Engine::Behaviour {
public:
    // What a row shows, in the order in which the popup writes them.
    enum class Source {
        BlocksHit,
        CriticalHits,
        TotalDamage,
        BlocksDestroyed,
        GemstonesBlocksDestroyed,
        PlanetsDestroyed,
        BossesDefeated,
        OverallGoldEarned,
        UpgradesPurchased,
        EggsCollected,
        HighestTierReached,
        TimeTravelsPerformed,
        OverallTesseractsEarned,
        TotalRuneLevels,
        TempBoostsActivated,
        GiftBoxesOpened,
        DailyMissionsCompleted,
        DailyRewardsCollected,
        AdsWatched,
        PowerUpsUsed,
        PowerUpsBlocksDestroyed,
        PowerUpsCooldownSkipped,
        TotalPlayTime,
        BiomeFound,  // the rows made for each biome
    };
    static constexpr int kFixedRowCount = static_cast<int>(Source::BiomeFound);

    Source GetSource() const { return source; }
    std::string Value() const;

    void SetStatName(std::string_view name);
    void SetStatValue(std::string_view value);
    void SetStatValue(int64_t value);
    void SetStatValue(int64_t value, std::string_view suffix);
    void SetStatValue(const Base::BigInteger& value);
    void SetStatValue(const Base::BigInteger& value, std::string_view suffix);

protected:
    Source source = Source::BiomeFound;
    Engine::Ref<Engine::Label> statName;
    Engine::Ref<Engine::Label> statValue;

    DESCRIBE(UIGlobalStatistic, Engine::Behaviour, source, statName, statValue, Value)
};

// The row of one biome: its icon, its name and the times it was found.
class UIGlobalStatistic_BiomeFound : public UIGlobalStatistic {
public:
    void SetStatIcon(Base::Ref<Engine::Sprite> sprite);

private:
    Engine::Ref<Engine::Image> statImage;

    DESCRIBE(UIGlobalStatistic_BiomeFound, UIGlobalStatistic, statImage)
};

}  // namespace Game
