/*
 * Keeps the registry of described types and answers questions about them: by name, by type_info,
 * by member, and from a live object to its Place. Register fills the tables that both forms of
 * Find read, and PlaceOf builds on the lookup by type_info. Base classes are followed one link at
 * a time, with the address adjusted at each. The tables have no lock, so registering and marking
 * must not run while another thread looks something up.
 */
#include "Base/Reflection/Type.h"

#include "Base/Errors.h"
#include "Base/TypeName.h"

#include <cctype>
#include <map>
#include <ranges>
#include <typeindex>
#include <unordered_map>

namespace Base {
namespace {

// Holds pointers and views only, so a registered Type must outlive every lookup.
struct Registry {
    std::vector<const Type*> registered;
    std::unordered_map<std::type_index, const Type*> byId;  // with the base classes
    std::unordered_multimap<std::string_view, const Type*> byShortName;
};

// By the declaring type and the field's name, so that the copies of a field in derived classes see them too.
using FieldMarks = std::map<std::pair<const Type*, std::string_view>, std::vector<std::shared_ptr<const Mark>>>;

FieldMarks& TheFieldMarks() {
    static FieldMarks marks;
    return marks;
}

Registry& TheRegistry() {
    // Never freed, so that code which runs while statics are destroyed can still look types up.
    static Registry& registry = *new Registry;
    return registry;
}

std::string_view WithoutPrefix(std::string_view name) {
    // "m_gold" and "_gold" both become "gold".
    return name.substr(name.starts_with("m_") ? 2 : name.starts_with('_') ? 1 : 0);
}

bool NamesMatch(std::string_view a, std::string_view b) {
    a = WithoutPrefix(a);
    b = WithoutPrefix(b);
    // Only the first letter may differ in case: "gold" matches "m_Gold" but not "GOLD". A name
    // that is nothing but a prefix matches nothing.
    return a.size() == b.size() && !a.empty() && std::tolower(a[0]) == std::tolower(b[0]) && a.substr(1) == b.substr(1);
}

// From the back, so that a class's own member hides that of its base.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(),
                                    [&](const Member& member) { return NamesMatch(member.name, name); });
    return found != members.rend() ? &*found : nullptr;
}

}  // namespace

Place Place::As(const Type& wanted) const {
    Place place = *this;
    while (place.type != &wanted) {
        if (!place.type->base)
            throw CastError("A {} is not a {}.", type->Name(), wanted.Name());
        // A base part may lie at another address than the whole, so address and type must move
        // together.
        place = {place.type->toBase(place.address), place.type->base};
    }
    return place;
}

std::shared_ptr<void> Method::Call(Place record, std::span<const void* const> arguments) const {
    // The callee gets a bare pointer without a count, so too few arguments would be read past
    // their end. Extra ones are let through.
    if (arguments.size() < parameters.size())
        throw ArgumentError("{} takes {} values.", name, parameters.size());
    return call(record.As(*owner).address, arguments.data());
}

std::shared_ptr<void> StaticFunction::Call(std::span<const void* const> arguments) const {
    if (arguments.size() < parameters.size())
        throw ArgumentError("{} takes {} values.", name, parameters.size());
    return call(arguments.data());
}

std::string_view Type::Name() const {
    return ShortTypeName(*id);
}

const std::string& Type::FullName() const {
    return FullTypeName(*id);
}

bool Type::IsA(const std::type_info& other) const {
    return *id == other || (base && base->IsA(other));
}

std::span<const std::shared_ptr<const Mark>> Field::Marks() const {
    const FieldMarks& marks = TheFieldMarks();
    // A derived class's copy of a field still has the base as its owner, so it finds the same
    // marks. The span looks into the stored vector, and a later mark on that field may invalidate
    // it.
    const auto found = marks.find({owner, name});
    if (found == marks.end())
        return {};
    return found->second;
}

void AddFieldMark(const Type& owner, std::string_view name, std::shared_ptr<const Mark> mark) {
    // The list also holds inherited fields, hence the test of the owner. The name must be exact
    // here, with its prefix.
    const auto declared = std::ranges::find_if(
        owner.fields, [&](const Field& field) { return field.owner == &owner && field.name == name; });
    if (declared == owner.fields.end())
        throw std::logic_error(fmt::format("{} lists no field {} to mark", owner.Name(), name));
    // The key holds only a view, so it takes the name from the field and not from the caller,
    // whose text may be gone later.
    TheFieldMarks()[{&owner, declared->name}].push_back(std::move(mark));
}

const Field* Type::FindField(std::string_view name) const {
    return FindMember(fields, name);
}

const Method* Type::FindMethod(std::string_view name) const {
    return FindMember(methods, name);
}

void Type::Register(const Type& type) {
    Registry& registry = TheRegistry();
    if (std::ranges::find(registry.registered, &type) != registry.registered.end())
        return;
    registry.registered.push_back(&type);
    registry.byShortName.emplace(type.Name(), &type);
    // Bases become known by id without being registered themselves. After registering only a
    // Button that derives from Widget, Find(typeid(Widget)) succeeds, but Find("Widget") gives
    // null. An id that is already there keeps its first entry.
    for (const Type* each = &type; each; each = each->base)
        registry.byId.emplace(*each->id, each);
}

std::span<const Type* const> Type::Registered() {
    // Registering another type may move the list and invalidate this span.
    return TheRegistry().registered;
}

const Type* Type::Find(std::string_view name) {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is used.
    // "Game.Widget" is looked up as "Widget", and then its full name must match.
    const auto [first, last] = TheRegistry().byShortName.equal_range(name.substr(name.rfind('.') + 1));
    for (auto each = first; each != last; ++each) {
        if (each->second->FullName() == name)
            return each->second;
    }
    // A dotted name that failed to match is unknown, even if one class has that short name.
    if (first == last || name.find('.') != std::string_view::npos)
        return nullptr;
    if (std::next(first) != last)
        throw ArgumentError("Several classes are called {}. Name one in full, as {}.", name, first->second->FullName());
    return first->second;
}

const Type* Type::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found != TheRegistry().byId.end() ? found->second : nullptr;
}

Place PlaceOf(Object& object) {
    // typeid gives the class the object was made as, not Object.
    const Type* type = Type::Find(typeid(object));
    if (!type)
        throw InvalidOperationError("{} is not registered.", FullTypeName(typeid(object)));
    // The cast gives the start of the whole object, which is what the field and base functions of
    // its own class expect; the address of the Object part may differ.
    return {dynamic_cast<void*>(&object), type};
}

}  // namespace Base
