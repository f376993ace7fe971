/*
 * Moves the state of a save class between memory and its file. Saving queues the dictionary from
 * GetDictionaryToSerialize with the save manager. Loading reads the file or its generation,
 * decodes it as an encrypted dictionary or else as legacy lines, adds missing keys from
 * DefaultDictionary and hands the result to Apply. The flag mayReplaceFile ties the two together:
 * a file that is there at the start stays untouched by SaveData until LoadData has read it or
 * DeleteSaveFile has run. CheckCheaters stands apart and compares the file's MD5 with the one in
 * the preferences.
 */
#include "Game/Data/Saving/IBaseData.h"

#include "Base/Files.h"
#include "Engine/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Saving/EncryptExtension.h"
#include "Game/Data/Saving/LegacyText.h"
#include "Game/Data/Saving/SaveManager.h"
#include "QZR/Logging/Logger.h"

namespace Game {

namespace Files = Base::Files;
namespace Log = Base::Log;

// The name must not be empty, as substr(1) throws on an empty string.
std::filesystem::path IBaseData::SavePath() const {
    return Engine::Application::DataFolder() /
           (Base::ToLowerAscii(dataName.substr(0, 1)) + dataName.substr(1) + ".dat");
}

std::string IBaseData::HashKey() const {
    return dataName + "Hashcode";
}

bool IBaseData::DataExists() const {
    return Files::ExistsWithGeneration(SavePath());
}

void IBaseData::SaveData() {
    const auto saveManager = SaveManager::Instance();
    if (!saveManager)
        return;
    if (!mayReplaceFile && DataExists()) {
        Log::Warning("[{}] Not saved: {} has not been loaded.", dataName, SavePath().string());
        return;
    }
    // Set before the write ends: once the file appears, the next SaveData would otherwise take it
    // for one that was never loaded, and refuse.
    mayReplaceFile = true;
    saveManager->WriteToFileAsync(GetDictionaryToSerialize(), SavePath(), HashKey());
}

void IBaseData::LoadData() {
    // Starts as an empty dictionary, not as nothing, so a read that throws ends in the defaults.
    std::optional<SaveDictionary> data = SaveDictionary();
    const bool isRead = Log::Guarded(fmt::format("[{}] Cannot load the save", dataName), [&] { data = ReadSave(); });
    // Should applying throw, the half-set state must not reach the file.
    const bool hasState = std::exchange(mayReplaceFile, false);
    // A file without a dictionary leaves the state as it is, and at the start that is not yet one to play with.
    if (!data && !hasState)
        ApplyLoadedData(SaveDictionary());
    ApplyLoadedData(std::move(data));
    // A read that threw leaves the flag off, so later saves spare a file whose content is still
    // unknown.
    mayReplaceFile = isRead;
}

void IBaseData::ApplyLoadedData(std::optional<SaveDictionary> data) {
    if (data)
        Apply(FillDictionaryEmptyKeys(*data));
    else
        ApplyNoData();
}

void IBaseData::ApplyNoData() {
    Log::Error("Can't apply null data");
}

SaveDictionary& IBaseData::FillDictionaryEmptyKeys(SaveDictionary& data) const {
    for (auto& [key, value] : DefaultDictionary()) {
        if (!data.Contains(key))
            data.Add(key, std::move(value));
    }
    return data;
}

SaveDictionary IBaseData::ParseDictionary(std::span<const std::string> lines) const {
    SaveDictionary data = DefaultDictionary();
    // Walks the defaults, so names in the lines that have no default are dropped. A default of 5
    // for "gold" and a line "gold=12" give the integer 12; a default that is neither integer nor
    // boolean comes back as text.
    for (auto& [key, value] : data) {
        if (value.Is<int>())
            value = BaseData::CheckLoadInt(key, lines, value.Get<int>());
        else if (value.Is<bool>())
            value = BaseData::CheckLoadBool(key, lines, value.Get<bool>());
        else
            value = BaseData::CheckLoadString(key, lines, value.ToString());
    }
    return data;
}

SaveDictionary IBaseData::GetLocalFilledDictionary() const {
    return ParseDictionary(BaseData::SplitLines(DataExists() ? Files::Read(StoredPath()) : ""));
}

std::optional<SaveDictionary> IBaseData::GetDictionaryData(const std::filesystem::path& path) const {
    const Files::Path file = path.empty() ? SavePath() : path;
    try {
        return EncryptExtension::BinaryDecompressAndDecrypt(Files::Read(file));
    } catch (const Base::Error&) {
        QZR::Logger::Log(fmt::format("[{}] couldn't find file : {}, returning empty data", dataName, file.string()));
        return SaveDictionary();
    }
}

void IBaseData::CheckCheaters() {
    namespace Preferences = Engine::Preferences;
    const std::string key = HashKey();
    if (!DataExists() || !Preferences::HasKey(key))
        return;
    // Stays false when the check itself throws, so a read error does not flag the player.
    bool isEdited = false;
    Log::Guarded(fmt::format("[{}] Cannot check the save", dataName), [&] {
        const Files::Path file = StoredPath();
        const std::string checksum = EncryptExtension::GetMD5HashFromFile(file);
        const std::string stored = Preferences::GetString(key);
        if (stored == checksum)
            return;
        // A bit flipped in the preferences leaves their JSON whole, and only their generation can tell it from an
        // edit of the save: a player who edits the save leaves both checksums as they were.
        const bool isWellFormed = EncryptExtension::IsMD5Hash(stored);
        // With stored sum A, file sum B and generation B, the preferences are at fault and their
        // generation is taken. With A in both and B from the file, this branch is skipped and the
        // save counts as edited.
        if (!isWellFormed || Preferences::GetGenerationString(key) == checksum) {
            const std::string why = isWellFormed ? fmt::format("{} does not match {}, but its last good copy does", key,
                                                               file.filename().string())
                                                 : fmt::format("{} is no checksum", key);
            if (!Preferences::TakeGeneration(why) && !isWellFormed)
                Log::Error("[{}] The stored checksum is damaged, and there is no good copy of it.", dataName);
            // Read again, since TakeGeneration may have changed it. A value that is still no
            // checksum proves nothing, so it is deleted and the player is not flagged.
            if (!EncryptExtension::IsMD5Hash(Preferences::GetString(key))) {
                Preferences::DeleteKey(key);
                return;
            }
        }
        isEdited = Preferences::GetString(key) != checksum;
    });
    if (isEdited)
        AppData::Instance()->FlagFileChangerCheater();
}

void IBaseData::DeleteSaveFile() {
    // Goes before the deletion, or a queued write could bring the file back.
    if (const auto saveManager = SaveManager::Instance())
        saveManager->DiscardPendingWrites(SavePath());
    if (DataExists()) {
        Log::Guarded(fmt::format("[{}] Cannot delete the save", dataName),
                     [&] { Files::DeleteWithGeneration(SavePath()); });
    }
    mayReplaceFile = true;
    isLostToDamage = false;
}

// Throws when the file holds something that has been neither read nor put in a safe place.
std::optional<SaveDictionary> IBaseData::ReadSave() {
    std::optional<SaveDictionary> data;
    const Files::KeptBytes found =
        Files::ReadWithGeneration(SavePath(), fmt::format("[{}] The save", dataName), [&](const std::string& text) {
            // The test keeps its own result, so the text need not be decoded twice. When the file
            // fails and the generation passes, `data` ends with the generation's dictionary.
            data = Decode(text);
            return data.has_value();
        });
    isLostToDamage = found.kept == Files::Kept::Damaged;
    const bool isLoaded = found.kept == Files::Kept::Whole || found.kept == Files::Kept::FromGeneration;
    return isLoaded ? std::move(data) : SaveDictionary();
}

// Nothing for a text that is neither a save nor a legacy one.
std::optional<SaveDictionary> IBaseData::Decode(const std::string& text) const {
    try {
        return EncryptExtension::BinaryDecompressAndDecrypt(text);
    } catch (const Base::FormatError&) {
        const std::vector<std::string> lines = BaseData::SplitLines(text);
        if (IsLegacySave(lines))
            return ParseDictionary(lines);
        return std::nullopt;
    }
}

bool IBaseData::IsLegacySave(std::span<const std::string> lines) const {
    // One known name is enough, so a legacy file that lacks some of the fields still counts.
    return std::ranges::any_of(
        DefaultDictionary(), [&](const auto& entry) { return BaseData::FindVariable(entry.first, lines).has_value(); });
}

// After a crash between the writing of the generation and of the file, only the generation may stand.
Files::Path IBaseData::StoredPath() const {
    const Files::Path path = SavePath();
    // Names the generation also when neither file exists, so the callers test DataExists first.
    return Files::Exists(path) ? path : Files::GenerationOf(path);
}

}  // namespace Game
