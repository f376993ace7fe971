#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Base {

// The root of everything that others may refer to weakly: scene objects, components, assets and event listeners.
// Objects and their references belong to the main thread.
class Object {
public:
    Object() = default;
    // A copy is another object: references stay with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    // A template, a copy or an animation has written a described field directly. May come before any other hook.
    virtual void OnFieldsChanged() {}

protected:
    // Makes every reference test false, ahead of the destructor.
    void Expire();

private:
    friend class AnyRef;

    struct Life {
        Object* object;
        int holders;
    };
    Life* Hold() const;
    static void Release(Life* life);

    mutable Life* life = nullptr;
};

// A weak reference to an object of any class.
class AnyRef {
public:
    constexpr AnyRef() = default;
    AnyRef(const Object* object) : life(object ? object->Hold() : nullptr) {}
    AnyRef(const AnyRef& other) : life(other.life) {
        if (life)
            ++life->holders;
    }
    AnyRef(AnyRef&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~AnyRef() {
        if (life)
            Object::Release(life);
    }

    explicit operator bool() const { return Target() != nullptr; }
    Object* Target() const { return life ? life->object : nullptr; }

protected:
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    Object::Life* life = nullptr;
};

// A reference that tests false once its object is gone, and throws NullError when used then.
// A member of this type needs only a forward declaration of T.
template <class T>
class Ref : public AnyRef {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : AnyRef(object) {}
    Ref(T& object) : AnyRef(&object) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : AnyRef(other) {}

    // Null when the object is gone.
    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Target())
            ThrowMissing(typeid(T));
        return Get();
    }

    // Empty when the object is not an Other.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Target());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Object* other) const { return Target() == other; }
};

// A described Ref must be bound by its template or data asset. This one may be left empty.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace Base
