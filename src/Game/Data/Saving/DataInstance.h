#pragma once

#include "Game/Data/Saving/IBaseData.h"

namespace Game {

// One copy of the save from elsewhere: the application's dictionary, and the other four singletons' merged into one.
// Either may be missing, which means that there is no such copy.
class DataInstance {
public:
    std::optional<SaveDictionary> appData;        // index 0
    std::optional<SaveDictionary> allPlayerData;  // index 1

    // Any other index is ignored.
    void SetData(int index, std::optional<SaveDictionary> data);
    const std::optional<SaveDictionary>* GetData(int index) const;
    bool HasBoth() const { return appData && allPlayerData; }

    // Installs the copy into the five singletons, and saves nothing. The player never goes back in the tutorial by
    // loading, and the event tutorial's flag stays the local one.
    void ApplyAllData() const;

    // For the log: every key and value of both.
    std::string ToString() const;
};

}  // namespace Game
