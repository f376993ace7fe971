/*
 * Evaluates the marks that decide whether a field is shown and what is said about it. One reads a
 * bool field of the record directly. The other two share Ask, which finds a method by name, calls
 * it and hands the untyped result to a reader that checks its type before the cast. A call or a
 * reader that throws is logged and becomes a fallback answer, but a name that matches several
 * methods throws to the caller.
 */
#include "QZR/Reflection/InspectorAttributes.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "QZR/Reflection/ReflectionHelpers.h"

#include <exception>

namespace QZR {

namespace {

using Provider = ConditionalHideFunctionAttribute::InstanceProviderDelegate;

// Walks the whole list instead of stopping at the first match, because a second match has to
// throw. The answer points into the type's own list, and is null when nothing matches.
template <class Member>
const Member* FindOne(const std::vector<Member>& members, const Base::Type& type, const std::string& name) {
    const Member* found = nullptr;
    for (const Member& member : members) {
        if (member.name != name)
            continue;
        if (found)
            throw Base::InvalidOperationError("{} has several methods named {}.", type.Name(), name);
        found = &member;
    }
    return found;
}

const Base::Method* FindInstanceMethod(const Base::Type& type, const std::string& name) {
    return FindOne(type.methods, type, name);
}

const Base::StaticFunction* FindStaticMethod(const Base::Type& type, const std::string& name) {
    return FindOne(type.functions, type, name);
}

// Asks the method `name` of the type: a static one, or else an instance one of the provider's object. `read` takes
// the result's type and address. Answers `fallback` when there is nothing to ask, and when asking fails, which is
// logged.
template <class Result, class Read>
Result Ask(const Base::Type& type, const std::string& name, const Provider& provider, Result fallback, Read read) {
    if (name.empty())
        return fallback;
    // Stands in for a missing provider, since calling an empty std::function would throw. An
    // instance method then has no object, and the fallback is given.
    const Provider none = [] { return static_cast<Base::Object*>(nullptr); };
    const Provider& give = provider ? provider : none;
    // An instance method goes first, and a static one is looked up only when there is none, so one
    // of each under the same name is not ambiguous. Both lookups stand outside the try, so the
    // error for several matches is not logged here but reaches the caller.
    const Base::Method* method = FindInstanceMethod(type, name);
    const Base::StaticFunction* function = nullptr;
    Base::Object* target = nullptr;
    if (method) {
        // The provider is called twice, first as a test and then for the object, so it must bear
        // repeated calls. If the second call gives null, the check inside the try turns that into
        // a logged failure.
        if (!give())
            return fallback;
        target = give();
    } else {
        function = FindStaticMethod(type, name);
        if (!function)
            return fallback;
    }
    try {
        // An object of an unrelated class is passed over without a log entry. This has to come
        // before the call, which would run the method on an object that lacks it.
        if (target && !DerivesFrom(*Base::PlaceOf(*target).type, *method->owner))
            return fallback;
        if (method && !target)
            throw Base::NullError("{} needs an object to be asked.", name);
        if (!(method ? method->parameters : function->parameters).empty())
            throw Base::ArgumentError("{} takes arguments.", name);
        // A missing result getter means that the method returns nothing, so `read` would have no
        // value to look at.
        const Base::TypeGetter resultType = method ? method->result : function->result;
        if (!resultType)
            throw Base::CastError("{} answers nothing.", name);
        // `result` owns the value that `read` sees through a bare pointer. The reader must copy
        // what it needs, because the value can go once this scope ends.
        const std::shared_ptr<void> result = method ? method->Call(Base::PlaceOf(*target)) : function->Call();
        return read(resultType(), result.get());
    } catch (const std::exception& error) {
        // A static function has no target, so there is no object whose class could be named.
        Base::Log::Error("Paye ton foutage de gueule {} {}", target ? Base::PlaceOf(*target).type->FullName() : "",
                         name);
        Base::Log::Error("{}", error.what());
        return fallback;
    }
}

}  // namespace

bool ConditionalHideAttribute::PropertyIsVisible(Base::Place owner) const {
    const Base::Field* field = owner.type->FindField(ConditionalSourceField);
    if (!field)
        return true;
    const Base::Place value = field->In(owner);
    // The place holds an untyped address, so the kind must be checked before the cast below.
    if (value.type->kind != Base::Type::Kind::Bool)
        throw Base::CastError("{}.{} is no bool.", owner.type->Name(), field->name);
    return *static_cast<const bool*>(value.address);
}

bool ConditionalHideFunctionAttribute::GetConditionalHideAttributeResult(
    const Base::Type& declaringType, const InstanceProviderDelegate& provider) const {
    // The fallback is true, so a condition that can't be evaluated leaves the field visible. The
    // CastError of the reader is caught in Ask, so it too ends as a log entry and true.
    return Ask(declaringType, ConditionalMethod, provider, true, [this](const Base::Type& type, const void* result) {
        if (type.kind != Base::Type::Kind::Bool)
            throw Base::CastError("{} answers no bool.", ConditionalMethod);
        return *static_cast<const bool*>(result);
    });
}

const Base::Method* ConditionalHideFunctionAttribute::GetInstanceMethod(const Base::Type& declaringType) const {
    return FindInstanceMethod(declaringType, ConditionalMethod);
}

const Base::StaticFunction* ConditionalHideFunctionAttribute::GetStaticMethod(const Base::Type& declaringType) const {
    return FindStaticMethod(declaringType, ConditionalMethod);
}

std::optional<std::string> DisplayInfosAttribute::GetInfosToDisplay(const Base::Type& declaringType,
                                                                    const InstanceProviderDelegate& provider) const {
    // An optional that holds an empty text, not an empty optional: the caller can tell a question
    // that failed from a method that chose to answer none.
    const std::optional<std::string> empty = std::string();
    return Ask(declaringType, InfosMethod, provider, empty,
               [this](const Base::Type& type, const void* result) -> std::optional<std::string> {
                   // The types are compared exactly, with no conversion: a method that returns a
                   // std::string_view, for instance, ends at the CastError, which Ask logs before
                   // it answers the empty text.
                   if (*type.id == typeid(std::string))
                       return *static_cast<const std::string*>(result);
                   if (*type.id == typeid(std::optional<std::string>))
                       return *static_cast<const std::optional<std::string>*>(result);
                   throw Base::CastError("{} answers no text.", InfosMethod);
               });
}

const Base::Method* DisplayInfosAttribute::GetInstanceMethod(const Base::Type& declaringType) const {
    return FindInstanceMethod(declaringType, InfosMethod);
}

const Base::StaticFunction* DisplayInfosAttribute::GetStaticMethod(const Base::Type& declaringType) const {
    return FindStaticMethod(declaringType, InfosMethod);
}

}  // namespace QZR
