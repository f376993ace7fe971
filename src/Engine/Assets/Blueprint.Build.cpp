/*
 * Turns a plan into live scene objects. Building creates the whole tree first and lists it parents
 * first, then goes over that list again to apply attributes, bind ids and verify, because a
 * reference may name an object written later. Names, handlers and ids are looked up from an object
 * outwards, and the walk ends at the root being built. Errors travel as exceptions to the free
 * function Build, which destroys the half-built root and passes them on.
 */
#include "Engine/Assets/Blueprint.h"

#include "Base/Reflection/Json.h"
#include "Base/Reflection/Property.h"
#include "Base/Reflection/Values.h"
#include "Base/Text.h"
#include "Base/TypeName.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Handler.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

using Base::Place;
using Base::PlaceOf;
using Kind = Base::Type::Kind;

// What a reference field can take of an object: the object itself, or one of its components.
Base::Object* Offer(SceneObject& object, const Base::Type& reference) {
    if (reference.accepts(object))
        return &object;
    for (const auto& component : object.Components()) {
        if (reference.accepts(*component))
            return component.get();
    }
    throw Base::FormatError("'{}' has no {}.", object.Name(), Base::ShortTypeName(*reference.target));
}

// Matches the exact class: a component derived from `type` does not count. Null when there is
// none.
Component* FindComponent(const SceneObject& object, const Base::Type& type) {
    for (const auto& owned : object.Components()) {
        if (const Component& component = *owned; typeid(component) == *type.id)
            return owned.get();
    }
    return nullptr;
}

class Builder {
public:
    explicit Builder(SceneObject& root) : root(root) {}

