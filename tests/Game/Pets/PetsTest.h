#pragma once

#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Pets/PetGameDataContainer.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {

// A new game with the shipped roster and runes, but with plain numbers, so that tuning breaks no test: pets have ten
// levels and no effects, and hit once a second for 100 a level; a level costs 2 eggs, then 3, then 5 for good; a rune
// is worth 10 a level and costs 100 a level. Upgrades give nothing but a swipe power of 1000.
class PetsTest : public Testing::EngineTest {
protected:
    using Effect = StatEffect::Effect;
    static constexpr int kCommon = 0, kOtherCommon = 1, kRare = 2, kEpic = 3, kLegendary = 4;

    PetsTest() {
        WriteAsset("data/PetsList.json", R"({"allPetDataListScriptable": "AllPets",
            "prices": {"commonPrices": [1, 2, 3, 5], "rarePrices": [7], "epicPrices": [8], "legendaryPrices": [9]},
            "v1_prices": {"commonPrices": [4], "rarePrices": [4], "epicPrices": [4], "legendaryPrices": [4]}})");
        Restart();
        Build(R"(<OnlineServiceInterface with="BackendConnector" backendConnector="."/>)");
        DesignData().ForcedInit();
        FlattenDesign();
        Runes().Init();
        Runes().ResetRuneLevels();
        Player().ApplyGameParametersData(*DesignData().GetGameParametersData());
    }

    static PetsList& Roster() { return *PetsList::Instance(); }
    static RunesList& Runes() { return *RunesList::Instance(); }
    static PlayerData& Player() { return *PlayerData::Instance(); }
    static StatisticsData& Statistics() { return *StatisticsData::Instance(); }
    static PetData& Pet(int ID) { return *Roster().GetPetData(ID); }
    static PetGameData& Design(int ID) { return DesignData().GetPetGameDataContainer()->petsGameDatas.at(ID); }

    static PetData& Own(int ID, int level = 1) {
        Pet(ID).Unlock();
        Pet(ID).SetLevel(level);
        return Pet(ID);
    }

    static void Equip(int ID, int slot) {
        Player().UnlockPetSlot(slot);
        Pet(ID).AddToDeck(slot);
    }

    static PetEffectData Flat(Effect effect, int value) {
        return {.m_StatEffect = effect, .m_EffectBaseValue = value, .m_EffectScalingValue = 0};
    }

    // The stat-effect cache alone, without the rest of the game's start.
    GameManager& StartHub() {
        // As of a profile that needs no migration.
        Player().SetUsesMetagoal2022();
        Player().SetSavedSerializedEggPricesToLevelUpPets(Roster().SerializeAllCurrentEggPricesToLevelUp());
        Build(
            R"(<Object with="SaveManager GameplaySystemsManager AchievementTrackerSystem DailyMissionTrackerSystem"/>)");
        GameManager& hub = Spawn<GameManager>();
        hub.AddStatEffectListeners();
        hub.CreateStatEffectCachedValues();
        hub.RefreshCachedValues();
        hub.StartRoutine(hub.KeepCachedValuesFresh());
        return hub;
    }

    // Owns the test's listeners.
    Base::Object listener;

private:
    static void FlattenDesign() {
        for (PetGameData& pet : DesignData().GetPetGameDataContainer()->petsGameDatas) {
            pet = {.ID = pet.ID, .category = pet.category, .rarity = pet.rarity};
            pet.baseAttackWarmupDuration = pet.baseAttackRestDuration = 0.5f;
            pet.baseDamage = ProgressionCurve(0, 100, 0, 0, 2);
        }
        GameParametersData& parameters = *DesignData().GetGameParametersData();
        for (RuneStatData& rune : parameters.runeStatDatas) {
            rune._valueProgressionExpression = "10 * level";
            rune._priceProgressionExpression = "100 * level";
            rune._maxLevel = 20;
        }
        for (auto& stat : parameters.playerStatDatas)
            stat._valueProgressionExpression = stat.ID == 0 ? "1000" : "level - 1";
    }
};

}  // namespace Game
