#pragma once

#include "Base/Event.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/Language.h"

#include <map>

namespace QZR {

class TextColors;

// A localizer that needs no service: one object that outlives scene loads, with one table whose
// localizationData/localization entries hold an `id` and an element for each language, by its English name.
// A newer one replaces the older. As everywhere, right-to-left texts stay in reading order for the label to shape.
class SimpleLocalization : public Engine::Behaviour {
public:
    // After every load.
    static inline Base::Event<> OnLanguageChanged;

    std::vector<Language> supportedLanguages;
    Base::OptionalRef<TextColors> textColors;
    Base::OptionalRef<Engine::TextAsset> localisationFile;

    static Base::Ref<SimpleLocalization> Instance() { return _instance; }
    // The device's language if it is supported, else English.
    static Language SupportedSystemLanguage();
    static void UpdateLocalizationFile(const Base::Ref<Engine::TextAsset>& textAsset);
    // An unknown key is its own text, with a warning.
    static std::string Localize(std::string_view key);
    static std::string ColorizeText(std::string_view text);

    Language CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(Language language);
    // Throws FormatError for a malformed table.
    void LoadLanguage(Language language);
    std::vector<std::string> LocalizationKeys() const;

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void OnCreate() override;
    const std::string* Find(std::string_view key) const;

    static inline Base::Ref<SimpleLocalization> _instance;
    Language _currentLanguage = Language::English;
    std::optional<Dictionary> _dictionary;

    DESCRIBE(SimpleLocalization, Engine::Behaviour, supportedLanguages, textColors, localisationFile)
};

}  // namespace QZR