    void Build(const PlannedObject& plan, bool isChecked) {
        // Every object and name first, so that an attribute can refer to what comes later in the file.
        Furnish(plan, root);
        // A parent comes earlier in the list, so its attributes have been applied by the time a
        // child copies its layer. The child's own attributes come after the copy and can still
        // change it.
        for (const auto& [planned, object] : built) {
            if (object != &root)
                object->SetLayer(object->Parent()->Layer());
            for (const auto& attribute : planned->attributes)
                Locating(attribute.origin, [&] { Apply(attribute, *planned, *object); });
        }
        // Ids wait until every attribute is in place, because binding looks at what a slot already
        // holds: a filled list entry is passed over, and a conflicting single reference is an
        // error.
        for (const auto& [planned, object] : built) {
            for (const auto& id : planned->ids)
                Locating(id.origin, [&] { Bind(id, *object); });
        }
        for (const auto& [planned, object] : built)
            Locating(planned->origin, [&] { Verify(*object, isChecked); });
    }

private:
    void Furnish(const PlannedObject& plan, SceneObject& object) {
        built.emplace_back(&plan, &object);
        // The cast to Component holds because planning admits only types that derive from it and
        // have a `create`.
        for (const Base::Type* type : plan.components) {
            // Another component may have brought it along.
            if (!FindComponent(object, *type))
                object.Add(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
        }
        for (const auto& planned : plan.children) {
            SceneObject& child = SceneObject::Create(std::string(planned->name), object);
            child.SetActive(planned->isActive);
            Furnish(*planned, child);
        }
    }

    // Towards the root of what is being built, and no further.
    SceneObject* Above(const SceneObject& object) const { return &object == &root ? nullptr : object.Parent().Get(); }

    // Who is offered an attribute: the components named where it was written, then those that came along unnamed
    // (such as a rectangle), then the object. One that names its class also reaches those of the including levels.
    static std::vector<Place> Candidates(const PlannedObject::Attribute& attribute, const PlannedObject& plan,
                                         SceneObject& object) {
        std::vector<Place> places;
        // The lookup succeeds because each including level keeps the types of the level below and
        // adds its own, so every type listed here is also in plan.components, which Furnish has
        // added.
        for (const Base::Type* type : *attribute.components)
            places.push_back(PlaceOf(*FindComponent(object, *type)));
        for (const auto& component : object.Components()) {
            const Place place = PlaceOf(*component);
            if (std::ranges::count(plan.components, place.type) == 0 || Base::Contains(attribute.name, "."))
                places.push_back(place);
        }
        places.push_back(PlaceOf(object));
        return places;
    }

    void Apply(const PlannedObject::Attribute& attribute, const PlannedObject& plan, SceneObject& object) const {
        // The last dot divides owner from name: "Foo.width" gives "Foo" and "width". Without a
        // dot, npos + 1 wraps to 0 and the whole text is the name.
        const size_t dot = attribute.name.rfind('.');
        const std::string_view name = attribute.name.substr(dot + 1);
        const std::string_view owner = dot == std::string_view::npos ? "" : attribute.name.substr(0, dot);
        const Base::Type* ownerType =
            owner.empty() ? nullptr : Base::Type::Find(owner == "Object" ? "SceneObject" : owner);

        for (const Place place : Candidates(attribute, plan, object)) {
            if (!owner.empty() && !(ownerType && place.type->IsA(*ownerType->id)))
                continue;
            const auto property = Base::Property::Find(*place.type, name);
            if (property && property->CanWrite())
                return property->Edit(place, [&](Place value) { Read(value, attribute.value, object); });
        }
        // Whatever is given a size or an anchor is part of the UI.
        if (!object.Get<RectTransform>() && Base::Property::Find(Base::TypeOf<RectTransform>(), name)) {
            // Happens once at most, as the object has a RectTransform from here on. Candidates
            // offers the new one because the plan does not list it.
            object.Add<RectTransform>();
            return Apply(attribute, plan, object);
        }
        throw Base::FormatError("'{}' has nothing called '{}'.", object.Name(), attribute.name);
    }

    void Read(Place value, const nlohmann::json& json, SceneObject& object) const {
        if (value.type->kind == Kind::Event)
            return Connect(value, json.get<std::string>(), object);
        const auto resolve = [&](const Base::Type& reference, const nlohmann::json& name) {
            return Resolve(reference, name.get<std::string>(), object);
        };
        Base::ReadJson(value, json, {.isAuthored = true, .resolve = resolve});
    }

    // An empty name gives null. The nearest scope wins, and the first object found settles the
    // matter: if it lacks the wanted class, Offer throws and no wider scope is tried.
    Base::Object* Resolve(const Base::Type& reference, const std::string& name, SceneObject& from) const {
        if (name.empty())
            return nullptr;
        if (AssetStore::HoldsAssets(reference))
            return &Assets::Load(*reference.target, name);
        if (name == ".")
            return Offer(from, reference);
        for (SceneObject* scope = &from; scope; scope = Above(*scope)) {
            if (const auto found = scope->Find(name))
                return Offer(*found, reference);
            if (scope->Name() == name)
                return Offer(*scope, reference);
        }
        throw Base::FormatError("There is no object called '{}'.", name);
    }

    // A later attribute replaces the handler of an earlier one.
    void Connect(Place event, const std::string& text, SceneObject& from) const {
        auto& listeners = *static_cast<Base::AnyEvent*>(event.address);
        // Removal comes before the test for empty text, so an including element can silence a
        // template's handler by giving an empty value.
        listeners.RemoveAuthored();
        if (text.empty())
            return;
        const Handler handler(text);
        for (SceneObject* scope = &from; scope; scope = Above(*scope)) {
            for (const auto& component : scope->Components()) {
                // The name alone decides which component answers, so a method on a nearer
                // component hides one of the same name farther out. The type the event carries is
                // passed to Bind only afterwards.
                if (const Base::Method* method = PlaceOf(*component).type->FindMethod(handler.Name()))
                    return listeners.AddAuthored(*component, handler.Bind(*method, event.type->carries));
            }
        }
        throw Base::FormatError("No enclosing component describes the handler '{}'.", handler.Name());
    }

    // An id that no field answers to is only a name.
    void Bind(const PlannedObject::Id& id, SceneObject& object) const {
        // An id on a template's root can fill a field of that same object; any other id starts at
        // the parent. The search ends at the first field that takes it, so an outer field of the
        // same name stays untouched.
        for (SceneObject* scope = id.isOnRoot ? &object : Above(object); scope; scope = Above(*scope)) {
            for (const auto& component : scope->Components()) {
                const Place place = PlaceOf(*component);
                const Base::Field* field = place.type->FindField(id.field);
                if (field && BindField(field->In(place), id.field, object))
                    return component->OnFieldsChanged();
            }
        }
    }

    // False means that the field does not refer to scene objects, and the search goes on outwards.
    // An object without the wanted class throws instead.
    static bool BindField(Place field, std::string_view name, SceneObject& object) {
        const Base::Type& type = *field.type;
        const Base::Type& reference = type.kind == Kind::List ? type.element() : type;
        if (reference.kind != Kind::Reference || AssetStore::HoldsAssets(reference))
            return false;

        Base::Object* target = Offer(object, reference);
        const auto bind = [&](void* address) {
            auto& slot = *static_cast<Base::AnyRef*>(address);
            // Binding the same target again is allowed; only a different one is a conflict.
            if (slot && slot.Target() != target)
                throw Base::FormatError("'{}' is bound already.", name);
            slot = target;
        };
        if (type.kind == Kind::List)
            type.visit(field.address, FreeEntry(field), bind);
        else
            bind(field.address);
        return true;
    }

    // An array's first empty entry, or a new one at the end of a vector.
    static size_t FreeEntry(Place list) {
        // With entries A, empty, B the answer is 1. With only A and B, the list grows to 3 and the
        // answer is 2.
        const size_t size = list.type->size(list.address);
        for (size_t index = 0; index < size; ++index) {
            bool isEmpty = false;
            list.type->visit(list.address, index, [&](void* entry) { isEmpty = !*static_cast<Base::AnyRef*>(entry); });
            if (isEmpty)
                return index;
        }
        list.type->resize(list.address, size + 1);
        return size;
    }

    static void Verify(const SceneObject& object, bool isChecked) {
        for (const auto& component : object.Components()) {
            const Place place = PlaceOf(*component);
            if (const auto unbound = Base::FindUnbound(place))
                throw Base::FormatError("{} needs '{}', which nothing binds.", place.type->Name(), *unbound);
            if (isChecked)
                component->Check();
        }
    }

    SceneObject& root;
    std::vector<std::pair<const PlannedObject*, SceneObject*>> built;  // parents first
};

}  // namespace

// The root is switched off before it gets any component and stays off on return, so the caller
// decides when to switch it on. On failure it is destroyed before the exception leaves.
SceneObject& Build(const PlannedObject& plan, Ref<SceneObject> parent, bool isChecked) {
    SceneObject& root = SceneObject::Create(std::string(plan.name), parent);
    root.SetActive(false);
    try {
        Builder(root).Build(plan, isChecked);
    } catch (...) {
        root.DestroyImmediately();
        throw;
    }
    return root;
}

}  // namespace Engine
