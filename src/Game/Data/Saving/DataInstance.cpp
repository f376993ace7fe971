/*
 * Holds a loaded copy of the save in two numbered slots and installs it into the game's data
 * singletons. ApplyAllData reads the local tutorial progress first, loads the singletons in turn,
 * and only then puts back what loading must not undo.
 */
#include "Game/Data/Saving/DataInstance.h"

#include "Game/Data/AppData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"

namespace Game {

void DataInstance::SetData(int index, std::optional<SaveDictionary> data) {
    if (index == 0)
        appData = std::move(data);
    else if (index == 1)
        allPlayerData = std::move(data);
}

// A null pointer means an unknown index; a pointer to an empty optional means a known slot without
// a copy.
const std::optional<SaveDictionary>* DataInstance::GetData(int index) const {
    if (index == 0)
        return &appData;
    if (index == 1)
        return &allPlayerData;
    return nullptr;
}

void DataInstance::ApplyAllData() const {
    PlayerData& player = *PlayerData::Instance();
    // Must be read before the player's data is loaded over it. With 5 here and 3 in the copy, the
    // check below restores 5; with 7 in the copy, 7 stays.
    const int ftueState = player.FtueState();

    AppData::Instance()->ApplyLoadedData(appData);
    // Each singleton takes only its own keys of the merged dictionary.
    player.ApplyLoadedData(allPlayerData);
    // The event's tutorial goes with the event that the save is in: one taken on another computer does not teach it
    // again.
    const bool tleFtueCompleted = player.IsTLEFTUECompleted();
    StatisticsData::Instance()->ApplyLoadedData(allPlayerData);
    WorldData::Instance()->ApplyLoadedData(allPlayerData);
    TimeData::Instance()->ApplyLoadedData(allPlayerData);

    if (player.FtueState() < ftueState)
        player.ApplyFTUEState(ftueState);
    if (player.IsTLEFTUECompleted() != tleFtueCompleted)
        player.ApplyTleFTUEState(tleFtueCompleted);
}

std::string DataInstance::ToString() const {
    std::string text;
    const auto append = [&](std::string_view title, const std::optional<SaveDictionary>& data) {
        text += title;
        // Tells a missing copy from an empty dictionary, which prints its title alone.
        if (!data) {
            text += " null";
            return;
        }
        for (const auto& [key, value] : *data)
            text += fmt::format("\n {} - {}", key, value.ToString());
    };
    append("\n appdata :", appData);
    append("\n allPlayerData :", allPlayerData);
    return text;
}

}  // namespace Game
