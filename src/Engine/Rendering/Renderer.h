#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;

// Anything that is drawn in three dimensions: by the cameras that see its layer, or by the Stage that it stands under.
class Renderer : public Component {
public:
    // Called while it is enabled, only when a picture is being drawn: it must change nothing in the scene.
    virtual void Submit(DrawList& list) = 0;
    // Whether Submit would add nothing now: the cameras pass it over without looking for a stage above it.
    virtual bool IsEmpty() const { return false; }

    // A property set here overrides the material's for this renderer alone. Reading falls back on the material.
    void SetFloat(std::string_view name, float value) { properties.Set(name, Vec4(value)); }
    void SetColor(std::string_view name, Color value) { properties.Set(name, ToVector(value)); }
    void SetVector(std::string_view name, Vec4 value) { properties.Set(name, value); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;

    OptionalRef<Material> material;
    MaterialProperties properties;
    int sortingOrder = 0;
    bool castsShadows = true;  // if it is opaque

private:
    // The common properties, as templates and clips name them.
    Color GetTint() const { return GetColor("_Color"); }
    void SetTint(Color value) { SetColor("_Color", value); }
    Color GetEmission() const { return GetColor("_EmissionColor"); }
    void SetEmission(Color value) { SetColor("_EmissionColor", value); }
    float GetOpacity() const { return GetFloat("_Opacity"); }
    void SetOpacity(float value) { SetFloat("_Opacity", value); }
    float GetCracks() const { return GetFloat("_Cracks"); }
    void SetCracks(float value) { SetFloat("_Cracks", value); }

    DESCRIBE(Renderer, Component, material, properties, sortingOrder, castsShadows, GetTint, SetTint, GetEmission,
             SetEmission, GetOpacity, SetOpacity, GetCracks, SetCracks)
};

}  // namespace Engine
