/*
 * Ties each typed value to its storage by handing the base class two lambdas, one that writes a
 * key and one that reads it with a fallback. The Saved types call the engine's preferences
 * directly and flush after each assignment. The Profile types go through PlayerData, which turns
 * the key into the current profile's key, and remember which profile their cached value came from.
 */
#include "QZR/PlayerData/SavedType.h"

#include "Base/Errors.h"
#include "Base/Maths.h"
#include "Base/Parse.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/Events/EventSystemRef.h"
#include "QZR/PlayerData/PlayerData.h"
#include "QZR/PlayerData/PlayerDataEvents.h"

namespace QZR {
namespace {

namespace Prefs = Engine::Preferences;

constexpr std::string_view kTicks = "ticks";

// Turns the stored tick text back into a date. A dictionary without a text under the ticks key
// throws CastError and does not fall back to the default.
Base::DateTime ToDate(const Base::VariantDictionary& stored) {
    const Base::Variant* ticks = stored.Find(kTicks);
    if (!ticks || !ticks->Is<std::string>())
        throw Base::CastError("The object holds no date.");
    return Base::DateTime(Base::ParseLong(ticks->Get<std::string>()));
}

}  // namespace

// SetValue calls this after the save lambda, which only sets the value in the preferences.
// ProfileVariable needs no such step, because the backend of PlayerData flushes each write itself.
template <class T>
void SavedPlayerData<T>::CommitSave() {
    Prefs::Save();
}

// The template's members are defined in this source file, so a value type missing from these lists
// would fail to link.
template class SavedPlayerData<bool>;
template class SavedPlayerData<int>;
template class SavedPlayerData<float>;
template class SavedPlayerData<std::string>;

// The default is turned into 1 or 0 as well, so a missing key reads back as the default: true
// becomes 1, and 1 == 1 gives true.
SavedBool::SavedBool(std::string key, bool defaultValue)
    : SavedPlayerData(
          std::move(key), defaultValue, [](const std::string& k, bool v) { Prefs::SetInt(k, v ? 1 : 0); },
          [](const std::string& k, bool fallback) { return Prefs::GetInt(k, fallback ? 1 : 0) == 1; }) {}

SavedInt::SavedInt(std::string key, int defaultValue)
    : SavedPlayerData(
          std::move(key), defaultValue, [](const std::string& k, int v) { Prefs::SetInt(k, v); },
          [](const std::string& k, int fallback) { return Prefs::GetInt(k, fallback); }) {}

SavedFloat::SavedFloat(std::string key, float defaultValue)
    : SavedPlayerData(
          std::move(key), defaultValue, [](const std::string& k, float v) { Prefs::SetFloat(k, v); },
          [](const std::string& k, float fallback) { return Prefs::GetFloat(k, fallback); }) {}

SavedString::SavedString(std::string key, std::string defaultValue)
    : SavedPlayerData(
          std::move(key), std::move(defaultValue),
          [](const std::string& k, const std::string& v) { Prefs::SetString(k, v); },
          [](const std::string& k, const std::string& fallback) { return Prefs::GetString(k, fallback); }) {}

template <class T>
ProfileVariable<T>::~ProfileVariable() {
    const EventSystemRef<PlayerDataEventContainer> eventSystem;
    if (eventSystem.Value())
        eventSystem.UnregisterFromAllEvents(this);
}

template <class T>
bool ProfileVariable<T>::HasValue() const {
    // A value loaded in profile 0 stops counting once profile 3 is current, as 0 == 3 is false,
    // and the next Value() loads again.
    return profileIndex == PlayerData::CurrentProfileIndex();
}

template <class T>
void ProfileVariable<T>::SetHasValue(bool loaded) {
    // SetValue comes here before it saves, so the index noted is that of the profile the write
    // goes to; -1 marks a value not loaded.
    profileIndex = loaded ? PlayerData::CurrentProfileIndex() : -1;
}

template <class T>
std::string ProfileVariable<T>::ToString() {
    const T& current = this->Value();
    std::string text;
    if constexpr (std::is_same_v<T, Base::DateTime>)
        text = current.ToString();
    else
        text = fmt::format("{}", current);
    // Passing false keeps mere printing from adding the key to the profile's list. Red means equal
    // to the default, even when that value was explicitly saved.
    return InCyan(PlayerData::GetKeyForCurrentProfile(this->Key, false)) + " " +
           (current == this->defaultValue ? InRed(text) : InGreen(text));
}

template class ProfileVariable<bool>;
template class ProfileVariable<int>;
template class ProfileVariable<float>;
template class ProfileVariable<std::string>;
template class ProfileVariable<Base::DateTime>;

ProfileBool::ProfileBool(std::string key, bool defaultValue)
    : ProfileVariable(
          std::move(key), defaultValue, [](const std::string& k, bool v) { PlayerData::SaveInt(k, v ? 1 : 0); },
          [](const std::string& k, bool fallback) { return PlayerData::LoadInt(k, fallback ? 1 : 0) == 1; }) {}

ProfileInt::ProfileInt(std::string key, int defaultValue)
    : ProfileVariable(
          std::move(key), defaultValue, [](const std::string& k, int v) { PlayerData::SaveInt(k, v); },
          [](const std::string& k, int fallback) { return PlayerData::LoadInt(k, fallback); }) {}

ProfileInt& ProfileInt::operator++() {
    // At 2147483647 this wraps to -2147483648, where a plain + 1 would be undefined behaviour.
    SetValue(Base::WrappingAdd(Value(), 1));
    return *this;
}

ProfileFloat::ProfileFloat(std::string key, float defaultValue)
    : ProfileVariable(
          std::move(key), defaultValue, [](const std::string& k, float v) { PlayerData::SaveFloat(k, v); },
          [](const std::string& k, float fallback) { return PlayerData::LoadFloat(k, fallback); }) {}

ProfileString::ProfileString(std::string key, std::string defaultValue)
    : ProfileVariable(
          std::move(key), std::move(defaultValue),
          [](const std::string& k, const std::string& v) { PlayerData::SaveString(k, v); },
          [](const std::string& k, const std::string& fallback) { return PlayerData::LoadString(k, fallback); }) {}

ProfileDate::ProfileDate(std::string key, Base::DateTime defaultValue)
    : ProfileVariable(
          std::move(key), defaultValue,
          [](const std::string& k, const Base::DateTime& v) {
              Base::VariantDictionary stored;
              // Ticks are 64-bit and the dictionary's integers only 32-bit, so the count is stored
              // as text.
              stored.Add(std::string(kTicks), std::to_string(v.Ticks()));
              PlayerData::SaveObject(k, stored);
          },
          [](const std::string& k, const Base::DateTime& fallback) {
              // Loaded without a default, a missing key gives an empty dictionary, which selects
              // the fallback here.
              const Base::VariantDictionary stored = PlayerData::LoadObject(k);
              return stored.empty() ? fallback : ToDate(stored);
          }) {}

}  // namespace QZR
