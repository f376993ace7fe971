#pragma once

#include "QZR/Core/ScriptableObjectSingleton.h"
#include "QZR/Localization/Language.h"

#include <optional>
#include <unordered_map>

namespace QZR {

class TextColors;
class TextTable;

// Turns a key into the text of the current language. The tables are read when the first text is needed; whoever shows
// one hears of that, and of each change of language, through LocalizationEvents. Only the current language's texts are
// kept: files beside the build are read again for another.
//
// Texts stay in logical order, right-to-left ones too: the engine's text layout alone shapes and reorders them.
class Localization : public ScriptableObjectSingleton<Localization> {
public:
    enum class eLocalizationFilesSource { streamingAssets, assets };

    // With both set, Arabic and Hebrew texts lose their markup, line breaks apart.
    static inline bool UseRTLGetText = false;
    static inline bool RemoveHTMLForRTL = false;
    static inline bool dontWarnOnMissingKeys = false;

    Localization();
    ~Localization() override;

    // An unknown key is its own text, with a warning. There is no falling back on another language.
    static std::string Localize(std::string_view key);
    // These load nothing, so they are false before the first text.
    static bool HasKey(std::string_view key);
    static bool HasAnyKey();
    // For Check methods: whether the tables hold the key. Reads them if need be, and announces nothing.
    static bool IsKnownKey(std::string_view key);
    // Throws for a key that is neither known nor empty.
    static void RequireKnownKey(std::string_view key);

    // The text with its first letter as a capital of the current language, which opens a sentence: Turkish's dotted
    // "i" becomes "İ".
    static std::string Capitalize(std::string_view text);

    // "%c:name%text%ce%" becomes colour markup.
    static std::string ColorizeText(std::string_view text);
    static std::string ColorizeText(std::string_view text, const Base::Ref<TextColors>& colors);
    // Every tag but those that begin with "br".
    static std::string RemoveHTML(std::string_view text);
    // What a translation must keep of a text, in any order: "%name%" and "{name}" placeholders, colour tags, tags
    // and written line breaks ("\\n"). Sorted.
    static std::vector<std::string> MarkupOf(std::string_view text);
    // Whether each colour tag is closed, around some text on one line, before the next one opens.
    static bool HasWellFormedColorTags(std::string_view text);
    static bool IsRTLLanguage(Language language) {
        return language == Language::Arabic || language == Language::Hebrew;
    }

    // Picks and loads one when none is set.
    Language CurrentLanguage();
    // Writes no preference. Keeps the language shown when the tables cannot be read.
    void SetCurrentLanguage(Language language);

    std::vector<std::string> LocalizationKeys() const;
    // Keeps those of `languages` that were supported, in the order given.
    void UpdateLanguageSystems(std::span<const Language> languages);
    bool SourceIsAssets() const { return fileSource == eLocalizationFilesSource::assets; }
    bool SourceIsStreamingAssets() const { return !SourceIsAssets(); }

    // No key has two meanings, and each has a text in every supported language that keeps the placeholders and the
    // markup of the first language's text.
    void Check() const override;

    std::vector<Language> supportedLanguages;  // the first is the fallback
    Base::OptionalRef<TextColors> textColors;
    eLocalizationFilesSource fileSource = eLocalizationFilesSource::streamingAssets;
    std::vector<Base::Ref<TextTable>> localisationFiles;
    // From the root of the assets. A folder stands for all the XML files below it.
    std::vector<std::string> localisationFilesPath;

private:
    struct Documents;
    struct Table;

    Language PickLanguage() const;
    // False, with the texts as they were, when the tables cannot be read.
    bool LoadLanguage(Language language);
    // Every language, or only the one given.
    std::vector<Table> ReadTables(std::optional<std::string_view> language = {}) const;
    std::unique_ptr<Documents> ReadDocuments(std::optional<std::string_view> language = {}) const;
    // False, with an error in the log, when a file cannot be read.
    bool LoadFiles(std::string_view language);

    // Only until a language is loaded from them: a key asked for before then reads every language.
    std::unique_ptr<Documents> _documents;
    std::optional<Language> _currentLanguage;
    std::unordered_map<std::string, std::string> _dictionary;
    bool isLanguageLoaded = false;

    DESCRIBE(Localization, Engine::Asset, supportedLanguages, textColors, fileSource, localisationFiles,
             localisationFilesPath, SourceIsAssets, SourceIsStreamingAssets)
};

}  // namespace QZR
