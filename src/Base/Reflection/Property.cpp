/*
 * Finds the methods and the field that stand for a named property, and reads or writes a record's
 * value through them. Find answers from a cache that all threads share and calls Look on a miss.
 * Look settles one value type and drops an accessor that does not use it, so Read, Edit and Write
 * can pass untyped addresses without checking. Changes made straight to a field are reported to
 * the owning object through OnFieldsChanged; a setter is left to do its own work.
 */
#include "Base/Reflection/Property.h"

#include "Base/Errors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>

namespace Base {
namespace {

const Method* FindGetter(const Type& record, const std::string& capitalised) {
    // A method that returns nothing or takes parameters is passed over, and the next prefix is
    // tried.
    for (const char* prefix : {"", "Get", "Is"}) {
        const Method* method = record.FindMethod(prefix + capitalised);
        if (method && method->result && method->parameters.empty())
            return method;
    }
    return nullptr;
}

const Method* FindSetter(const Type& record, const std::string& capitalised) {
    const Method* method = record.FindMethod("Set" + capitalised);
    const auto isFlag = [](TypeGetter parameter) { return parameter().kind == Type::Kind::Bool; };
    // The test for an empty list must come first, since begin() + 1 is not valid on one.
    // SetGold(int, bool) fits; SetGold(int, int) does not.
    const bool fits = method && !method->parameters.empty() &&
                      std::all_of(method->parameters.begin() + 1, method->parameters.end(), isFlag);
    return fits ? method : nullptr;
}

}  // namespace

// Every attribute of every object that a template builds asks for its property by name, and putting the names of the
// accessors together and looking for them cost more than the rest of building. Types never change once described.
std::optional<Property> Property::Find(const Type& record, std::string_view name) {
    static std::mutex mutex;
    static std::map<const Type*, std::map<std::string, std::optional<Property>, std::less<>>> known;
    // Held through Look as well, so Look must not call Find: the mutex cannot be locked twice by
    // one thread. Names that lead nowhere are remembered too, and the result is copied out before
    // the lock goes.
    const std::scoped_lock lock(mutex);
    auto& ofRecord = known[&record];
    if (const auto found = ofRecord.find(name); found != ofRecord.end())
        return found->second;
    return ofRecord.emplace(std::string(name), Look(record, name)).first->second;
}

std::optional<Property> Property::Look(const Type& record, std::string_view name) {
    if (name.empty())
        return std::nullopt;
    std::string capitalised(name);
    capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));

    Property property;
    property.setter = FindSetter(record, capitalised);
    property.getter = FindGetter(record, capitalised);
    property.field = record.FindField(name);
    // The setter's first parameter decides the type, then the field, then the getter. If SetGold
    // takes text while the field is an int, the field is dropped and the property can only be
    // written, unless a getter returns text.
    if (property.setter)
        property.type = &property.setter->parameters.front()();
    else if (property.field)
        property.type = &property.field->type();
    else if (property.getter)
        property.type = &property.getter->result();
    else
        return std::nullopt;

    // A setter may take a handier form than the value is kept in.
    if (property.getter && &property.getter->result() != property.type)
        property.getter = nullptr;
    if (property.field && &property.field->type() != property.type)
        property.field = nullptr;
    return property;
}

void Property::Read(Place record, FunctionRef<void(Place)> look) const {
    // The getter's result lives only until look returns, so look must not keep the address.
    if (getter)
        look({getter->Call(record).get(), type});
    else if (field)
        look(field->In(record));
    else
        throw InvalidOperationError("{} has no getter.", setter->name);
}

void Property::Edit(Place record, FunctionRef<void(Place)> change) const {
    if (setter) {
        // The change is made on a separate value, and the setter is called once with the outcome.
        // If change throws, the setter is not called.
        const auto value = type->make();
        if (CanRead())
            Read(record, [&](Place present) { type->assign(value.get(), present.address); });
        change({value.get(), type});
        Write(record, value.get());
    } else if (field) {
        change(field->In(record));
        // Null for records that are not Objects, which have nobody to tell.
        if (record.type->toObject)
            record.type->toObject(record.address)->OnFieldsChanged();
    } else {
        throw InvalidOperationError("{} cannot be set.", getter->name);
    }
}

// Animators write through here in every frame, so the arguments stay off the heap.
void Property::Write(Place record, const void* value) const {
    if (setter) {
        static constexpr bool kYes = true;
        constexpr size_t kAtHand = 4;
        std::array<const void*, kAtHand> atHand{};
        std::vector<const void*> many;
        const size_t count = setter->parameters.size();
        const std::span<const void*> arguments =
            count <= kAtHand ? std::span<const void*>(atHand.data(), count) : (many.resize(count), many);
        // Every argument first points at true, then the value takes the front: SetGold(amount,
        // fire) gets {value, &kYes}. The vector is used only from five parameters on.
        std::ranges::fill(arguments, &kYes);
        arguments.front() = value;
        setter->Call(record, arguments);
    } else if (field) {
        const Place place = field->In(record);
        type->assign(place.address, value);
        if (record.type->toObject)
            record.type->toObject(record.address)->OnFieldsChanged();
    } else {
        throw InvalidOperationError("{} cannot be set.", getter->name);
    }
}

}  // namespace Base
