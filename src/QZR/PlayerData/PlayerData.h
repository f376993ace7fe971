#pragma once

#include "Base/Variant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QZR {

class PlayerDataEventContainer;
template <class... Payload>
class CoreEvent;
using IntEvent = CoreEvent<int>;

// Preferences in named profiles on one device. Each value is stored under its profile's key (profile 0 uses the
// bare keys, profile 3 stores "Score" as Profile_03Score), and each profile lists the keys it holds, so that it can
// be deleted whole. Changes of profile are announced on the event system's PlayerDataEventContainer, after the
// values are stored.
//
// The storage is a backend behind the ten operations below; the one in use is the engine's preferences, flushed
// after each write. Every text, integer or float saved is read back and checked. Main thread only.
class PlayerData {
public:
    virtual ~PlayerData() = default;

    static constexpr std::string_view keySeparator = "#";
    static constexpr std::string_view profileIndexKey = "PROFILE_INDEX";
    static constexpr std::string_view profilesCount = "PROFILE_COUNT";
    static constexpr std::string_view profileNameKey = "PROFILE_NAME";
    static constexpr std::string_view profileKeyList = "PROFILE_KEYS";

    // The backend of every operation.
    static PlayerData& Data();

    // --- Profiles

    static int ProfilesCount();
    static void SetProfilesCount(int count);
    // A cheat: each profile's name and keys as messages, and the current profile's keys in the log.
    static void ShowProfileKeys();
    // A profile exists once it has a name.
    static bool HasProfile(int profileIndex);
    static int CurrentProfileIndex();
    // Selecting another profile loads its key list and raises onProfileSelected.
    static void SetCurrentProfileIndex(int value);
    // Empty when it has none.
    static std::string GetProfileName(int profileIndex);
    // Raises onProfileRenamed when the name changes.
    static void SetProfileName(int profileIndex, std::string_view name);
    static std::string CurrentProfileName() { return GetProfileName(CurrentProfileIndex()); }
    static void SetCurrentProfileName(std::string_view name) { SetProfileName(CurrentProfileIndex(), name); }
    // Over an existing profile, which is deleted first.
    static void CreateProfile(int profileIndex, std::string_view name);
    // Its values, key list and name. The current index stays, also when it was the current profile. A profile that
    // does not exist is a warning.
    static void DeleteProfile(int profileIndex);
    static std::string GetRawProfileKeys(int profileIndex);
    static std::vector<std::string> GetProfileKeys(int profileIndex);
    // Not empty, and borne by none of the other profiles below maxProfileCount.
    static bool NameIsValid(std::string_view name, int forProfile, int maxProfileCount);

    static std::string GetKeyForProfile(std::string_view key, int profileIndex);
    // Adds a key that is new to the current profile's list, when asked.
    static std::string GetKeyForCurrentProfile(std::string_view key, bool addToSet);

    // --- Values of the current profile

    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    // A dictionary of plain values: null, texts, 32-bit integers and booleans.
    static void SaveObject(std::string_view key, const Base::VariantDictionary& value);
    static std::string LoadString(std::string_view key, std::string_view defaultValue = {});
    static int LoadInt(std::string_view key, int defaultValue = 0);
    static float LoadFloat(std::string_view key, float defaultValue = 0);
    // The default for a missing or empty text; throws FormatError for one that is not such a dictionary.
    static Base::VariantDictionary LoadObject(std::string_view key, const Base::VariantDictionary& defaultValue = {});
    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);
    static void SaveCurrentProfileKeys();

    // The backend.
    virtual void SaveStringInternal(std::string_view key, std::string_view value) = 0;
    virtual void SaveIntInternal(std::string_view key, int value) = 0;
    virtual void SaveFloatInternal(std::string_view key, float value) = 0;
    virtual void SaveObjectInternal(std::string_view key, const Base::VariantDictionary& value) = 0;
    virtual std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) = 0;
    virtual int LoadIntInternal(std::string_view key, int defaultValue) = 0;
    virtual float LoadFloatInternal(std::string_view key, float defaultValue) = 0;
    virtual Base::VariantDictionary LoadObjectInternal(std::string_view key,
                                                       const Base::VariantDictionary& defaultValue) = 0;
    virtual bool InternalHasKey(std::string_view key) = 0;
    virtual void InternalDelete(std::string_view key) = 0;

protected:
    PlayerData() = default;

private:
    static void LoadCurrentProfileKeys(int profileIndex);
    static void Raise(IntEvent PlayerDataEventContainer::* event, int profileIndex);
    static void LogSaveError(const std::string& text);
};

// The engine's preferences, written to disk after every save. Objects are kept as the Base64 text of their binary
// form, and only plain values are ever read back from it.
class PlayerDataPrefs final : public PlayerData {
public:
    void SaveStringInternal(std::string_view key, std::string_view value) override;
    void SaveIntInternal(std::string_view key, int value) override;
    void SaveFloatInternal(std::string_view key, float value) override;
    void SaveObjectInternal(std::string_view key, const Base::VariantDictionary& value) override;
    std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) override;
    int LoadIntInternal(std::string_view key, int defaultValue) override;
    float LoadFloatInternal(std::string_view key, float defaultValue) override;
    Base::VariantDictionary LoadObjectInternal(std::string_view key,
                                               const Base::VariantDictionary& defaultValue) override;
    bool InternalHasKey(std::string_view key) override;
    void InternalDelete(std::string_view key) override;
};

// A backend for a store in the cloud, which there is not: each operation throws NotSupportedError.
class PlayerDataCloud final : public PlayerData {
public:
    void SaveStringInternal(std::string_view key, std::string_view value) override;
    void SaveIntInternal(std::string_view key, int value) override;
    void SaveFloatInternal(std::string_view key, float value) override;
    void SaveObjectInternal(std::string_view key, const Base::VariantDictionary& value) override;
    std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) override;
    int LoadIntInternal(std::string_view key, int defaultValue) override;
    float LoadFloatInternal(std::string_view key, float defaultValue) override;
    Base::VariantDictionary LoadObjectInternal(std::string_view key,
                                               const Base::VariantDictionary& defaultValue) override;
    bool InternalHasKey(std::string_view key) override;
    void InternalDelete(std::string_view key) override;
};

}  // namespace QZR
