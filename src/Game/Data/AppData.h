#pragma once

#include "Engine/Time.h"
#include "Game/Data/Saving/IBaseData.h"
#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// What is saved about the application rather than the game: which version wrote the save, when and how often, and
// whether a save file was ever found edited.
class AppData : public Hollowpine::SingletonScriptableObject<AppData>, public IBaseData {
public:
    static constexpr std::string_view kMetagoalUpdateVersion = "0.4.0";

    int saveVersion = 0;  // counts the saves
    Base::DateTime firstSaveTime = Engine::Time::Now();
    Base::DateTime lastSaveTime = firstSaveTime;
    bool needsToLoadFromServer = false;  // always saved as false: only a cloud copy changed from outside has it
    Base::DateTime eulaAcceptedDate;
    bool cheaterFlagged = false;
    bool fileChangerFlagged = false;

    AppData() : IBaseData("AppData") {}

    const std::string& Version() const { return version; }
    // The version that the save had at this start.
    const std::string& LastVersionBeforeRefresh() const { return lastVersionBeforeRefresh; }
    const std::string& GetCurrentAppVersion() const { return version; }
    void RefreshCurrentAppVersion(std::string_view newVersion);
    // Of the version as it was loaded: ask before the refresh.
    bool LastSaveBeforeMetagoalUpdate() const;

    void SaveData() override;
    void DeleteData(bool fireEvent) override;
    SaveDictionary GetDictionaryToSerialize() override;
    // Unlike the other singletons' this reads JSON, as the cloud's files are. A missing or empty file gives nothing.
    std::optional<SaveDictionary> GetDictionaryData(const std::filesystem::path& path = {}) const override;
    void ResetCloudSaveData();

    // A flag is only a record: the edited save stays loaded.
    void CheckCheaters() override;
    void FlagFileChangerCheater();
    void FlagCheater();

private:
    SaveDictionary DefaultDictionary() const override;
    void Apply(const SaveDictionary& data) override;
    void ApplyNoData() override;

    std::string version;
    std::string lastVersionBeforeRefresh;

    DESCRIBE(AppData, Engine::Asset, saveVersion, firstSaveTime, lastSaveTime, needsToLoadFromServer, eulaAcceptedDate,
             version, lastVersionBeforeRefresh, cheaterFlagged, fileChangerFlagged)
};

}  // namespace Game
