#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

class InfoButton;

// One reward of a milestone as a cell: a picture in a frame, with a glow behind it and a "new" ribbon. The milestone
// row, the time-travel page and the reward flow place them.
class UIMetagoalRewardPanelReward : public Engine::Behaviour {
public:
    Base::Event<> OnClicked;

    // The picture takes taps from then on, and raises OnClicked.
    void SetIcon(Base::Ref<Engine::Sprite> sprite);
    void SetFrame(Base::OptionalRef<Engine::Sprite> sprite);
    void HideFrame();
    void HideEffect();
    void ShowText(bool visible);
    void TriggerCircleExplosion();
    // Fills its parent.
    void SetHasBigReward();
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(float width, float height);

    Engine::RectTransform& GetRectTransform() const { return *_rectTransform; }
    // The small (i) in its corner, made at the first call: only the cells that explain their reward have one.
    InfoButton& ShowInfoButton();
    Engine::OptionalRef<InfoButton> PanelInfoButton() const { return _panelInfoButton; }

private:
    void OnCreate() override;
    void Click() { OnClicked.Raise(); }

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::SceneObject> _pose;
    Engine::Ref<Engine::Template> infoButtonTemplate;
    Engine::OptionalRef<Engine::Image> _frame;
    Engine::OptionalRef<Engine::Image> _effect;
    Engine::OptionalRef<Engine::Image> _icon;
    Engine::OptionalRef<Engine::Button> _iconButton;
    Engine::OptionalRef<Engine::ParticleSystem> _circleExplosion;
    Engine::OptionalRef<Engine::SceneObject> _textNew;
    Engine::OptionalRef<InfoButton> _panelInfoButton;
    bool hasIcon = false;

    DESCRIBE(UIMetagoalRewardPanelReward, Engine::Behaviour, _rectTransform, _pose, infoButtonTemplate, _frame, _effect,
             _icon, _iconButton, _circleExplosion, _textNew)
};

}  // namespace Game
