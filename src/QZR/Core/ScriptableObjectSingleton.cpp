/*
 * Looks up a singleton's asset by its class's short name and times the search.
 */
#include "QZR/Core/ScriptableObjectSingleton.h"

#include "Base/Log.h"

#include <chrono>

namespace QZR {

Engine::Asset* Detail::LoadSingletonAsset(const std::type_info& type) {
    using namespace std::chrono;
    const std::string_view name = Base::ShortTypeName(type);
    Base::Log::Info("Loading {0}'s singleton instance at '{0}'", name);

    // A steady clock, so a change of the system time cannot distort the measure.
    const auto start = steady_clock::now();
    Engine::Asset* asset = Engine::Assets::Find(type, name);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start);

    if (!asset)
        Base::Log::Warning("Can't load singleton at {}. Make sure you've created it with the right name", name);
    if (took > 500ms)
        Base::Log::Warning("Singleton '{}' took {} milliseconds to load.", name, took.count());
    // Null when missing. Instance does not remember a failure, so each later call searches and
    // warns again.
    return asset;
}

}  // namespace QZR
