#pragma once

#include <string_view>

// Makes the services that the data asset binds.
namespace QZR::DynamicServiceManager {

inline constexpr std::string_view kAssetName = "DynamicServices";

// The engine runs this before the first scene. Throws for a class that cannot be made.
void AppAwake();

// Writes ServiceProvider::Report to the log.
void ReportServices();

// The type registry lists the namespace's functions under this name.
struct DynamicServiceManager {
    static void ReportServices() { QZR::DynamicServiceManager::ReportServices(); }
};

inline bool reportServicesAtStart = false;
// For whoever edits that setting: reports when `value` is the setting's name, and the setting is on.
void ReportServicesAtStart(std::string_view value);

}  // namespace QZR::DynamicServiceManager
