/*
 * Serves texts from a single table through the one live component, held in _instance. OnCreate
 * puts itself there, picks the device's language and loads it; LoadLanguage rebuilds the
 * dictionary and then raises OnLanguageChanged. The static methods other than Localize and
 * ColorizeText need an instance to exist.
 */
#include "QZR/Localization/SimpleLocalization.h"

#include "Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "QZR/Localization/Localization.h"
#include "QZR/Localization/TextColors.h"
#include "QZR/Localization/TextTable.h"

#include <algorithm>

namespace QZR {

namespace Log = Base::Log;

REGISTER(SimpleLocalization)

void SimpleLocalization::OnCreate() {
    if (_instance)
        _instance->DestroyComponent();
    // Must come before SupportedSystemLanguage, which reads the supported languages through
    // _instance.
    _instance = this;
    Owner().KeepAcrossScenes();
    _currentLanguage = SupportedSystemLanguage();
    LoadLanguage(_currentLanguage);
}

Language SimpleLocalization::SupportedSystemLanguage() {
    const Language device = LocalizationHelpers::DeviceLanguage();
    return std::ranges::count(_instance->supportedLanguages, device) > 0 ? device : Language::English;
}

void SimpleLocalization::UpdateLocalizationFile(const Base::Ref<Engine::TextAsset>& textAsset) {
    _instance->localisationFile = textAsset;
    _instance->LoadLanguage(_instance->_currentLanguage);
}

void SimpleLocalization::SetCurrentLanguage(Language language) {
    if (std::exchange(_currentLanguage, language) == language)
        return;
    LoadLanguage(language);
    Log::Info("Current language : {}", Base::EnumName(language));
}

void SimpleLocalization::LoadLanguage(Language language) {
    // Without a table the dictionary stays unset, and the listeners are still called.
    _dictionary.reset();
    if (localisationFile) {
        _dictionary.emplace();
        const std::string element = Base::EnumName(language);
        for (const TextTable::Entry& entry : TextTable::ParseEntries(localisationFile->text, "localization")) {
            // Empty texts are left out, so their keys count as not found and Localize shows the
            // key.
            if (const std::string_view text = entry.Text(element); !text.empty())
                (*_dictionary)[entry.id] = text;
        }
    }
    OnLanguageChanged.Raise();
}

std::string SimpleLocalization::Localize(std::string_view key) {
    if (!_instance) {
        Log::Warning("Localization instance is null");
        return std::string(key);
    }
    if (key.empty())
        return {};
    // A load without a table would call the listeners, and they this, without end.
    if (!_instance->_dictionary && _instance->localisationFile)
        _instance->LoadLanguage(_instance->_currentLanguage);

    // Points into the dictionary, so it holds only until the next load.
    const std::string* text = _instance->Find(key);
    if (!text)
        Log::Warning("Localization key not found: '{}'", key);
    return ColorizeText(text ? std::string_view(*text) : key);
}

std::string SimpleLocalization::ColorizeText(std::string_view text) {
    return Localization::ColorizeText(text, _instance ? _instance->textColors : nullptr);
}

const std::string* SimpleLocalization::Find(std::string_view key) const {
    if (!_dictionary)
        return nullptr;
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = _dictionary->find(key);
    return found == _dictionary->end() ? nullptr : &found->second;
}

std::vector<std::string> SimpleLocalization::LocalizationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _dictionary.value_or(Dictionary()))
        keys.push_back(key);
    // Already sorted, since the dictionary is an ordered map.
    return keys;
}

}  // namespace QZR
