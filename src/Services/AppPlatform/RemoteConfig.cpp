#include "Services/AppPlatform/RemoteConfig.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Parse.h"
#include "Base/Reflection/Describe.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Engine/Application.h"
#include "Engine/Runtime.h"

#include <nlohmann/json.hpp>

namespace Services::RemoteConfig {
namespace {

// Registered before anything can read them, so that a reader ahead of the platform's start gets them too.
// "mails_data" is no JSON: the mailbox reads it as no mails.
const Values kDefaults = {
    {"boost_time_seconds", "900"},
    {"news_data", "{}"},
    {"mails_data", "{ mails=[] }"},
    {"mails_data_test", "{ mails=[] }"},
    {"enable_piggy_bank", "false"},
    {"enable_shop_banner", "false"},
    {"enable_dialog_box", "false"},
    {"a_b_testing_version", ""},
    {"gamedata_variant", ""},
    {"gamedata_override", "{}"},
    {"tle_start_date", R"({"date" :[2021,9,1]})"},
    {"tle_loot_end_date", R"({"date" :[2021,9,21]})"},
    {"tle_complete_end_date", R"({"date" :[2021,9,15]})"},
    {"can_display_interstitial", "false"},
    {"seconds_before_first_interstitial", "60"},
    {"seconds_between_interstitials", "300"},
};

struct State {
    Values defaults = kDefaults;
    Values fetched;
    Values activated;  // for this run only
};
std::optional<State> state;

std::filesystem::path KeptFile() {
    const auto& folder = Engine::Application::DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / "remote-config.json";
}

State& Loaded() {
    if (state)
        return *state;
    state.emplace();
    const auto file = KeptFile();
    if (file.empty() || !Base::Files::Exists(file))
        return *state;
    Base::Log::Guarded("[RemoteConfig] Cannot read the values of the last fetch", [&] {
        const auto parsed = Base::ParseJsonQuietly(Base::Files::Read(file));
        const auto& json = parsed.value;
        if (!json.is_object())
            throw Base::FormatError("{} is not a JSON object{}.", file.filename().string(),
                                    parsed.IsRefused() ? ": " + parsed.refusal : "");
        for (const auto& [key, value] : json.items()) {
            if (value.is_string())
                state->fetched[key] = value.get<std::string>();
        }
    });
    return *state;
}

void Reset() {
    state.reset();
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

}  // namespace

std::string GetString(std::string_view key) {
    const State& values = Loaded();
    for (const Values* layer : {&values.activated, &values.fetched, &values.defaults}) {
        if (const auto found = layer->find(key); found != layer->end())
            return found->second;
    }
    return "";
}

int64_t GetLong(std::string_view key) {
    return Base::TryParseLong(GetString(key)).value_or(0);
}

bool GetBool(std::string_view key) {
    const std::string value = Base::ToLower(GetString(key));
    return value == "true" || value == "1";
}

void Activate(std::string key, std::string value) {
    Loaded().activated.insert_or_assign(std::move(key), std::move(value));
}

void ActivateFetched(const Values& values) {
    Loaded().fetched = values;
    if (const auto file = KeptFile(); !file.empty()) {
        Base::Log::Guarded("[RemoteConfig] Cannot keep the fetched values",
                           [&] { Base::Files::WriteAtomically(file, nlohmann::json(values).dump()); });
    }
}

}  // namespace Services::RemoteConfig
