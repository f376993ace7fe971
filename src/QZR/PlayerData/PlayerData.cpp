/*
 * Keeps a player's saved values apart by profile, on top of a key-value store. A save or load
 * turns its bare key into the full key of the current profile, then goes through Data to the
 * store. Saves also enter the bare key in a list, cached here and stored beside the values,
 * because DeleteProfile finds what to remove from that list. The cached index and list belong
 * together: CurrentProfileIndex fills both on first use, so it has to run before the list is read.
 * Changes to profiles are announced as events after they are stored.
 */
#include "QZR/PlayerData/PlayerData.h"

#include "Base/Base64.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Nrbf.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/Debug/CheatFunction.h"
#include "QZR/Debug/CheatMessages.h"
#include "QZR/Events/EventSystemRef.h"
#include "QZR/Extensions/StringExtensions.h"
#include "QZR/PlayerData/PlayerDataEvents.h"

#include <cmath>

namespace QZR {

REGISTER(PlayerDataEventContainer)

namespace {

// The current profile, read on first use, and the bare keys it holds, in the order they were first written.
struct Cache {
    // Empty until the first read. Once set, currentProfileKeys is the list of this very profile,
    // so whoever changes the index must reload the list.
    std::optional<int> currentProfileIndex;
    std::vector<std::string> currentProfileKeys;
};

Cache cache;
constexpr float kSaveErrorSeconds = 3600;
constexpr float kProfileKeysSeconds = 30;
constexpr int kProfilesShown = 5;
// Emptying the cache at shutdown makes the next use read the index and the list from the store
// again.
AT_STARTUP(Engine::Runtime::onShutdown.Add(+[] { cache = {}; }));

Cache& Cached() {
    return cache;
}

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

// The one place that picks the store. The object is made on the first call and shared by every
// later one.
PlayerData& PlayerData::Data() {
    static PlayerDataPrefs prefs;
    return prefs;
}

// The count is a stored number of its own, under a key without a profile prefix. It is not worked
// out from the profiles, so CreateProfile and DeleteProfile must each adjust it.
int PlayerData::ProfilesCount() {
    return Data().LoadIntInternal(profilesCount, 0);
}

void PlayerData::SetProfilesCount(int count) {
    Data().SaveIntInternal(profilesCount, count);
}

// A profile exists exactly when its name key is stored, even if the name is empty.
bool PlayerData::HasProfile(int profileIndex) {
    return Data().InternalHasKey(GetKeyForProfile(profileNameKey, profileIndex));
}

int PlayerData::CurrentProfileIndex() {
    Cache& cache = Cached();
    if (!cache.currentProfileIndex) {
        cache.currentProfileIndex = Data().LoadIntInternal(profileIndexKey, 0);
        LoadCurrentProfileKeys(*cache.currentProfileIndex);
    }
    return *cache.currentProfileIndex;
}

void PlayerData::SetCurrentProfileIndex(int value) {
    Cache& cache = Cached();
    // An index not yet read equals no number, so a first call stores and announces the value even
    // when the store already holds it.
    if (cache.currentProfileIndex == value)
        return;
    Data().SaveIntInternal(profileIndexKey, value);
    cache.currentProfileIndex = value;
    // The list is replaced before the event goes out, so a listener that saves or loads already
    // works on the new profile.
    LoadCurrentProfileKeys(value);
    Raise(&PlayerDataEventContainer::onProfileSelected, value);
}

std::string PlayerData::GetProfileName(int profileIndex) {
    return Data().LoadStringInternal(GetKeyForProfile(profileNameKey, profileIndex), "");
}

void PlayerData::SetProfileName(int profileIndex, std::string_view name) {
    // The old name has to be read before the write, since the event is raised only for a real
    // change.
    const std::string before = GetProfileName(profileIndex);
    Data().SaveStringInternal(GetKeyForProfile(profileNameKey, profileIndex), name);
    if (before != name)
        Raise(&PlayerDataEventContainer::onProfileRenamed, profileIndex);
}

void PlayerData::CreateProfile(int profileIndex, std::string_view name) {
    // Replacing a profile clears its old values first and lowers the count, which the line below
    // raises again: 4 goes to 3 and back to 4. Listeners hear of the deletion before the creation.
    if (HasProfile(profileIndex))
        DeleteProfile(profileIndex);
    SetProfileName(profileIndex, name);
    SetProfilesCount(ProfilesCount() + 1);
    Raise(&PlayerDataEventContainer::onProfileCreated, profileIndex);
}

void PlayerData::DeleteProfile(int profileIndex) {
    if (!HasProfile(profileIndex)) {
        Base::Log::Warning("Trying to delete inexisting profile {}", profileIndex);
        return;
    }
    // The values go before the list that names them; with the list deleted first, GetProfileKeys
    // would return nothing and the values would stay behind.
    for (const std::string& key : GetProfileKeys(profileIndex))
        Data().InternalDelete(GetKeyForProfile(key, profileIndex));
    Data().InternalDelete(GetKeyForProfile(profileKeyList, profileIndex));
    Data().InternalDelete(GetKeyForProfile(profileNameKey, profileIndex));
    // Otherwise keys saved again would be taken as listed already, and would outlive the next deletion.
    if (Cached().currentProfileIndex == profileIndex)
        Cached().currentProfileKeys.clear();
    // By now the name key is gone, so HasProfile is false for listeners, and a second deletion
    // stops at the check above and cannot lower the count twice.
    SetProfilesCount(ProfilesCount() - 1);
    Raise(&PlayerDataEventContainer::onProfileDeleted, profileIndex);
}

std::string PlayerData::GetRawProfileKeys(int profileIndex) {
    return Data().LoadStringInternal(GetKeyForProfile(profileKeyList, profileIndex), "");
}

std::vector<std::string> PlayerData::GetProfileKeys(int profileIndex) {
    std::vector<std::string> keys;
    const std::string raw = GetRawProfileKeys(profileIndex);
    if (raw.empty())
        return keys;
    // Split goes by the separator's first character, while SaveCurrentProfileKeys joins with the
    // whole of it, so the two agree only for a separator of one character. A key must not contain
    // that character, or it would come back as two.
    for (std::string& key : Base::Split(raw, keySeparator[0])) {
        // A key listed twice keeps its first place.
        if (!Contains(keys, key))
            keys.push_back(std::move(key));
    }
    return keys;
}

bool PlayerData::NameIsValid(std::string_view name, int forProfile, int maxProfileCount) {
    if (name.empty())
        return false;
    // The profile's own slot is skipped, so it may keep its name. A slot without a profile reads
    // as an empty name, which cannot match because an empty name was refused above.
    for (int index = maxProfileCount - 1; index >= 0; --index) {
        if (index != forProfile && GetProfileName(index) == name)
            return false;
    }
    return true;
}

// Profile 0 and negative indices use the bare key, so their values share the names of the store's
// common entries. Others get a prefix of at least two digits: key "gold" in profile 3 is
// "Profile_03gold". Values already saved are found only while this form stays the same.
std::string PlayerData::GetKeyForProfile(std::string_view key, int profileIndex) {
    if (profileIndex < 1)
        return std::string(key);
    return fmt::format("Profile_{:02}{}", profileIndex, key);
}

std::string PlayerData::GetKeyForCurrentProfile(std::string_view key, bool addToSet) {
    // This call comes first because it may fill the cached list; searched earlier, the list could
    // be empty and the key would look new.
    const int current = CurrentProfileIndex();
    // Saves pass true and loads pass false, so asking for a key that was never saved does not list
    // it. The list is stored before the value is, and only when the key is new to it.
    if (addToSet && !Contains(Cached().currentProfileKeys, key)) {
        Cached().currentProfileKeys.emplace_back(key);
        SaveCurrentProfileKeys();
    }
    return GetKeyForProfile(key, current);
}

void PlayerData::SaveString(std::string_view key, std::string_view value) {
    const std::string full = GetKeyForCurrentProfile(key, true);
    Data().SaveStringInternal(full, value);
    // The value is read back at once through the same store. A difference is reported but not
    // thrown, so the caller goes on as after a good save.
    const std::string read = Data().LoadStringInternal(full, "");
    if (read != value)
        LogSaveError(fmt::format("ERROR CHECKING SAVED STRING FOR {} saved \"{}\" got \"{}\"", full, value, read));
}

void PlayerData::SaveInt(std::string_view key, int value) {
    const std::string full = GetKeyForCurrentProfile(key, true);
    Data().SaveIntInternal(full, value);
    const int read = Data().LoadIntInternal(full, 0);
    if (read != value)
        LogSaveError(fmt::format("ERROR CHECKING SAVED INT FOR {} saved \"{}\" got \"{}\"", full, value, read));
}

void PlayerData::SaveFloat(std::string_view key, float value) {
    const std::string full = GetKeyForCurrentProfile(key, true);
    Data().SaveFloatInternal(full, value);
    const float read = Data().LoadFloatInternal(full, 0);
    // Written as a negated comparison so that NaN is reported too: a difference of NaN fails every
    // comparison. Infinity minus itself is also NaN and is reported likewise. Otherwise a
    // difference up to 0.00001 passes.
    if (!(std::fabs(read - value) <= 0.00001f))
        LogSaveError(fmt::format("ERROR CHECKING SAVED FLOAT FOR {} saved \"{}\" got \"{}\"", full, value, read));
}

void PlayerData::SaveObject(std::string_view key, const Base::VariantDictionary& value) {
    // Objects are not read back and compared, unlike the three plain kinds above.
    Data().SaveObjectInternal(GetKeyForCurrentProfile(key, true), value);
}

std::string PlayerData::LoadString(std::string_view key, std::string_view defaultValue) {
    return Data().LoadStringInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

int PlayerData::LoadInt(std::string_view key, int defaultValue) {
    return Data().LoadIntInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

float PlayerData::LoadFloat(std::string_view key, float defaultValue) {
    return Data().LoadFloatInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

Base::VariantDictionary PlayerData::LoadObject(std::string_view key, const Base::VariantDictionary& defaultValue) {
    return Data().LoadObjectInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

bool PlayerData::HasKey(std::string_view key) {
    return Data().InternalHasKey(GetKeyForCurrentProfile(key, false));
}

void PlayerData::Delete(std::string_view key) {
    // Called for its effect of loading the list. Without it the erase could work on an empty list,
    // and SaveCurrentProfileKeys would then load the stored one and write it back with the key
    // still in it.
    CurrentProfileIndex();
    std::erase(Cached().currentProfileKeys, key);
    SaveCurrentProfileKeys();
    // The false keeps the key from being listed again just after it was taken out.
    Data().InternalDelete(GetKeyForCurrentProfile(key, false));
}

void PlayerData::SaveCurrentProfileKeys() {
    // This has to precede the use of the cached list below, as it may be what loads it.
    const int current = CurrentProfileIndex();
    Data().SaveStringInternal(
        GetKeyForProfile(profileKeyList, current),
        Base::Join(Cached().currentProfileKeys, keySeparator, [](const std::string& key) { return key; }));
}

void PlayerData::LoadCurrentProfileKeys(int profileIndex) {
    Cached().currentProfileKeys = GetProfileKeys(profileIndex);
}

// The pointer to member chooses which event of the container is raised. With no event system or no
// container the event is dropped silently, so profiles can be changed before either exists.
void PlayerData::Raise(IntEvent PlayerDataEventContainer::* event, int profileIndex) {
    const EventSystemRef<PlayerDataEventContainer> eventSystem;
    if (!eventSystem.Value())
        return;
    if (const Base::Ref<PlayerDataEventContainer> events = eventSystem.Events())
        ((*events).*event).Invoke(profileIndex);
}

void PlayerData::LogSaveError(const std::string& text) {
    Base::Log::Error(text);
    CheatMessages::Display(InRed(text), kSaveErrorSeconds);
}

void PlayerData::ShowProfileKeys() {
    const int current = CurrentProfileIndex();
    // Slots 0 to 4 are shown whatever ProfilesCount says; a slot without a profile appears with an
    // empty name. The current one is in full green, the others at 0.66 alpha.
    for (int profile = 0; profile < kProfilesShown; ++profile) {
        const Base::Color green = Base::Color::Parse("#00FF00");
        const std::string name = InColor(GetProfileName(profile), profile == current ? green : green.WithAlpha(0.66f));
        CheatMessages::Display(fmt::format("Profile {} {} = {}", profile, name, GetRawProfileKeys(profile)),
                               kProfileKeysSeconds);
    }
    Base::Log::Info(InColor("Current profile keys", "magenta"));
    // These keys come from the cache, while the lines above show the stored lists, so the two can
    // be compared.
    for (const std::string& key : Cached().currentProfileKeys)
        Base::Log::Info(key);
}

MARK_STATIC(PlayerData, ShowProfileKeys, CheatFunctionAttribute("QZR/PlayerData"))

// --- The engine's preferences

void PlayerDataPrefs::SaveStringInternal(std::string_view key, std::string_view value) {
    Engine::Preferences::SetString(key, value);
    // Save follows each single value here and in the two setters below, so callers need no closing
    // step.
    Engine::Preferences::Save();
}

void PlayerDataPrefs::SaveIntInternal(std::string_view key, int value) {
    Engine::Preferences::SetInt(key, value);
    Engine::Preferences::Save();
}

void PlayerDataPrefs::SaveFloatInternal(std::string_view key, float value) {
    Engine::Preferences::SetFloat(key, value);
    Engine::Preferences::Save();
}

void PlayerDataPrefs::SaveObjectInternal(std::string_view key, const Base::VariantDictionary& value) {
    // The dictionary becomes NRBF bytes and then Base64 text, because the preferences take strings
    // and not bytes. LoadObjectInternal undoes the two steps in reverse order, so both must change
    // together.
    SaveStringInternal(key, Base::Base64::Encode(Base::Nrbf::Write(value)));
}

std::string PlayerDataPrefs::LoadStringInternal(std::string_view key, std::string_view defaultValue) {
    return Engine::Preferences::GetString(key, defaultValue);
}

int PlayerDataPrefs::LoadIntInternal(std::string_view key, int defaultValue) {
    return Engine::Preferences::GetInt(key, defaultValue);
}

float PlayerDataPrefs::LoadFloatInternal(std::string_view key, float defaultValue) {
    return Engine::Preferences::GetFloat(key, defaultValue);
}

Base::VariantDictionary PlayerDataPrefs::LoadObjectInternal(std::string_view key,
                                                            const Base::VariantDictionary& defaultValue) {
    const std::string text = Engine::Preferences::GetString(key, "");
    // A missing key and an empty text both give the default. Text that decodes to something other
    // than a dictionary throws instead, so damaged data is not mistaken for absent data.
    if (text.empty())
        return defaultValue;
    std::optional<Base::VariantDictionary> read = Base::Nrbf::Read(Base::Base64::Decode(text));
    if (!read)
        throw Base::FormatError("The value under {} is not a dictionary of plain values.", key);
    return std::move(*read);
}

bool PlayerDataPrefs::InternalHasKey(std::string_view key) {
    return Engine::Preferences::HasKey(key);
}

void PlayerDataPrefs::InternalDelete(std::string_view key) {
    Engine::Preferences::DeleteKey(key);
}

// --- The cloud

namespace {

// Being marked as never returning, it lets the methods below that promise a value end without a
// return statement.
[[noreturn]] void NoCloud() {
    throw Base::NotSupportedError("The cloud store is not implemented.");
}

}  // namespace

// Each method of this store throws, loads and key checks included, so it cannot stand in for
// PlayerDataPrefs in Data.
void PlayerDataCloud::SaveStringInternal(std::string_view, std::string_view) {
    NoCloud();
}

void PlayerDataCloud::SaveIntInternal(std::string_view, int) {
    NoCloud();
}

void PlayerDataCloud::SaveFloatInternal(std::string_view, float) {
    NoCloud();
}

void PlayerDataCloud::SaveObjectInternal(std::string_view, const Base::VariantDictionary&) {
    NoCloud();
}

std::string PlayerDataCloud::LoadStringInternal(std::string_view, std::string_view) {
    NoCloud();
}

int PlayerDataCloud::LoadIntInternal(std::string_view, int) {
    NoCloud();
}

float PlayerDataCloud::LoadFloatInternal(std::string_view, float) {
    NoCloud();
}

Base::VariantDictionary PlayerDataCloud::LoadObjectInternal(std::string_view, const Base::VariantDictionary&) {
    NoCloud();
}

bool PlayerDataCloud::InternalHasKey(std::string_view) {
    NoCloud();
}

void PlayerDataCloud::InternalDelete(std::string_view) {
    NoCloud();
}

}  // namespace QZR
