#pragma once

#include "Base/DateTime.h"
#include "QZR/Extensions/StringExtensions.h"

#include <fmt/format.h>

#include <functional>
#include <string>

namespace QZR {

// One preference key bound to one value: read from storage when first needed, kept, and written back on every
// assignment, also of the same value. Two are equal by their values, whatever their keys; they do not compare
// with == (which would read as comparing the bindings).
template <class T>
class SavedType {
public:
    using SaveDelegate = std::function<void(const std::string& key, const T& value)>;
    using LoadDelegate = std::function<T(const std::string& key, const T& defaultValue)>;

    SavedType(std::string key, T defaultValue, SaveDelegate save, LoadDelegate load)
        : Key(std::move(key)), defaultValue(std::move(defaultValue)), Save(std::move(save)), Load(std::move(load)) {}
    SavedType(const SavedType&) = delete;
    virtual ~SavedType() = default;

    const T& Value() {
        if (!HasValue()) {
            value = Load(Key, defaultValue);
            SetHasValue(true);
        }
        return value;
    }
    void SetValue(T newValue) {
        value = std::move(newValue);
        SetHasValue(true);
        Save(Key, value);
        CommitSave();
    }
    operator T() { return Value(); }

    bool Equals(SavedType& other) { return Value() == other.Value(); }
    bool operator==(const SavedType&) const = delete;

    size_t Hash() const { return std::hash<std::string>()(Key); }
    virtual std::string ToString() { return Key + " " + InGreen(fmt::format("{}", Value())); }

    const std::string Key;
    const T defaultValue;

protected:
    virtual void CommitSave() {}
    virtual void SetHasValue(bool loaded) { hasValue = loaded; }
    virtual bool HasValue() const { return hasValue; }

    T value{};

private:
    bool hasValue = false;
    SaveDelegate Save;
    LoadDelegate Load;
};

// Straight to the engine's preferences, written to disk after each assignment.
template <class T>
class SavedPlayerData : public SavedType<T> {
public:
    using SavedType<T>::SavedType;

protected:
    void CommitSave() override;
};

// A flag kept as the integer 1 or 0; any other stored number reads false.
class SavedBool final : public SavedPlayerData<bool> {
public:
    SavedBool(std::string key, bool defaultValue);
};

class SavedInt final : public SavedPlayerData<int> {
public:
    SavedInt(std::string key, int defaultValue);
};

class SavedFloat final : public SavedPlayerData<float> {
public:
    SavedFloat(std::string key, float defaultValue);
};

class SavedString final : public SavedPlayerData<std::string> {
public:
    SavedString(std::string key, std::string defaultValue);
};

// Through the current profile of PlayerData. It counts as loaded only for the profile it was loaded in, so after a
// change of profile it reads that profile's key.
template <class T>
class ProfileVariable : public SavedType<T> {
public:
    using SavedType<T>::SavedType;
    ~ProfileVariable() override;

    std::string ToString() override;

protected:
    bool HasValue() const override;
    void SetHasValue(bool loaded) override;

private:
    int profileIndex = -1;
};

class ProfileBool final : public ProfileVariable<bool> {
public:
    ProfileBool(std::string key, bool defaultValue);
};

class ProfileInt final : public ProfileVariable<int> {
public:
    ProfileInt(std::string key, int defaultValue);

    // Written at once.
    ProfileInt& operator++();
};

class ProfileFloat final : public ProfileVariable<float> {
public:
    ProfileFloat(std::string key, float defaultValue);
};

class ProfileString final : public ProfileVariable<std::string> {
public:
    ProfileString(std::string key, std::string defaultValue);
};

// Kept as an object of the profile store. Throws CastError over an object that holds no date.
class ProfileDate final : public ProfileVariable<Base::DateTime> {
public:
    ProfileDate(std::string key, Base::DateTime defaultValue);
};

}  // namespace QZR
