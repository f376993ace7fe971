/*
 * Serves texts by key from a dictionary that holds one language at a time. Localize is the usual
 * way in: it has a language picked if none is set, loads the tables if that has not succeeded yet,
 * then looks the key up. LoadLanguage reads the entries into _documents, refills _dictionary from
 * them, drops them and announces the change, so listeners come back into Localize while it is
 * still running. The order in which _currentLanguage, _dictionary and isLanguageLoaded are set
 * therefore matters. Check works apart from this state, on tables it reads for itself.
 */
#include "QZR/Localization/Localization.h"

#include "Base/Files.h"
#include "Base/Format.h"
#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/Core/CoroutineStarter.h"
#include "QZR/Localization/LocalizationEvents.h"
#include "QZR/Localization/TextColors.h"
#include "QZR/Localization/TextTable.h"
#include "QZR/Reflection/InspectorAttributes.h"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <memory>

namespace QZR {
namespace {

namespace Log = Base::Log;

// The flags are static and would otherwise keep their values into a next start within the same
// process.
void ResetFlags() {
    Localization::UseRTLGetText = Localization::RemoveHTMLForRTL = Localization::dontWarnOnMissingKeys = false;
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&ResetFlags));

// Takes a pointer to a member so that one function serves both events. The local
// LocalizationEvents never calls Listen, so its destructor has nothing to unregister.
void Announce(GameEvent<> LocalizationEventContainer::* event) {
    // Without the service nobody can be listening.
    if (const LocalizationEvents eventSystem; eventSystem.Value())
        (*eventSystem.Events().*event).Invoke();
}

// LoadFiles starts this before the dictionary is filled. The wait puts localizationLoaded after
// the rest of LoadLanguage, and so after localizationChanged.
Engine::Routine AnnounceLoaded() {
    co_await Engine::EndOfFrame();
    Log::Info("GameEventSystem Invoke coroutine");
    Announce(&LocalizationEventContainer::localizationLoaded);
}

// A path that is no folder is passed on without a look at whether it exists; a missing file shows
// up only when it is read.
std::vector<std::filesystem::path> FilesAt(const std::string& path) {
    const std::filesystem::path place = Engine::Assets::Locate(path);
    return Base::Files::IsFolder(place) ? Engine::Assets::Files(path, ".xml") : std::vector{place};
}

std::vector<TextTable::Entry> ReadTable(const std::filesystem::path& file, std::optional<std::string_view> language) {
    Log::Info("Loading {}", file.string());
    const std::string xml = Base::Files::Read(file);
    try {
        return TextTable::ParseEntries(xml, "loc", language);
    } catch (const Base::FormatError& error) {
        throw Base::FormatError("{} of {}", error.what(), file.string());
    }
}

}  // namespace

// One file's entries.
struct Localization::Table {
    std::string name;
    std::vector<TextTable::Entry> entries;
};

// The entries of all the tables, in their order. Tables that are assets keep their entries, which are read there
// rather than copied: every language of every text stands in them. Files beside the build are read for one language
// when only that one is wanted.
struct Localization::Documents {
    // The order counts: LoadLanguage lets a later entry overwrite an earlier one with the same
    // key. ReadDocuments fills just one of the two lists.
    template <class Action>
    void ForEach(Action action) const {
        for (const Base::Ref<TextTable>& table : assets) {
            for (const TextTable::Entry& entry : table->entries)
                action(entry);
        }
        for (const std::vector<TextTable::Entry>& entries : read) {
            for (const TextTable::Entry& entry : entries)
                action(entry);
        }
    }

    std::vector<Base::Ref<TextTable>> assets;
    std::vector<std::vector<TextTable::Entry>> read;  // from the files beside the build
};

REGISTER(Localization)
// The tables are listed when they are assets, and named by path when they lie beside the build.
MARK_FIELD(Localization, localisationFiles, ConditionalHideFunctionAttribute("SourceIsAssets"))
MARK_FIELD(Localization, localisationFilesPath, ConditionalHideFunctionAttribute("SourceIsStreamingAssets"))

