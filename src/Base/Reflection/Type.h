#pragma once

#include "Base/FunctionRef.h"
#include "Base/Object.h"
#include "Base/Reflection/Enum.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

// The type registry: what JSON, templates, animation clips and the play driver know about a C++ type.
// Classes enter it through Describe.h.
namespace Base {

struct Type;
using TypeGetter = const Type& (*)();

// A value of a known type, somewhere in memory.
struct Place {
    void* address;
    const Type* type;

    // The same record, seen as one of its base classes.
    Place As(const Type& base) const;

    // Null when the value is not exactly a T.
    template <class T>
    T* TryGet() const;
};

struct Mark;

struct Field {
    std::string_view name;
    TypeGetter type;
    void* (*address)(void* record);
    const Type* owner = nullptr;

    Place In(Place record) const { return {address(record.As(*owner).address), &type()}; }
    // What the field is marked with, by MARK_FIELD, in the order of the marks.
    std::span<const std::shared_ptr<const Mark>> Marks() const;
    // The first mark of that class, or null.
    template <class M>
    const M* FindMark() const;
};

struct Method {
    std::string_view name;
    std::vector<TypeGetter> parameters;
    TypeGetter result;  // null when there is none
    std::shared_ptr<void> (*call)(void* record, const void* const* arguments);
    const Type* owner = nullptr;

    // The arguments are addresses of values of the parameters' types. Returns the result.
    std::shared_ptr<void> Call(Place record, std::span<const void* const> arguments = {}) const;
};

// What a static function is marked with, for a scanner to find: a class of its own that derives from this.
struct Mark {
    virtual ~Mark() = default;
};

// A static function that a class declares, listed with MARK_STATIC. Parameters have the names given there.
struct StaticFunction {
    std::string_view name;
    std::vector<TypeGetter> parameters;
    std::vector<std::string> parameterNames;
    TypeGetter result;  // null when there is none
    std::shared_ptr<void> (*call)(const void* const* arguments);
    std::vector<std::shared_ptr<const Mark>> marks;
    const Type* owner = nullptr;

    // As Method::Call, with no record.
    std::shared_ptr<void> Call(std::span<const void* const> arguments = {}) const;
    // The first mark of that class, or null.
    template <class M>
    const M* FindMark() const {
        for (const auto& mark : marks) {
            if (const auto* found = dynamic_cast<const M*>(mark.get()))
                return found;
        }
        return nullptr;
    }
};

template <class M>
const M* Field::FindMark() const {
    for (const auto& mark : Marks()) {
        if (const auto* found = dynamic_cast<const M*>(mark.get()))
            return found;
    }
    return nullptr;
}

// Marks the field `name` that `owner` declares; throws when it declares none of that name.
void AddFieldMark(const Type& owner, std::string_view name, std::shared_ptr<const Mark> mark);

struct Type {
    enum class Kind {
        Opaque,
        Bool,
        Integer,
        Float,
        Text,  // a string, or anything with Parse and ToString: a vector, a colour, a curve, a big integer
        Enum,
        List,
        Optional,
        Map,  // by text keys
        Record,
        Reference,
        Event
    };

    const std::type_info* id = nullptr;
    Kind kind = Kind::Opaque;
    std::shared_ptr<void> (*make)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    // Bool, Integer, Float, Text and Enum. `parse` throws FormatError.
    void (*parse)(void* value, std::string_view text) = nullptr;
    std::string (*print)(const void* value) = nullptr;
    std::span<const Enumerator> enumerators;

    // List, Optional (of size 0 or 1) and Map
    TypeGetter element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;  // a map can only be emptied
    void (*visit)(void* list, size_t index, FunctionRef<void(void*)> action) = nullptr;
    std::vector<std::string> (*keys)(const void* map) = nullptr;
    void* (*entry)(void* map, const std::string& key) = nullptr;

    // Record
    const Type* base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    std::vector<Field> fields;  // with those of the base classes first
    std::vector<Method> methods;
    std::vector<StaticFunction> functions;  // its own, in the order they were listed; not those of its bases
    Object* (*toObject)(void* record) = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;
    AnyRef (*instance)() = nullptr;  // for a class with a static Instance()

    // Reference; the value is an AnyRef
    const std::type_info* target = nullptr;
    bool (*accepts)(const Object& object) = nullptr;
    bool isRequired = false;

    // Event; the value is an AnyEvent
    std::vector<const std::type_info*> carries;

    std::string_view Name() const;
    const std::string& FullName() const;
    bool IsScalar() const { return parse != nullptr; }
    bool IsA(const std::type_info& other) const;

    // A name matches without its "m_" or "_" and whatever the case of its first letter.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    static void Register(const Type& type);
    static std::span<const Type* const> Registered();
    // By full name, or by short name; a short name that several classes share is an error. Null when unknown.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& id);
};

// The object as its own class. Throws when that class is not registered.
Place PlaceOf(Object& object);

template <class T>
T* Place::TryGet() const {
    return *type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
}

}  // namespace Base
