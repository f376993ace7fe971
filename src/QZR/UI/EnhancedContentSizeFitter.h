#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/Layout/Layout.h"

namespace QZR {

// Sizes its rectangle to its content, within bounds.
class EnhancedContentSizeFitter : public Engine::Behaviour, public Engine::LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    // Of the size delta; 0 or less is no bound. A size below the minimum is raised even past the maximum.
    Base::Vec2Int minSize{0};
    Base::Vec2Int maxSize{0};

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetHorizontalFit(FitMode value) { SetFit(m_HorizontalFit, value); }
    void SetVerticalFit(FitMode value) { SetFit(m_VerticalFit, value); }
    Engine::RectTransform& RectTransform() const;

    void SetLayoutHorizontal() override { FitAxis(Engine::kHorizontal, m_HorizontalFit); }
    void SetLayoutVertical() override { FitAxis(Engine::kVertical, m_VerticalFit); }
    void SetDirty();
    void ClampSizeDelta();

    void OnFieldsChanged() override { SetDirty(); }

private:
    void OnAttached() override { RectTransform(); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    void SetFit(FitMode& field, FitMode value);
    void FitAxis(Engine::Axis axis, FitMode mode);
    void ClampAxis(Engine::Axis axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;

    DESCRIBE(EnhancedContentSizeFitter, Engine::Behaviour, m_HorizontalFit, m_VerticalFit, minSize, maxSize)
};

}  // namespace QZR