Localization::Localization() = default;
// Defined here because the unique_ptr to Documents needs the complete type to delete it, and the
// header only declares that type.
Localization::~Localization() = default;

// Asking for the current language can pick and load one, so a first call may read the tables and
// run the listeners.
std::string Localization::Capitalize(std::string_view text) {
    const auto localization = Instance();
    const std::string locale =
        localization ? Base::ToLowerAscii(LocalizationHelpers::ToIsoCode(localization->CurrentLanguage())) : "";
    // A capital that opens a sentence is the title case of the first letter, the rest left as it stands: "ß" becomes
    // "Ss", and Dutch "ij" "IJ".
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(
        ucasemap_open(locale.c_str(), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE, &status), ucasemap_close);
    // Title case can take more bytes than the original. The 8 spare bytes let ordinary texts fit
    // at the first try: 10 bytes of text get a buffer of 18.
    std::string capital(text.size() + 8, '\0');
    const auto toTitle = [&] {
        return ucasemap_utf8ToTitle(map.get(), capital.data(), static_cast<int32_t>(capital.size()), text.data(),
                                    static_cast<int32_t>(text.size()), &status);
    };
    int32_t length = U_SUCCESS(status) ? toTitle() : 0;
    // On overflow ICU returns the length it needs, so the second run gets a buffer of just that
    // size. The status must be cleared first, since ICU functions do nothing when handed a failed
    // one.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        capital.resize(static_cast<size_t>(length));
        status = U_ZERO_ERROR;
        length = toTitle();
    }
    // An exactly filled buffer leaves no room for a terminating zero, which ICU reports as a
    // warning. U_FAILURE is false for warnings, so that result is still used.
    if (U_FAILURE(status))
        return std::string(text);
    capital.resize(static_cast<size_t>(length));
    return capital;
}

std::string Localization::Localize(std::string_view key) {
    if (!HasAsset()) {
        Log::Warning("Localization instance is null");
        return std::string(key);
    }
    if (key.empty())
        return {};

    // A language can be set without its texts being loaded, after a failed read. Each later call
    // then tries again, and until one succeeds the key itself is returned.
    Localization& self = *Instance();
    if (!self._currentLanguage)
        self.CurrentLanguage();
    else if (!self.isLanguageLoaded)
        self.LoadLanguage(*self._currentLanguage);

    std::string text(key);
    if (const auto found = self._dictionary.find(text); found != self._dictionary.end())
        text = found->second;
    else if (!dontWarnOnMissingKeys)
        Log::Warning("[Localization] key not found: '{}'", key);

    // The game never asks for this: labels take the tags out before they reorder, so markup works in either direction.
    if (UseRTLGetText && RemoveHTMLForRTL && IsRTLLanguage(*self._currentLanguage))
        text = RemoveHTML(text);
    // The closing mark decides whether the text is parsed for colours at all: "%c:gold%10%ce%" is,
    // plain "10" is not.
    return Base::Contains(text, "%ce%") ? ColorizeText(text) : text;
}

bool Localization::HasKey(std::string_view key) {
    return HasAsset() && Instance()->_dictionary.contains(std::string(key));
}

bool Localization::HasAnyKey() {
    return HasAsset() && !Instance()->_dictionary.empty();
}

bool Localization::IsKnownKey(std::string_view key) {
    if (!HasAsset())
        return false;
    Localization& self = *Instance();
    // The dictionary holds every key, with or without a text in its language.
    if (self.isLanguageLoaded)
        return self._dictionary.contains(std::string(key));
    // Reads every language, and keeps the result so that further checks and the first load need
    // not read again. A read error is not caught here and reaches the caller.
    if (!self._documents)
        self._documents = self.ReadDocuments();
    bool isKnown = false;
    self._documents->ForEach([&](const TextTable::Entry& entry) { isKnown = isKnown || entry.id == key; });
    return isKnown;
}

// Without the asset no key counts as known, so every key that is not empty throws.
void Localization::RequireKnownKey(std::string_view key) {
    if (!key.empty() && !IsKnownKey(key))
        throw Base::ArgumentError("There is no text with the key '{}'.", key);
}

