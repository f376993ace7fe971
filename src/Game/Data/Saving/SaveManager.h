#pragma once

#include "Game/Data/Saving/IBaseData.h"
#include "Hollowpine/Core/Singleton.h"

namespace Game {

class SaveWriter;

// The way from the data singletons to their files: it queues their saves for a background thread, stores the
// checksums of what was written, loads them all at the start, and keeps named copies of the files.
class SaveManager : public Hollowpine::Singleton<SaveManager> {
public:
    static constexpr std::string_view kLocalSaveFolder = "SAVES";
    static constexpr std::string_view kDefaultSaveName = "default_save";

    Base::DateTime lastSaveTime;

    SaveManager();

    void Initialize();

    // Returns at once. With an empty key no checksum is stored.
    void WriteToFileAsync(SaveDictionary content, std::filesystem::path path, std::string playerPrefHashKey);
    // Only queues: the next save or flush writes it. Any thread may call this.
    void AddFileToWrite(SaveDictionary content, std::filesystem::path path, std::string playerPrefHashKey = {});
    void DiscardPendingWrites(const std::filesystem::path& path);
    // Returns once all that is queued is on the disk, with its checksums.
    void SaveImmediate();

    void SaveLocalData();
    void LoadlocalData();
    // Until then the singletons hold nothing worth saving.
    bool HasLoadedLocalData() const { return hasLoadedLocalData; }
    void CheckCheaters();
    // Wipes the player's progress, and quits.
    void DeleteLocalData();
    void QuitGame();

    // Save slots: folders of copies of the live files. Their names are trimmed and in lower case.
    std::filesystem::path BackupSavePath() const;
    std::string CurrentSaveName() const;
    void SetCurrentSaveName(std::string_view name);
    bool IsDefaultSave() const;
    // From the loading of a slot until the next start has handled it.
    bool LocalSaveJustLoaded() const;
    void SetLocalSaveJustLoaded();
    void SetLocalSaveJustLoadedHandled();

    // These three throw FileError, and stop, at a file that they cannot copy.
    void SaveAs(std::string_view saveName);
    void SaveTo(const std::filesystem::path& folder);
    void CopyFileTo(const std::filesystem::path& source, const std::filesystem::path& folderDestination);

    // Puts the slot's files in place of the live ones and quits; nothing more is saved in this run.
    // On a FileError the running game stays the live one.
    void LoadLocalSave(std::string_view saveName);
    void LoadDefaultSave();
    // Without the default slot.
    std::vector<std::string> GetLocalSaves() const;
    static std::vector<std::string> GetLocalSavesList();

private:
    // In the order in which they are saved and loaded.
    static std::vector<IBaseData*> DataSingletons();

    void OnQuit() override { SaveImmediate(); }
    void OnDestroy() override { SaveImmediate(); }

    void ReplaceLiveFiles(const std::filesystem::path& slotFolder);

    // Shared with the background work, which may outlast this component.
    std::shared_ptr<SaveWriter> writer;
    bool hasLoadedLocalData = false;
    bool hasLoadedSlot = false;

    DESCRIBE(SaveManager, Hollowpine::SingletonBase, lastSaveTime)
};

}  // namespace Game
