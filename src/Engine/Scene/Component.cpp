#include "Engine/Scene/Component.h"

#include "Engine/Scene/Lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value)
        Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Destroy(*this);
}

}  // namespace Engine
