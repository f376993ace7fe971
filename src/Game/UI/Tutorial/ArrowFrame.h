#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

// A pointing ribbon with a text from the tables. It is laid out again once that text has followed the language.
class ArrowFrame : public Engine::Behaviour {
private:
    void Start() override { eventSystem.Listen({this, &ArrowFrame::Refit}); }
    void OnEnable() override { Refit(); }
    void Refit();
    Engine::Routine RebuildNextFrame();

    Engine::Ref<Engine::RectTransform> rectTransform;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(ArrowFrame, Engine::Behaviour, rectTransform)
};

}  // namespace Game
