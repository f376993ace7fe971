#include "Services/AppPlatform/RemoteConfig.h"

#include "Base/Parse.h"
#include "Base/Reflection/Describe.h"
#include "Base/Text.h"
#include "Engine/Runtime.h"

namespace Services::RemoteConfig {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

const Values kDefaults = {
    {"boost_time_seconds", "900"},
    {"can_display_interstitial", "false"},
    {"enable_piggy_bank", "false"},
    {"enable_shop_banner", "false"},
    {"gamedata_variant", ""},
    {"seconds_before_first_interstitial", "60"},
    {"seconds_between_interstitials", "300"},
};

Values values = kDefaults;

void Reset() {
    values = kDefaults;
}
AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

}  // namespace

std::string GetString(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

int64_t GetLong(std::string_view key) {
    return Base::TryParseLong(GetString(key)).value_or(0);
}

bool GetBool(std::string_view key) {
    const std::string value = Base::ToLower(GetString(key));
    return value == "true" || value == "1";
}

void Activate(std::string key, std::string value) {
    values.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace Services::RemoteConfig