Language Localization::CurrentLanguage() {
    if (!_currentLanguage) {
        // Set before loading: LoadFiles dereferences it, and a listener that asks for a text would
        // otherwise pick and load a second time.
        _currentLanguage = PickLanguage();
        LoadLanguage(*_currentLanguage);
    }
    return *_currentLanguage;
}

void Localization::SetCurrentLanguage(Language language) {
    if (_currentLanguage == language)
        return;
    Log::Info("Setting currentLanguage with {}", Base::EnumName(language));
    // Only a language whose texts are in the dictionary is worth going back to. If none was
    // loaded, the new choice stays despite the failure, and the next Localize tries it again.
    const std::optional<Language> shown = isLanguageLoaded ? _currentLanguage : std::nullopt;
    _currentLanguage = language;
    if (!LoadLanguage(language) && shown)
        _currentLanguage = shown;
}

std::vector<std::string> Localization::LocalizationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _dictionary)
        keys.push_back(key);
    // The dictionary is unordered, so without sorting the order could differ from one call to the
    // next.
    std::ranges::sort(keys);
    return keys;
}

void Localization::UpdateLanguageSystems(std::span<const Language> languages) {
    std::vector<Language> kept;
    for (const Language language : languages) {
        if (std::ranges::count(supportedLanguages, language) > 0)
            kept.push_back(language);
    }
    // Assigned after the loop, which still tests against the old list. With English and Arabic
    // supported, the argument Hebrew, Arabic, English leaves Arabic, English, and Arabic becomes
    // the fallback. The preference "chosenLanguage" is an index into this list, so a new order
    // changes which language a stored number means.
    supportedLanguages = std::move(kept);
}

// Collects all faults and throws them as one error, a line for each, so that a single run shows
// everything there is to mend. With no supported languages there is nothing to compare.
void Localization::Check() const {
    if (supportedLanguages.empty())
        return;
    const std::string_view reference = LocalizationHelpers::ToIsoCode(supportedLanguages.front());
    // Points into the tables read below, which must not change while the loop runs.
    std::unordered_map<std::string, const TextTable::Entry*> seen;
    std::vector<std::string> faults;
    const std::vector<Table> tables = ReadTables();
    for (const Table& table : tables) {
        const auto listed = [](const std::vector<std::string>& markup) {
            return markup.empty() ? std::string("nothing") : Base::Join(markup, " ");
        };
        const auto fault = [&](const TextTable::Entry& entry, std::string_view what) {
            faults.push_back(fmt::format("{}: '{}' {}", table.name, entry.id, what));
        };
        for (const TextTable::Entry& entry : table.entries) {
            // For a new key emplace stores this entry, which is then compared with itself and
            // passes. For a repeated key it returns the first one, so a third occurrence is also
            // measured against the first.
            if (seen.emplace(entry.id, &entry).first->second->texts != entry.texts)
                fault(entry, "stands twice, with different texts");

            const std::vector<std::string> markup = MarkupOf(entry.Text(reference));
            std::vector<std::string_view> missing;
            for (const Language language : supportedLanguages) {
                const std::string_view code = LocalizationHelpers::ToIsoCode(language);
                const std::string_view text = entry.Text(code);
                if (text.empty()) {
                    // Gathered so that an entry lacking three languages gives one fault naming all
                    // three codes. The markup tests are skipped, as an empty text would fail them
                    // as well.
                    missing.push_back(code);
                    continue;
                }
                if (!HasWellFormedColorTags(text))
                    fault(entry, fmt::format("has broken colour tags in {}", code));
                // The lists are sorted, so a translation may reorder its placeholders: "{count} of
                // {max}" matches "{max}: {count}".
                if (const std::vector<std::string> own = MarkupOf(text); own != markup)
                    fault(entry,
                          fmt::format("has {} in {} where {} has {}", listed(own), code, reference, listed(markup)));
            }
            if (!missing.empty())
                fault(entry, fmt::format("has no text in {}", Base::Join(missing, " ")));
        }
    }
    if (!faults.empty())
        throw Base::FormatError(Base::Join(faults, "\n"));
}

