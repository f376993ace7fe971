#pragma once

#include "Base/Object.h"

#include <memory>
#include <string>

// The services of the running game, by the classes through which they are reached. They last as long as the runtime.
namespace QZR::ServiceProvider {

void AddService(const std::type_info& interfaceType, std::shared_ptr<Base::Object> service);

// The first that was added under exactly this class, or null.
Base::Object* GetService(const std::type_info& interfaceType);

[[noreturn]] void ThrowWrongClass(const std::type_info& interfaceType);

// Throws CastError when what stands under T is not one.
template <class T>
Base::Ref<T> GetService() {
    Base::Object* service = GetService(typeid(T));
    T* typed = dynamic_cast<T*>(service);
    if (service && !typed)
        ThrowWrongClass(typeid(T));
    return typed;
}

// A line for each class, with what stands under it.
std::string Report();

}  // namespace QZR::ServiceProvider
