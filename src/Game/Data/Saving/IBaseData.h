#pragma once

#include "Base/Variant.h"

#include <filesystem>
#include <optional>
#include <span>

namespace Game {

// Values are texts, 32-bit integers, booleans or null. Big numbers, dates and lists go in as text (BaseData.h).
using SaveDictionary = Base::VariantDictionary;

// A singleton that lives in a save file. It says how it becomes a dictionary and back; the way between the dictionary
// and the disk is the same for all of them, and is here. For the main thread only.
class IBaseData {
public:
    std::filesystem::path SavePath() const;
    // The preference that holds the checksum of the file as the game last wrote it.
    std::string HashKey() const;
    // The file or its last good generation, the save's name followed by "copy" (Base::Files::GenerationOf).
    bool DataExists() const;
    // The last load found the file and its generation damaged, and so loaded the defaults.
    bool IsLostToDamage() const { return isLostToDamage; }

    // Queues a snapshot with the save manager, if there is one. It never replaces a file that this run has not loaded.
    virtual void SaveData();
    // Does not throw for a file that is missing, damaged or unreadable. A damaged file is moved aside and its
    // generation loaded; without a whole generation, as for a missing or unreadable file, the defaults load.
    void LoadData();
    // Deletes the file and resets the state.
    virtual void DeleteData(bool fireEvent) = 0;

    virtual SaveDictionary GetDictionaryToSerialize() = 0;
    // Keys that `data` lacks take their defaults.
    void ApplyLoadedData(std::optional<SaveDictionary> data);
    SaveDictionary& FillDictionaryEmptyKeys(SaveDictionary& data) const;

    // Reads the lines of a legacy save: every key, as the kind of its default.
    SaveDictionary ParseDictionary(std::span<const std::string> lines) const;
    SaveDictionary GetLocalFilledDictionary() const;
    // Decodes a save file, by default its own. One that cannot be decoded is logged and gives an empty dictionary.
    virtual std::optional<SaveDictionary> GetDictionaryData(const std::filesystem::path& path = {}) const;

    // Has AppData flag the save when the file is not as the game last wrote it.
    virtual void CheckCheaters();

protected:
    // "WorldData" is kept in worldData.dat, with its checksum under "WorldDataHashcode".
    explicit IBaseData(std::string_view name) : dataName(name) {}
    virtual ~IBaseData() = default;

    // Every key that Apply reads, with the value that it has where a save lacks it.
    virtual SaveDictionary DefaultDictionary() const = 0;
    // `data` has every key of DefaultDictionary, though with any kind of value.
    virtual void Apply(const SaveDictionary& data) = 0;
    // The save held something that is no dictionary. Logs an error, and changes nothing.
    virtual void ApplyNoData();

    // For DeleteData. Also drops the saves that are still on their way to the file.
    void DeleteSaveFile();

private:
    std::optional<SaveDictionary> ReadSave();
    std::optional<SaveDictionary> Decode(const std::string& text) const;
    bool IsLegacySave(std::span<const std::string> lines) const;
    std::filesystem::path StoredPath() const;

    std::string dataName;
    bool mayReplaceFile = false;
    bool isLostToDamage = false;
};

}  // namespace Game
