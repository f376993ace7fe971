#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A gauge, with or without "3 / 10" written on it. Its template is ProgressBar.
class UIProgressBar : public Engine::Behaviour {
public:
    void SetProgressInt(int currentValue, int minValue, int maxValue);
    // From 0 to 1.
    void SetGaugeProgress(float progress);
    float GetGaugeProgress() const;
    void SetProgressText(std::string_view text);

private:
    Engine::Ref<Engine::RectTransform> m_GaugeFillRect;
    Engine::OptionalRef<Engine::Label> m_ProgressText;

    DESCRIBE(UIProgressBar, Engine::Behaviour, m_GaugeFillRect, m_ProgressText)
};

}  // namespace Game
