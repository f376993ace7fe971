/*
 * TypeOf<T>() makes one description per C++ type on first use, and a null T* picks the Describe
 * overload that fills it. The overload sets the kind and stores lambdas that work on untyped
 * addresses, so that callers can parse, print, resize and walk values without knowing T. Types of
 * elements, fields, parameters and results are stored as getters and not resolved while a
 * description is being built; only a parent class is. Static functions are added to a finished
 * description through AddStatic.
 */
#pragma once

#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Base/Reflection/Type.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

// Builds the Type of a C++ type. Kept thin, since it is compiled for every class: the logic lives in the readers.
namespace Base {

template <class T>
const Type& TypeOf();

// The place borrows the value's address, so it is good only while the value lives and stays where
// it is.
template <class T>
Place PlaceOfValue(T& value) {
    return {&value, &TypeOf<T>()};
}

namespace Detail {

bool ParseBool(std::string_view text);
int64_t ParseInteger(std::string_view text, int64_t lowest, uint64_t highest);
double ParseReal(std::string_view text);
int ParseEnumerator(std::span<const Enumerator> enumerators, std::string_view text);
// Numbers set apart by spaces; a single one fills them all.
void ParseReals(std::string_view text, std::span<float> values);
std::string PrintReals(std::span<const float> values);
std::string PrintReal(double value);
void RequireSize(size_t size, size_t capacity);
void Inherit(Type& type, const Type& base);
std::shared_ptr<void> Own(void* value, void (*free)(void*));

// An unchecked cast: the address must have been taken from a T itself. One taken from a base or a
// derived class may lie at another offset.
template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
const T& At(const void* address) {
    return *static_cast<const T*>(address);
}

// Strings stand in for views, since an argument needs somewhere to live.
template <class T>
using Stored =
    std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>, std::string, std::remove_cvref_t<T>>;

// Turns a member function into a call on untyped addresses. The lambda captures nothing, since the
// method is a template argument. Each argument pointer must lead to the Stored form of its
// parameter, so a string_view parameter needs the address of a std::string.
template <class Class, auto method, class Result, class... Parameters>
void AddMethod(Type& type, std::string_view name) {
    const auto call = [](void* record, [[maybe_unused]] const void* const* arguments) {
        // The index pack pairs each parameter with its slot: for (int, string_view), slot 0 is
        // read as an int and slot 1 as a std::string.
        return [&]<size_t... index>(std::index_sequence<index...>) -> std::shared_ptr<void> {
            const auto run = [&]() -> Result {
                return (At<Class>(record).*method)(At<Stored<Parameters>>(const_cast<void*>(arguments[index]))...);
            };
            // A void method still runs, and the comma then yields an empty pointer. Any other
            // result goes to the heap as its Stored form, so a returned reference is copied and a
            // returned view becomes a string that owns its text.
            if constexpr (std::is_void_v<Result>)
                return run(), nullptr;
            else
                return Own(new Stored<Result>(run()), [](void* at) { delete static_cast<Stored<Result>*>(at); });
        }(std::index_sequence_for<Parameters...>{});
    };
    // Stays null for a void method, which is how a caller can tell that there is no result type.
    TypeGetter result = nullptr;
    if constexpr (!std::is_void_v<Result>)
        result = &TypeOf<Stored<Result>>;
    // The entry keeps the address of the type it was declared in, and a derived type that copies
    // the list keeps that address too.
    type.methods.push_back({name, {&TypeOf<Stored<Parameters>>...}, result, call, &type});
}

// The unnamed function pointer serves only to deduce the result and the parameters; the call goes
// through the template argument. Parameter names, marks and owner are left empty here, for
// AddStatic to fill.
template <auto function, class Result, class... Parameters>
StaticFunction MakeStatic(std::string_view name, Result (*)(Parameters...)) {
    const auto call = [](const void* const* arguments) {
        return [&]<size_t... index>(std::index_sequence<index...>) -> std::shared_ptr<void> {
            const auto run = [&]() -> Result {
                return function(At<Stored<Parameters>>(const_cast<void*>(arguments[index]))...);
            };
            if constexpr (std::is_void_v<Result>)
                return run(), nullptr;
            else
                return Own(new Stored<Result>(run()), [](void* at) { delete static_cast<Stored<Result>*>(at); });
        }(std::index_sequence_for<Parameters...>{});
    };
    TypeGetter result = nullptr;
    if constexpr (!std::is_void_v<Result>)
        result = &TypeOf<Stored<Result>>;
    return {name, {&TypeOf<Stored<Parameters>>...}, {}, result, call, {}, nullptr};
}

// Lists a static function of the class, with its mark and the names of its parameters, and registers the class.
template <class Class, auto function, class M>
void AddStatic(std::string_view name, M mark, std::initializer_list<std::string_view> parameterNames) {
    // Writing through the cast is allowed because TypeOf creates the description as a non-const
    // object and only hands it out as const.
    Type& type = const_cast<Type&>(TypeOf<Class>());
    StaticFunction added = MakeStatic<function>(name, function);
    // Checked before anything is added, so a mismatch leaves the class's list as it was.
    if (parameterNames.size() != added.parameters.size())
        throw std::logic_error("MARK_STATIC names every parameter of " + std::string(name));
    added.parameterNames.assign(parameterNames.begin(), parameterNames.end());
    added.marks.push_back(std::make_shared<const M>(std::move(mark)));
    added.owner = &type;
    type.functions.push_back(std::move(added));
    Type::Register(type);
}

// The unnamed pointer is there for deduction. Owner can be a base of Class, as &Derived::Method
// has the base's type when the base declares it; the record is still read as a Class.
template <class Class, auto method, class Result, class Owner, class... Parameters>
void AddMember(Type& type, std::string_view name, Result (Owner::*)(Parameters...)) {
    AddMethod<Class, method, Result, Parameters...>(type, name);
}

// Const is part of a member function's type, so const methods need an overload of their own.
template <class Class, auto method, class Result, class Owner, class... Parameters>
void AddMember(Type& type, std::string_view name, Result (Owner::*)(Parameters...) const) {
    AddMethod<Class, method, Result, Parameters...>(type, name);
}

// Takes both kinds of member: a function goes to the overloads above, which deduce its signature,
// and a data member becomes a field whose getter returns its address inside the record.
template <class Class, auto member>
void AddMember(Type& type, std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
        AddMember<Class, member>(type, name, member);
    } else {
        using Value = std::remove_reference_t<decltype(std::declval<Class&>().*member)>;
        type.fields.push_back(
            {name, &TypeOf<Value>, [](void* record) -> void* { return &(At<Class>(record).*member); }, &type});
    }
}

template <class T>
concept HasTextForm = requires(const T& value, std::string_view text) {
    { T::Parse(text) } -> std::same_as<T>;
    { value.ToString() } -> std::convertible_to<std::string>;
};

// Also true for a class that merely inherits DescribedClass from a described parent;
// DescribeRecord tells the two cases apart.
template <class T>
concept HasMembers = requires { typename T::DescribedClass; };

template <class T>
void DescribeRecord(Type& type) {
    type.kind = Type::Kind::Record;
    if constexpr (HasMembers<T>) {
        // If T names itself, its parent is DescribedBase, which may be void. If T only inherited
        // the name, the class that it names is the parent, and T gets that class's members and
        // adds none.
        constexpr bool isOwn = std::is_same_v<T, typename T::DescribedClass>;
        using Parent = std::conditional_t<isOwn, typename T::DescribedBase, typename T::DescribedClass>;
        if constexpr (!std::is_void_v<Parent>) {
            // Must come before DescribeMembers, because Inherit replaces the lists. The parent's
            // members therefore stand first.
            Inherit(type, TypeOf<Parent>());
            // The cast goes through the real types, since a base part need not start at the
            // address of the whole record.
            type.toBase = [](void* record) -> void* { return static_cast<Parent*>(&At<T>(record)); };
        }
        if constexpr (isOwn)
            T::template DescribeMembers<T>(type);
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        type.toObject = [](void* record) -> Object* { return &At<T>(record); };
        // Stays unset for abstract classes and for those that need constructor arguments.
        if constexpr (std::is_default_constructible_v<T>)
            type.create = [] { return std::unique_ptr<Object>(new T); };
        if constexpr (requires { AnyRef(T::Instance()); })
            type.instance = [] { return AnyRef(T::Instance()); };
    }
}

// Handles the types that have no overload of their own; the pointer is only a tag and is never
// read. The order of the branches matters: bool is also an integral type, and a class with both
// members and a text form is described as a record. A type that fits no branch gets no kind,
// reader or printer here.
template <class T>
void Describe(Type& type, T*) {
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Type::Kind::Bool;
        type.parse = [](void* value, std::string_view text) { At<T>(value) = ParseBool(text); };
        type.print = [](const void* value) { return std::string(At<T>(value) ? "true" : "false"); };
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        type.kind = Type::Kind::Integer;
        // The limits of T are checked before the cast narrows the value, so "300" for a uint8_t
        // throws instead of becoming 44.
        type.parse = [](void* value, std::string_view text) {
            At<T>(value) = static_cast<T>(ParseInteger(text, Limits::min(), Limits::max()));
        };
        type.print = [](const void* value) { return std::to_string(At<T>(value)); };
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = Type::Kind::Float;
        type.parse = [](void* value, std::string_view text) { At<T>(value) = static_cast<T>(ParseReal(text)); };
        // A float is printed as a float: widened to double first, 0.1f would come out as
        // 0.10000000149011612.
        if constexpr (std::is_same_v<T, float>)
            type.print = [](const void* value) { return PrintReals({&At<T>(value), 1}); };
        else
            type.print = [](const void* value) { return PrintReal(At<T>(value)); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Type::Kind::Text;
        type.parse = [](void* value, std::string_view text) { At<T>(value) = text; };
        type.print = [](const void* value) { return At<T>(value); };
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Type::Kind::Enum;
        type.enumerators = Enumerators<T>();
        type.parse = [](void* value, std::string_view text) {
            At<T>(value) = static_cast<T>(ParseEnumerator(Enumerators<T>(), text));
        };
        type.print = [](const void* value) { return EnumName(At<T>(value)); };
    } else if constexpr (HasMembers<T> || std::is_base_of_v<Object, T>) {
        DescribeRecord<T>(type);
    } else if constexpr (HasTextForm<T>) {
        type.kind = Type::Kind::Text;
        type.parse = [](void* value, std::string_view text) { At<T>(value) = T::Parse(text); };
        type.print = [](const void* value) -> std::string { return At<T>(value).ToString(); };
    }
}

// Text is read and written as floats whatever Number is, with the components taken as a run of
// count floats that starts at x. "1" gives a vector of three the value (1, 1, 1).
template <int count, class Number>
void Describe(Type& type, glm::vec<count, Number>*) {
    using Vector = glm::vec<count, Number>;
    type.kind = Type::Kind::Text;
    type.parse = [](void* value, std::string_view text) {
        glm::vec<count, float> numbers;
        ParseReals(text, {&numbers.x, count});
        At<Vector>(value) = numbers;
    };
    type.print = [](const void* value) {
        const glm::vec<count, float> numbers = At<Vector>(value);
        return PrintReals({&numbers.x, count});
    };
}

template <class List>
void DescribeList(Type& type) {
    using Element = List::value_type;
    type.kind = Type::Kind::List;
    type.element = &TypeOf<Element>;
    type.size = [](const void* list) { return At<List>(list).size(); };
    // Elements are lent to a callback instead of being returned, since not every list has
    // addressable ones. The index is not checked and must be below size.
    type.visit = [](void* list, size_t index, FunctionRef<void(void*)> action) {
        // A std::vector<bool> packs its flags into bits, so the action gets the address of a copy,
        // which is written back afterwards. That address is good only during the action.
        if constexpr (std::is_same_v<Element, bool>) {
            bool flag = At<List>(list)[index];
            action(&flag);
            At<List>(list)[index] = flag;
        } else {
            action(&At<List>(list)[index]);
        }
    };
}

template <class Element>
void Describe(Type& type, std::vector<Element>*) {
    DescribeList<std::vector<Element>>(type);
    // Keeps the leading elements and adds default ones at the end. Addresses of elements taken
    // earlier may no longer hold.
    type.resize = [](void* list, size_t size) { At<std::vector<Element>>(list).resize(size); };
}

template <class Element, size_t capacity>
void Describe(Type& type, std::array<Element, capacity>*) {
    DescribeList<std::array<Element, capacity>>(type);
    // A fixed array cannot shrink: size 0 resets every element to its default while the reported
    // size stays at capacity, and any other size has to equal capacity.
    type.resize = [](void* list, size_t size) {
        if (size == 0)
            At<std::array<Element, capacity>>(list) = {};
        else
            RequireSize(size, capacity);
    };
}

// Treats an optional as a list of at most one element. Any size but 0 puts in a fresh Element,
// dropping the value that was there. Visiting ignores the index and needs a value to be present,
// so check the size first.
template <class Element>
void Describe(Type& type, std::optional<Element>*) {
    using Optional = std::optional<Element>;
    type.kind = Type::Kind::Optional;
    type.element = &TypeOf<Element>;
    type.size = [](const void* value) -> size_t { return At<Optional>(value).has_value(); };
    type.resize = [](void* value, size_t size) { At<Optional>(value) = size ? Optional(Element{}) : std::nullopt; };
    type.visit = [](void* value, size_t, FunctionRef<void(void*)> action) { action(&*At<Optional>(value)); };
}

template <class Element, class Order>
void Describe(Type& type, std::map<std::string, Element, Order>*) {
    using Map = std::map<std::string, Element, Order>;
    type.kind = Type::Kind::Map;
    type.element = &TypeOf<Element>;
    // Clears the map whatever size is asked for; entries then come back one by one through entry,
    // which inserts a default element for a key that is not there yet.
    type.resize = [](void* map, size_t) { At<Map>(map).clear(); };
    type.entry = [](void* map, const std::string& key) -> void* { return &At<Map>(map)[key]; };
    type.keys = [](const void* map) {
        std::vector<std::string> keys;
        for (const auto& entry : At<Map>(map))
            keys.push_back(entry.first);
        return keys;
    };
}

template <class Target>
void Describe(Type& type, Ref<Target>*) {
    type.kind = Type::Kind::Reference;
    type.target = &typeid(Target);
    type.accepts = [](const Object& object) { return dynamic_cast<const Target*>(&object) != nullptr; };
    type.isRequired = true;
}

// Borrows the whole description of a plain reference, then lifts the requirement. The order
// matters, as the first call sets isRequired to true.
template <class Target>
void Describe(Type& type, OptionalRef<Target>*) {
    Describe(type, static_cast<Ref<Target>*>(nullptr));
    type.isRequired = false;
}

template <class... Values>
void Describe(Type& type, Event<Values...>*) {
    type.kind = Type::Kind::Event;
    // The ids stand in the order of the parameters and ignore references and outer const:
    // Event<const int&, bool> lists int, then bool.
    type.carries = {&typeid(Values)...};
}

}  // namespace Detail

// The static is set up once, even when several threads ask together. Its set-up must not ask for
// the same T again, which is why self-containing types, such as a record with a list of itself,
// rely on stored getters.
template <class T>
const Type& TypeOf() {
    // Never freed, and so usable from any static's constructor or destructor.
    static const Type& described = *[] {
        auto* type = new Type{.id = &typeid(T)};
        // Objects get neither make nor assign; DescribeRecord gives them create where they can be
        // built without arguments.
        if constexpr (!std::is_base_of_v<Object, T>) {
            if constexpr (std::is_default_constructible_v<T>)
                type->make = [] { return Detail::Own(new T(), [](void* at) { delete static_cast<T*>(at); }); };
            if constexpr (std::is_copy_assignable_v<T>)
                type->assign = [](void* to, const void* from) { Detail::At<T>(to) = Detail::At<T>(from); };
        }
        // A qualified call finds only the overloads declared above this point, so a new Describe
        // has to stand before TypeOf.
        Detail::Describe(*type, static_cast<T*>(nullptr));
        return type;
    }();
    return described;
}

}  // namespace Base
