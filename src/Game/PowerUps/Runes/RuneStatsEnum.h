/*
 * Names rune IDs so that code can write a rune instead of a number. RunesList casts in both
 * directions, from a rune's ID to look up its milestone and from a name to call GetRuneByID, so
 * each number must equal that rune's ID.
 */
#pragma once

namespace Game::RuneStatsEnum {

// The normal runes by their ID, as rewards name them.
enum class RUNE {
    // Lies outside the rune IDs, which start at 0.
    NONE = -1,
    RuneStat_00_Titan = 0,
    RuneStat_01_Eagle = 1,
    RuneStat_02_Gold = 2,
    RuneStat_03_Gem = 3,
    RuneStat_04_Clover = 4,
    RuneStat_05_Time = 5,
    RuneStat_06_Master = 6,
    RuneStat_07_Fire = 7,
    RuneStat_08_Fang = 8,
    RuneStat_09_Boon = 9,
    RuneStat_10_Crown = 10,
    RuneStat_11_Spring = 11,
    RuneStat_12_Traveler = 12,
    RuneStat_13_Blood = 13,
    RuneStat_14_Discount = 14,
    RuneStat_15_Squad = 15,
    RuneStat_16_Forgotten = 16,
    RuneStat_17_Tesla = 17,
    RuneStat_18_Hiker = 18,
    RuneStat_19_Telescope = 19,
    RuneStat_20_Horn = 20,
    RuneStat_21_DragonFruit = 21,
    RuneStat_22_Grail = 22,
    RuneStat_23_Lightning = 23,
};

}  // namespace Game::RuneStatsEnum
