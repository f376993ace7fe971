#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// The badge of a milestone's tier in the reward flow: bright for the milestone on show, dim for those already shown,
// which keep their tier so that the strip still says which milestones were reached.
class MetagoalRewardFlowTierIntroItem : public Engine::Behaviour {
public:
    void SetTier(int tier);
    void SetState(bool active);
    void TriggerShineVFX();
    void ShutDownShineVFX();

    Engine::RectTransform& GetRectTransform() const { return *_rectTransform; }
    Engine::CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    const Engine::Label& Counter() const { return *_counter; }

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
    Base::Color _activeCounter = Base::kWhite;
    Base::Color _disableCounter;
    Engine::OptionalRef<Engine::ParticleSystem> _shine;

    DESCRIBE(MetagoalRewardFlowTierIntroItem, Engine::Behaviour, _rectTransform, _canvasGroup, _counter, _edge,
             _background, _activeBackground, _activeEdge, _disableBackground, _disableEdge, _activeCounter,
             _disableCounter, _shine)
};

}  // namespace Game
