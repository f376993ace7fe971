/*
 * Turns C++ run-time type information into dotted names and keeps each result for later calls; the
 * short name is a view into the kept full one.
 */
#include "Base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Base {
namespace {

std::string DottedName(const std::type_info& type) {
    // The buffer comes from malloc and is null when demangling fails; std::free accepts both.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);

    if (name.starts_with("Game::"))
        name.erase(0, name.find_first_not_of(':', name.find(':')));
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}

}  // namespace

const std::string& FullTypeName(const std::type_info& type) {
    static std::mutex mutex;
    // Never destroyed, so the names outlast static destruction. An unordered_map does not move its
    // entries as it grows, so returned references stay valid.
    static auto& names = *new std::unordered_map<std::type_index, std::string>;
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew)
        entry->second = DottedName(type);
    return entry->second;
}

std::string_view ShortTypeName(const std::type_info& type) {
    const std::string_view name = FullTypeName(type);
    // Looks for the last dot before any template arguments: "Engine.Box<Base.Item>" gives
    // "Box<Base.Item>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Base
