#pragma once

#include "Base/Reflection/TypeOf.h"

// Ends a class, and lists the fields and methods that data may name: DESCRIBE(Lantern, Engine::Behaviour, flame,
// Relight) Overloaded and static methods cannot be listed.
#define DESCRIBE(Class, BaseClass, ...)                                                                                \
public:                                                                                                                \
    using DescribedClass = Class;                                                                                      \
    using DescribedBase = BaseClass;                                                                                   \
    template <class Described>                                                                                         \
    static void DescribeMembers([[maybe_unused]] ::Base::Type& described) {                                            \
        __VA_OPT__(ORBIX_EXPAND(ORBIX_MEMBERS(__VA_ARGS__)))                                                           \
    }

// The same for a record without a base class.
#define DESCRIBE_RECORD(Class, ...) DESCRIBE(Class, void, __VA_ARGS__)

// Makes a component or a data asset known by its name. Stands in the class's source file, where the classes that
// its described references point at must be complete.
#define REGISTER(Class) AT_STARTUP(::Base::Type::Register(::Base::TypeOf<Class>()));

// Lists a static function with a mark, for the scanners that look for that mark. In the class's source file; after
// the mark come the names of the function's parameters: MARK_STATIC(TimeScale, SetTimeScale, Cheat(...), "scale")
#define MARK_STATIC(Class, function, mark, ...)                                                                        \
    AT_STARTUP(::Base::Detail::AddStatic<Class, &Class::function>(#function, mark, {__VA_ARGS__}));

// Marks a field that the class lists, for the tools that look for that mark: MARK_FIELD(Localization,
// localisationFiles, QZR::ConditionalHideFunctionAttribute("SourceIsAssets")). In the class's source file.
#define MARK_FIELD(Class, field, mark)                                                                                 \
    AT_STARTUP(::Base::AddFieldMark(::Base::TypeOf<Class>(), #field, std::make_shared<const decltype(mark)>(mark)));

// Runs a statement before main().
#define AT_STARTUP(...) [[maybe_unused]] static const bool ORBIX_JOIN(atStartup, __LINE__) = (__VA_ARGS__, true)

#define ORBIX_JOIN(a, b) ORBIX_JOIN_NOW(a, b)
#define ORBIX_JOIN_NOW(a, b) a##b
// Each rescan unfolds one more member, so a class can list about 340.
#define ORBIX_EXPAND(...) ORBIX_EXPAND64(ORBIX_EXPAND64(ORBIX_EXPAND64(ORBIX_EXPAND64(__VA_ARGS__))))
#define ORBIX_EXPAND64(...) ORBIX_EXPAND16(ORBIX_EXPAND16(ORBIX_EXPAND16(ORBIX_EXPAND16(__VA_ARGS__))))
#define ORBIX_EXPAND16(...) ORBIX_EXPAND4(ORBIX_EXPAND4(ORBIX_EXPAND4(ORBIX_EXPAND4(__VA_ARGS__))))
#define ORBIX_EXPAND4(...) ORBIX_EXPAND1(ORBIX_EXPAND1(ORBIX_EXPAND1(ORBIX_EXPAND1(__VA_ARGS__))))
#define ORBIX_EXPAND1(...) __VA_ARGS__
#define ORBIX_PARENTHESES ()
#define ORBIX_MORE_MEMBERS() ORBIX_MEMBERS
#define ORBIX_MEMBERS(member, ...)                                                                                     \
    ::Base::Detail::AddMember<Described, &Described::member>(described, #member);                                      \
    __VA_OPT__(ORBIX_MORE_MEMBERS ORBIX_PARENTHESES(__VA_ARGS__))
