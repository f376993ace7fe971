#pragma once

#include "Game/Data/Saving/DataInstance.h"

namespace Game::CloudSaveFiles {

inline constexpr std::string_view kAppDataFileName = "appData.dat";
inline constexpr std::string_view kAllPlayerDataFileName = "allPlayerData.dat";

// One compact JSON object, members in the dictionary's order. Everything outside the printable ASCII range is
// escaped, so the bytes, and with them the file's checksum, do not depend on how a reader treats UTF-8.
std::string ToJson(const SaveDictionary& data);
// Numbers come back as 64-bit integers or doubles; arrays and objects as their JSON text. Nullopt for a text that is
// no JSON object.
std::optional<SaveDictionary> FromJson(std::string_view text);
// Nullopt, with a warning, for a file that is missing, unreadable or no JSON object.
std::optional<SaveDictionary> Read(const std::filesystem::path& path);

// The dictionaries of PlayerData, StatisticsData, WorldData and TimeData merged: the first that holds a key gives it.
SaveDictionary AllPlayerData();

// The conflict rule: true when the local save may stand without asking the player. That is when the cloud copy is
// no further on in save counts and descends from the same first save. A copy that lacks either dictionary has nothing
// to offer. First-save times are compared at whole seconds, which is all that the text of a date keeps.
bool KeepsLocalSave(const DataInstance& cloud, int localSaveVersion, Base::DateTime localFirstSaveTime,
                    Base::DateTime now);

}  // namespace Game::CloudSaveFiles
