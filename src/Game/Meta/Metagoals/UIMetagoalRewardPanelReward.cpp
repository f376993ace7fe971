/*
 * Dresses a reward cell whose picture, button, frame, effect, ribbon and burst may each be absent;
 * the methods for those parts do nothing when theirs is missing. A tap travels from the icon's
 * button through Click to OnClicked, and the button takes taps only once SetIcon has given the
 * cell a picture. hasIcon remembers that, so SetIcon and OnCreate may run in either order.
 */
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"

#include "Engine/Assets/Template.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Widgets/InfoButton.h"

namespace Game {

REGISTER(UIMetagoalRewardPanelReward)

// A cell built ahead, while switched off, may have its icon before it is created.
void UIMetagoalRewardPanelReward::OnCreate() {
    if (_iconButton) {
        _iconButton->onClick.Add(this, &UIMetagoalRewardPanelReward::Click);
        _iconButton->SetInteractable(hasIcon);
    }
}

InfoButton& UIMetagoalRewardPanelReward::ShowInfoButton() {
    if (!_panelInfoButton) {
        Engine::SceneObject& button = infoButtonTemplate->Instantiate(_pose);
        // Under the burst, as the rest of the cell.
        if (_circleExplosion && _circleExplosion->Owner().IsChildOf(*_pose))
            button.SetSiblingIndex(_circleExplosion->Owner().SiblingIndex());
        _panelInfoButton = button.Get<InfoButton>();
    }
    return *_panelInfoButton;
}

void UIMetagoalRewardPanelReward::SetIcon(Base::Ref<Engine::Sprite> sprite) {
    if (!_icon)
        return;
    _icon->SetSprite(sprite);
    hasIcon = true;
    if (_iconButton)
        _iconButton->SetInteractable(true);
}

void UIMetagoalRewardPanelReward::SetFrame(Base::OptionalRef<Engine::Sprite> sprite) {
    if (!_frame)
        return;
    // No sprite switches the frame off but leaves its old picture in place; a later call with a
    // sprite switches it on again.
    _frame->SetEnabled(static_cast<bool>(sprite));
    if (sprite)
        _frame->SetSprite(sprite);
}

void UIMetagoalRewardPanelReward::HideFrame() {
    if (_frame)
        _frame->SetEnabled(false);
}

void UIMetagoalRewardPanelReward::HideEffect() {
    if (_effect)
        _effect->SetEnabled(false);
}

void UIMetagoalRewardPanelReward::ShowText(bool visible) {
    if (_textNew)
        _textNew->SetActive(visible);
}

void UIMetagoalRewardPanelReward::TriggerCircleExplosion() {
    if (_circleExplosion)
        _circleExplosion->Play();
}

void UIMetagoalRewardPanelReward::SetHasBigReward() {
    // Anchors on the parent's opposite corners with zero offsets keep the cell at the parent's
    // size, even when that changes later.
    _rectTransform->SetAnchors({0, 0}, {1, 1});
    _rectTransform->SetOffsets({0, 0}, {0, 0});
}

void UIMetagoalRewardPanelReward::SetWidth(float width) {
    _rectTransform->SetWidth(width);
}

void UIMetagoalRewardPanelReward::SetHeight(float height) {
    _rectTransform->SetHeight(height);
}

void UIMetagoalRewardPanelReward::SetSize(float width, float height) {
    _rectTransform->SetSize({width, height});
}

}  // namespace Game
