#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Layout/Layout.h"

namespace Engine {

// Keeps its rectangle at a ratio of width to height, by making one side follow the other.
class AspectRatioFitter : public Behaviour, public LayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };

    AspectMode GetAspectMode() const { return aspectMode; }
    void SetAspectMode(AspectMode value);
    // Width over height; 0 or less leaves the rectangle as it is.
    float GetAspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnFieldsChanged() override { SetDirty(); }

private:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void SetDirty();

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    DESCRIBE(AspectRatioFitter, Behaviour, aspectMode, SetAspectMode, aspectRatio, SetAspectRatio)
};

}  // namespace Engine
