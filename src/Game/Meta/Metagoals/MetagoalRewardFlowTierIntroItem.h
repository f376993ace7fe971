#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// The badge of a milestone's tier in the reward flow: bright for the milestone on show, dim for those already shown.
class MetagoalRewardFlowTierIntroItem : public Engine::Behaviour {
public:
    void SetTier(int tier);
    void SetState(bool active);
    void TriggerShineVFX();
    void ShutDownShineVFX();

    Engine::RectTransform& GetRectTransform() const { return *_rectTransform; }
    Engine::CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Label> _counter;
    Engine::Ref<Engine::Image> _edge;
    Engine::Ref<Engine::Image> _background;
    Base::Color _activeBackground;
    Base::Color _activeEdge;
    Base::Color _disableBackground;
    Base::Color _disableEdge;
    Engine::OptionalRef<Engine::ParticleSystem> _shine;

    DESCRIBE(MetagoalRewardFlowTierIntroItem, Engine::Behaviour, _rectTransform, _canvasGroup, _counter, _edge,
             _background, _activeBackground, _activeEdge, _disableBackground, _disableEdge, _shine)
};

}  // namespace Game
