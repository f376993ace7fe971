/*
 * Draws progress by moving the right anchor of the fill rectangle. That anchor is the only store
 * of the value, and the getter reads it back, already clamped.
 */
#include "Game/UI/Widgets/UIProgressBar.h"

#include "Base/Maths.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UIProgressBar)

void UIProgressBar::SetProgressInt(int currentValue, int minValue, int maxValue) {
    // The text uses the clamped value too: 12 in a range of 0 to 10 reads "10 / 10".
    const int value = Base::Clamp(currentValue, minValue, maxValue);
    SetGaugeProgress(
        Base::InverseLerp(static_cast<float>(minValue), static_cast<float>(maxValue), static_cast<float>(value)));
    SetProgressText(fmt::format("{} / {}", value, maxValue));
}

void UIProgressBar::SetGaugeProgress(float progress) {
    m_GaugeFillRect->SetAnchorMax({Base::Clamp01(progress), 1});
}

float UIProgressBar::GetGaugeProgress() const {
    return m_GaugeFillRect->AnchorMax().x;
}

void UIProgressBar::SetProgressText(std::string_view text) {
    if (m_ProgressText)
        m_ProgressText->SetText(text);
}

}  // namespace Game
