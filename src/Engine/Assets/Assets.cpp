/*
 * Finds assets by name, loads them on first use and keeps them until Close. Find looks among the
 * adopted assets, then through the formats; ShelfOf lists a format's files once, and LoadEntry
 * loads the one asked for and remembers it in its entry. The list behind AssetStore::Keep owns the
 * assets, while shelves and adopted hold plain pointers. Open must come before the first lookup,
 * since a shelf listed earlier would stay empty.
 */
#include "Engine/Assets/Assets.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Reflection/Json.h"
#include "Base/Reflection/Values.h"
#include "Base/TypeName.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/StyleSheet.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace Engine {
namespace {

using Path = std::filesystem::path;
using Json = nlohmann::json;

// The files of one format, by name.
struct Shelf {
    // With isLoading set and no asset yet, the file is still being loaded; a data asset is entered
    // before its fields are read.
    struct Entry {
        Path file;
        Asset* asset = nullptr;
        bool isLoading = false;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

struct State {
    std::vector<Path> folders;
    std::vector<std::unique_ptr<Asset>> assets;
    std::multimap<std::string, Asset*, std::less<>> adopted;
    // Keyed by address, so Formats() needs a container whose push_back moves no element.
    std::map<const Assets::Format*, Shelf> shelves;
} state;

// Data assets: a format with no loader, whose files say their own class.
std::deque<Assets::Format>& Formats() {
    // The data format comes first in the list because Find walks it backwards. The list is made on
    // first use and never destroyed, so it does not depend on the order in which statics come and
    // go.
    static auto& formats = *new std::deque<Assets::Format>{{&Base::TypeOf<Asset>(), "data", ".json"}};
    return formats;
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files = Base::Files::ListFiles(folder);
    std::erase_if(files, [&](const Path& file) { return !file.native().ends_with(extension); });
    for (const Path& inner : Base::Files::ListFolders(folder))
        std::ranges::move(FilesBelow(inner, extension), std::back_inserter(files));
    std::ranges::sort(files);
    return files;
}

// `file` must end with the extension: "Tips.json" gives "Tips". Subfolders are not part of the
// name.
std::string NameOf(const Path& file, const Assets::Format& format) {
    const std::string name = file.filename();
    return name.substr(0, name.size() - format.extension.size());
}

Shelf& ShelfOf(const Assets::Format& format) {
    if (const auto listed = state.shelves.find(&format); listed != state.shelves.end())
        return listed->second;

    Shelf shelf;
    for (const Path& folder : state.folders) {
        // Two files of one name clash only within a root folder. Across roots, merge keeps the
        // entry that is already there, so the earlier folder wins.
        decltype(shelf.entries) here;
        for (const Path& file : FilesBelow(folder / format.folder, format.extension)) {
            if (const auto [other, isNew] = here.try_emplace(NameOf(file, format), file); !isNew)
                throw Base::FormatError("{} has the name of {}.", AssetStore::Describe(file),
                                        AssetStore::Describe(other->second.file));
        }
        shelf.entries.merge(here);
    }
    return state.shelves[&format] = std::move(shelf);
}

std::unique_ptr<Asset> MakeAsset(Json& json, std::string_view defaultType) {
    const std::string name = json.is_object() ? json.value("type", std::string(defaultType)) : "";
    const Base::Type* type = Base::Type::Find(name);
    if (!type || !type->IsA(typeid(Asset)) || !type->create)
        throw Base::FormatError("\"type\" must name a registered data asset, which '{}' is not.", name);
    // Taken out so that it is not read as a field.
    json.erase("type");
    return std::unique_ptr<Asset>(static_cast<Asset*>(type->create().release()));
}

void ReadDescribed(Asset& asset, const Json& json);

// A string names a shared asset. Anything else is an inline object, made anew for each reference
// and put on no shelf, so it cannot be found by name.
Base::Object* Resolve(const Base::Type& reference, const Json& value) {
    if (value.is_string())
        return &Assets::Load(*reference.target, value.get<std::string>());
    Json fields = value;
    Asset& inner = AssetStore::Keep({}, MakeAsset(fields, Base::FullTypeName(*reference.target)));
    ReadDescribed(inner, fields);
    inner.OnLoaded();
    return &inner;
}

void ReadDescribed(Asset& asset, const Json& json) {
    const auto expand = [](std::string_view text) {
        return text.starts_with('@') ? StyleSheet::Expand(text) : std::string(text);
    };
    const Base::Place place = Base::PlaceOf(asset);
    Base::ReadJson(place, json, {.isAuthored = true, .resolve = Resolve, .expand = expand});
    if (const auto unbound = Base::FindUnbound(place))
        throw Base::FormatError("{} needs '{}'.", place.type->Name(), *unbound);
}

void LoadData(const std::string& name, Shelf::Entry& entry) {
    Json json = Base::ParseJson(Base::Files::Read(entry.file));
    // Shelved before it is read, so that data assets can refer to each other.
    entry.asset = &AssetStore::Keep(name, MakeAsset(json, name));
    ReadDescribed(*entry.asset, json);
}

Asset& LoadEntry(const Assets::Format& format, const std::string& name, Shelf::Entry& entry) {
    if (entry.asset)
        return *entry.asset;
    const std::string file = AssetStore::Describe(entry.file);
    // Catches a loader that asks for its own file, directly or through others. Data assets that
    // refer to each other return above instead, possibly half read.
    if (std::exchange(entry.isLoading, true))
        throw Base::FormatError("{} needs itself.", file);
    try {
        if (format.load)
            entry.asset = &AssetStore::Keep(name, format.load(entry.file));
        else
            LoadData(name, entry);
        entry.asset->OnLoaded();
    } catch (const std::exception& error) {
        // Back to untouched, so a later call tries again. A data asset that was already made stays
        // in the owning list, so references to it hold.
        entry = {entry.file};
        // Avoids naming this file twice. If B.json fails while A.json loads, both are named,
        // A.json first.
        if (std::string_view(error.what()).starts_with(file))
            throw;
        throw Base::FormatError("{}: {}", file, error.what());
    }
    entry.isLoading = false;
    return *entry.asset;
}

// Goes by the asset's actual class; one that is not registered matches nothing.
bool IsA(Asset& asset, const std::type_info& type) {
    const Base::Type* own = Base::Type::Find(typeid(asset));
    return own && own->IsA(type);
}

}  // namespace

void AssetStore::Open(std::vector<Path> extraFolders) {
    state.folders = std::move(extraFolders);
    // Last, so that files in the extra folders take the place of shipped ones.
    state.folders.push_back(Assets::ShippedFolder());
}

void AssetStore::Close() {
    // Latest first: an asset may rely on those that were there before it.
    while (!state.assets.empty()) {
        // Taken off the list before it dies, so its destructor finds the list intact.
        const auto last = std::move(state.assets.back());
        state.assets.pop_back();
    }
    state = {};
}

// The reference holds until Close, since growth of the list moves only the pointers.
Asset& AssetStore::Keep(std::string name, std::unique_ptr<Asset> asset) {
    asset->assetName = std::move(name);
    return *state.assets.emplace_back(std::move(asset));
}

bool AssetStore::HoldsAssets(const Base::Type& reference) {
    const Base::Type* target = Base::Type::Find(*reference.target);
    return target && target->IsA(typeid(Asset));
}

std::string AssetStore::Describe(const Path& file) {
    for (const Path& folder : state.folders) {
        if (file.native().starts_with(folder.native()))
            return "assets" / file.lexically_relative(folder);
    }
    return file;
}

void Assets::AddFormat(Format format) {
    Base::Type::Register(*format.type);
    Formats().push_back(std::move(format));
}

// Null means that nothing fits; a file that is found but cannot be loaded throws.
Asset* Assets::Find(const std::type_info& type, std::string_view name) {
    // Walked backwards, since equal keys keep their order of insertion: the latest adopted wins.
    for (auto [first, each] = state.adopted.equal_range(name); each != first;) {
        if (Asset& asset = *(--each)->second; IsA(asset, type))
            return &asset;
    }
    // Data assets come last: their class is only known once they are loaded.
    for (auto format = Formats().rbegin(); format != Formats().rend(); ++format) {
        if (format->load && !format->type->IsA(type))
            continue;
        auto& entries = ShelfOf(*format).entries;
        if (const auto found = entries.find(name); found != entries.end()) {
            Asset& asset = LoadEntry(*format, found->first, found->second);
            // The class of a format with a loader was tested above. A data asset of another class
            // yields null, yet stays loaded.
            return format->load || IsA(asset, type) ? &asset : nullptr;
        }
    }
    return nullptr;
}

Asset& Assets::Load(const std::type_info& type, std::string_view name) {
    if (Asset* asset = Find(type, name))
        return *asset;
    throw Base::ArgumentError("There is no {} called '{}'.", Base::ShortTypeName(type), name);
}

// Where its class fits the lookup, it goes before files and earlier adoptions of the same name.
Asset& Assets::Adopt(std::string name, std::unique_ptr<Asset> asset) {
    Asset& kept = AssetStore::Keep(name, std::move(asset));
    state.adopted.emplace(std::move(name), &kept);
    return kept;
}

// Neither keeps the asset nor calls OnLoaded, which LoadEntry does once a loader has returned.
void Assets::ReadFields(Asset& asset, const Path& file) {
    ReadDescribed(asset, Base::ParseJson(Base::Files::Read(file)));
}

const Path& Assets::ShippedFolder() {
    // Worked out from the program's own path, so the working directory does not matter.
    static const Path folder =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / ORBIX_ASSETS_FROM_PROGRAM).lexically_normal();
    return folder;
}

// Unlike a shelf, this keeps files of the same name from several roots, those of the earlier root
// first.
std::vector<Path> Assets::Files(std::string_view folder, std::string_view extension) {
    std::vector<Path> files;
    for (const Path& root : state.folders)
        std::ranges::move(FilesBelow(root / folder, extension), std::back_inserter(files));
    return files;
}

Path Assets::Locate(const Path& relative) {
    for (const Path& folder : state.folders) {
        if (Base::Files::Exists(folder / relative))
            return folder / relative;
    }
    // Returned without a test, so the path may not exist.
    return ShippedFolder() / relative;
}

std::vector<std::string> Assets::CheckAll() {
    std::vector<std::string> errors;
    const auto attempt = [&](std::string_view prefix, const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("{}{}", prefix, error.what()));
        }
    };
    for (const Format& format : Formats()) {
        // The outer attempt catches a failure to list the format, so that the other formats are
        // still tried; the inner one does the same for each file.
        attempt("", [&] {
            for (auto& [name, entry] : ShelfOf(format).entries)
                attempt("", [&] { LoadEntry(format, name, entry); });
        });
    }
    // By index: these may make more assets.
    for (size_t index = 0; index < state.assets.size(); ++index)
        state.assets[index]->Prepare();
    for (size_t index = 0; index < state.assets.size(); ++index) {
        const Asset& asset = *state.assets[index];
        attempt(fmt::format("{} '{}': ", Base::ShortTypeName(typeid(asset)), asset.AssetName()),
                [&] { asset.Check(); });
    }
    return errors;
}

}  // namespace Engine
