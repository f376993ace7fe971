/*
 * Turns a dotted path into a typed address inside the running game, then reads, writes, calls or
 * compares what stands there. Visit finds the class at the head of the path, InstanceOf picks its
 * object, and Follow walks the remaining steps and hands the final Place to a visitor. The public
 * functions do their work inside that visitor, so no Place is kept after the walk. A missing
 * object surfaces as NullError, which Compare alone turns into an answer.
 */
#include "play/driver/Values.h"

#include "Base/BigInteger.h"
#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Reflection/Json.h"
#include "Base/Reflection/Property.h"
#include "Base/Text.h"
#include "Base/TypeName.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "play/driver/Sight.h"

#include <nlohmann/json.hpp>

namespace Play {
namespace {

using Base::Place;
using Kind = Base::Type::Kind;
using Visitor = Base::FunctionRef<void(Place)>;

// A type with an instance function is asked through it alone: when that gives null, the scene is
// not searched and the error below is thrown.
Base::Object& InstanceOf(const Base::Type& type) {
    if (type.instance) {
        if (const Base::AnyRef instance = type.instance())
            return *instance.Target();
    } else {
        for (const auto& component : Engine::Scene::FindAll<Engine::Component>()) {
            // typeid of this reference gives the component's run-time class, so a component of a
            // derived class also matches. One whose class is not registered is passed over.
            const Engine::Component& each = *component;
            if (const Base::Type* own = Base::Type::Find(typeid(each)); own && own->IsA(*type.id))
                return *component;
        }
    }
    throw Base::NullError("There is no {} now.", type.Name());
}

// Each level of recursion uses up one step, and the visitor runs once none are left. For
// "pets.3.level" that means the property, then the list entry, then the entry's property.
void Follow(Place place, std::span<const std::string> steps, bool isWriting, Visitor visit) {
    if (steps.empty())
        return visit(place);
    const std::string& step = steps.front();
    const auto onwards = [&](Place next) { Follow(next, steps.subspan(1), isWriting, visit); };

    // Going through a reference uses no step, so the steps are passed on whole. A path that ends
    // on a reference has already returned above, and its visitor gets the reference itself.
    if (place.type->kind == Kind::Reference) {
        Base::Object* target = static_cast<Base::AnyRef*>(place.address)->Target();
        if (!target)
            throw Base::NullError("There is nothing to take '{}' of.", step);
        return Follow(Base::PlaceOf(*target), steps, isWriting, visit);
    }
    if (place.type->kind == Kind::List) {
        // The count is a local copy, alive only during the visit. Writing to it would change
        // nothing in the list, so when writing "count" is not accepted here.
        int count = static_cast<int>(place.type->size(place.address));
        if (step == "count" && !isWriting)
            return onwards(Base::PlaceOfValue(count));
        // Entries count from zero: in a list of 4, the steps 0 to 3 pass, while 4 and -1 throw.
        const int index = Base::ParseInt(step);
        if (index < 0 || index >= count)
            throw Base::RangeError("The list has {} entries.", count);
        return place.type->visit(place.address, index, [&](void* entry) { onwards({entry, &place.type->element()}); });
    }

    const auto property = Base::Property::Find(*place.type, step);
    if (!property)
        throw Base::ArgumentError("{} describes nothing called '{}'.", place.type->Name(), step);
    // On the way to another object there is nothing to store back.
    if (isWriting && (steps.size() == 1 || property->CanWrite()))
        property->Edit(place, onwards);
    else
        property->Read(place, onwards);
}

// With `mayBeWhole`, the path may end at the instance itself.
void Visit(std::span<const std::string> steps, bool isWriting, bool mayBeWhole, Visitor visit) {
    // The class's name may have dots of its own.
    for (size_t length = 1; length < steps.size() + (mayBeWhole ? 1 : 0); ++length) {
        // The shortest prefix that names a type wins: "A.B.c" tries "A" before "A.B". Unless the
        // path may be whole, the loop stops one step early, so a class name alone ends in the
        // error below.
        if (const Base::Type* type = Base::Type::Find(Base::Join(steps.first(length), ".")))
            return Follow(Base::PlaceOf(InstanceOf(*type)), steps.subspan(length), isWriting, visit);
    }
    throw Base::ArgumentError("'{}' is not a property of a registered class.", Base::Join(steps, "."));
}

void Visit(std::string_view path, bool isWriting, Visitor visit) {
    Visit(Base::Split(path, '.'), isWriting, false, visit);
}

// A reference is the named object, or its first component that fits.
Base::Object& ObjectNamed(const Base::Type& type, std::string_view name) {
    // The object itself is tried before its components. A namesake that does not fit is passed
    // over, so several objects may share a name.
    for (const Engine::Ref<Engine::SceneObject>& object : Sight::Named(name)) {
        if (type.accepts(*object))
            return *object;
        for (const auto& component : object->Components()) {
            if (!component->IsDestroyed() && type.accepts(*component))
                return *component;
        }
    }
    throw Base::NullError("There is no {} called '{}'.", Base::ShortTypeName(*type.target), name);
}

std::string TextOf(Place place) {
    return place.type->IsScalar() ? place.type->print(place.address) : Base::WriteJson(place);
}

// The result is partial because doubles may be unordered: with a NaN on either side, only !=
// holds.
std::partial_ordering Order(Place place, std::string_view literal) {
    const Base::Type& type = *place.type;
    const std::string text = TextOf(place);
    // Enumerators are compared by what they parse to, not by the alphabet.
    if (type.kind == Kind::Enum) {
        return Base::Detail::ParseEnumerator(type.enumerators, text) <=>
               Base::Detail::ParseEnumerator(type.enumerators, literal);
    }
    if (type.kind == Kind::Bool)
        return Base::ParseBool(text) <=> Base::ParseBool(literal);
    // Whole numbers are compared exactly before doubles are tried, since 9007199254740993 and
    // 9007199254740992 are the same double. This also covers texts that hold numbers: "10" comes
    // after "9" here, but before it as text.
    if (const auto a = Base::BigInteger::TryParse(text), b = Base::BigInteger::TryParse(literal); a && b)
        return *a <=> *b;
    if (type.kind == Kind::Integer || type.kind == Kind::Float || *type.id == typeid(Base::BigInteger))
        return Base::ParseDouble(text) <=> Base::ParseDouble(literal);
    return text <=> literal;
}

// Only one outer pair goes. Two quotes alone give an empty text, and a single quote character
// stays as it is.
std::string_view Unquoted(std::string_view literal) {
    const bool isQuoted = literal.size() >= 2 && literal.starts_with('"') && literal.ends_with('"');
    return isQuoted ? literal.substr(1, literal.size() - 2) : literal;
}

}  // namespace

std::string ReadValue(std::string_view path) {
    std::string text;
    Visit(path, false, [&](Place place) { text = TextOf(place); });
    return text;
}

void WriteValue(std::string_view path, std::string_view literal) {
    Visit(path, true, [&](Place place) { Base::ReadJson(place, Unquoted(literal), {.isAuthored = true}); });
}

// The last step is the method's name. What precedes it may be just a class, hence the true passed
// to Visit.
void CallMethod(std::string_view path, std::span<const std::string> arguments) {
    std::vector<std::string> steps = Base::Split(path, '.');
    const std::string name = steps.back();
    steps.pop_back();
    Visit(steps, false, true, [&](Place place) {
        // Follow stops at a final reference, so it is resolved here; otherwise the method would be
        // sought on the reference's type, not on the target's.
        if (place.type->kind == Kind::Reference) {
            Base::Object* target = static_cast<Base::AnyRef*>(place.address)->Target();
            if (!target)
                throw Base::NullError("There is nothing to call '{}' on.", name);
            place = Base::PlaceOf(*target);
        }
        const Base::Method* method = place.type->FindMethod(name);
        if (!method)
            throw Base::ArgumentError("{} describes no method called '{}'.", place.type->Name(), name);
        if (method->parameters.size() != arguments.size())
            throw Base::ArgumentError("{} takes {} values.", name, method->parameters.size());
        // These own the converted arguments until the call returns, while the addresses merely
        // point into them. Every argument is converted before the call, so a bad one throws
        // without the method having run.
        std::vector<std::shared_ptr<void>> values;
        std::vector<const void*> addresses;
        for (size_t index = 0; index < arguments.size(); ++index) {
            const Base::Type& type = method->parameters[index]();
            values.push_back(type.make());
            if (type.kind == Kind::Reference)
                *static_cast<Base::AnyRef*>(values.back().get()) = &ObjectNamed(type, arguments[index]);
            else if (type.IsScalar())
                type.parse(values.back().get(), arguments[index]);
            else
                throw Base::ArgumentError("{} takes a {}, which a script cannot give.", name, type.Name());
            addresses.push_back(values.back().get());
        }
        method->Call(place, addresses);
    });
}

bool Compare(std::string_view path, std::string_view comparison, std::string_view literal) {
    static const std::map<std::string_view, bool (*)(std::partial_ordering)> kTests = {
        {"==", [](auto order) { return order == 0; }}, {"!=", [](auto order) { return order != 0; }},
        {"<", [](auto order) { return order < 0; }},   {"<=", [](auto order) { return order <= 0; }},
        {">", [](auto order) { return order > 0; }},   {">=", [](auto order) { return order >= 0; }},
    };
    // Looked up before the path, so an unknown comparison throws even while the object is missing.
    const auto test = kTests.find(comparison);
    if (test == kTests.end())
        throw Base::ArgumentError("'{}' is no comparison.", comparison);

    bool holds = false;
    // A null reference along the way counts as missing too. The answer is then false for every
    // comparison, != included.
    try {
        Visit(path, false, [&](Place place) { holds = test->second(Order(place, Unquoted(literal))); });
    } catch (const Base::NullError&) {
        return false;
    }
    return holds;
}

}  // namespace Play