// The stored choice comes first, then the device's language if supported, then the first supported
// one, and English when the list is empty.
Language Localization::PickLanguage() const {
    // -1 stands for no choice made. A number past the end is passed over too: with three
    // languages, 3 is not below 3 and the device's language is tried next.
    const int chosen = Engine::Preferences::GetInt("chosenLanguage", -1);
    if (chosen >= 0 && chosen < std::ssize(supportedLanguages))
        return supportedLanguages[chosen];

    const Language device = LocalizationHelpers::DeviceLanguage();
    if (std::ranges::count(supportedLanguages, device) > 0) {
        Log::Info("find applanguage in instance supported languages (scriptable objects) : {}", Base::EnumName(device));
        return device;
    }
    if (supportedLanguages.empty()) {
        Log::Info("Returning default language English");
        return Language::English;
    }
    Log::Info("Returning first language : {}", Base::EnumName(supportedLanguages.front()));
    return supportedLanguages.front();
}

bool Localization::LoadLanguage(Language language) {
    Log::Info("Load language on Localization");
    const std::string_view code = LocalizationHelpers::ToIsoCode(language);
    // Only the first load from files goes through LoadFiles, which also schedules
    // localizationLoaded. Later changes of language read in the block below and announce
    // localizationChanged alone.
    if (!isLanguageLoaded && SourceIsStreamingAssets() && !LoadFiles(code))
        return false;
    if (!_documents) {
        try {
            _documents = ReadDocuments(code);
        } catch (const Base::Error& error) {
            Log::Error("Error when loading XML : {}", error.what());
            return false;
        }
    }

    // Cleared only once the reading has succeeded, which is what keeps the old texts in place
    // after a failure.
    _dictionary.clear();
    // An entry without a text in this language is stored with an empty one: its key stays known,
    // and Localize returns an empty string instead of the key.
    _documents->ForEach([&](const TextTable::Entry& entry) { _dictionary[entry.id] = entry.Text(code); });
    // Every language of every text is far more than the one shown: the next change of language reads them again.
    _documents.reset();
    // Before the listeners run, since they ask for texts.
    isLanguageLoaded = true;
    Announce(&LocalizationEventContainer::localizationChanged);
    return true;
}

std::vector<Localization::Table> Localization::ReadTables(std::optional<std::string_view> language) const {
    std::vector<Table> tables;
    if (SourceIsAssets()) {
        // The language is ignored for assets: their entries are copied whole, with every language.
        for (const auto& table : localisationFiles)
            tables.push_back({table->AssetName(), table->entries});
        return tables;
    }
    for (const std::string& path : localisationFilesPath) {
        for (const std::filesystem::path& file : FilesAt(path))
            tables.push_back({file.filename().string(), ReadTable(file, language)});
    }
    return tables;
}

std::unique_ptr<Localization::Documents> Localization::ReadDocuments(std::optional<std::string_view> language) const {
    auto documents = std::make_unique<Documents>();
    if (SourceIsAssets()) {
        documents->assets = localisationFiles;
        return documents;
    }
    // The tables are temporary, so their entries are moved out; the names, which only Check uses,
    // are dropped.
    for (Table& table : ReadTables(language))
        documents->read.push_back(std::move(table.entries));
    return documents;
}

// Needs _currentLanguage to be set, for the log line below. Documents already read by IsKnownKey
// are used as they are, since they hold every language.
bool Localization::LoadFiles(std::string_view language) {
    Log::Info("[Localization] is playing and streamingAssets");
    try {
        if (!_documents)
            _documents = ReadDocuments(language);
    } catch (const Base::Error& error) {
        Log::Error("Error when loading XML : {}", error.what());
        return false;
    }
    Log::Info("current language in LoadFromStreamingAssetCoroutine {}", Base::EnumName(*_currentLanguage));
    CoroutineStarter::Start(AnnounceLoaded());
    return true;
}

}  // namespace QZR
