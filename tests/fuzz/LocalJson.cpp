// The JSON files of the data folder that are written by hand or by an earlier run: the preferences, the settings and
// the remote values of the last fetch. The first byte picks the file. Whatever a file holds, it is read or refused with
// an error in the log, and preferences once read write back as they were read.
#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Settings.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace Preferences = Engine::Preferences;

struct Quiet : Base::Log::Handler {
    void Write(Base::Log::Level, std::string_view) override {}
};

std::filesystem::path DataFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "orbix-fuzz-local-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    return name;
}

struct Game {
    Game() : folder(DataFolder()), runtime({.dataFolder = folder}) { Base::Log::SetHandler(std::make_shared<Quiet>()); }
    ~Game() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    Engine::Runtime runtime;
};

// The keys of the text, when it is an object, to ask for.
std::vector<std::string> KeysIn(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> keys = {"savePassPhrase", "seconds_between_interstitials"};
    if (json.is_object()) {
        for (const auto& [key, value] : json.items())
            keys.push_back(key);
    }
    return keys;
}

void ReadPreferences(const std::filesystem::path& file, std::string_view text) {
    Base::Files::MakeFolders(file.parent_path());
    Base::Files::WriteAtomically(file, text);
    Preferences::Open(file);
    for (const std::string& key : KeysIn(text)) {
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
        Preferences::GetString(key);
    }
    Preferences::SetInt("fuzz.mark", 1);
    Preferences::Save();
    const std::string written = Base::Files::Read(file);

    Preferences::Open(file);
    Preferences::DeleteKey("fuzz.mark");
    Preferences::SetInt("fuzz.mark", 1);
    Preferences::Save();
    Preferences::Close();
    if (Base::Files::Read(file) != written)
        std::abort();
    // With the last generation and the damaged copies, which would carry one input over into the next.
    std::filesystem::remove_all(file.parent_path());
}

void ReadSettings(const std::filesystem::path& file, std::string_view text) {
    Base::Files::WriteAtomically(file, text);
    Engine::Settings::Open(file);
    for (const std::string& key : KeysIn(text))
        Engine::Settings::Get(key, "default");
    Engine::Settings::Close();
}

void ReadRemoteValues(const std::filesystem::path& file, std::string_view text) {
    Base::Files::WriteAtomically(file, text);
    // Forgets the values in memory, so that the file is read again.
    Engine::Runtime::onShutdown.Raise();
    for (const std::string& key : KeysIn(text)) {
        Services::RemoteConfig::GetString(key);
        Services::RemoteConfig::GetLong(key);
        Services::RemoteConfig::GetBool(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: ReadPreferences(game.folder / "preferences" / "preferences.json", text); break;
    case 1: ReadSettings(game.folder / "settings.json", text); break;
    default: ReadRemoteValues(game.folder / "remote-config.json", text); break;
    }
    return 0;
}
