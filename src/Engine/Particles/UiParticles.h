#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

// Draws its object's ParticleSystem, which it adds, on a canvas: in the UI's order, masked and faded with it, and in
// canvas units. It takes no touches and no room in a layout.
class UiParticles : public Graphic {
public:
    void FillMesh(UiMesh& mesh) override;

private:
    void OnAttached() override;

    Ref<ParticleSystem> system;

    DESCRIBE(UiParticles, Graphic)
};

}  // namespace Engine
