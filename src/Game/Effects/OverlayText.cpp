/*
 * Posts toasts through static events and shows them on the instances that are enabled. The speed
 * travels apart from the text in a shared static, so it is set before Raise for the listener to
 * read. A refresh places the toast, fills it and plays its animation; LateUpdate then follows
 * WantedY as popups and pages come and go.
 */
#include "Game/Effects/OverlayText.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Overlays.h"

namespace Game {

REGISTER(OverlayText)

void OverlayText::DisplayText(const std::string& text, float speed) {
    animatorSpeed = speed;
    displayText.Raise(text);
}

void OverlayText::DisplayText(Engine::Ref<Engine::Sprite> icon, const std::string& text, float speed) {
    animatorSpeed = speed;
    displayTextWithIcon.Raise(std::move(icon), text);
}

void OverlayText::OnEnable() {
    displayText.Add(this, &OverlayText::RefreshText);
    displayTextWithIcon.Add(this, &OverlayText::RefreshTextWithIcon);
}

void OverlayText::OnDisable() {
    displayText.Remove(this, &OverlayText::RefreshText);
    displayTextWithIcon.Remove(this, &OverlayText::RefreshTextWithIcon);
}

void OverlayText::RefreshTextWithIcon(const Engine::Ref<Engine::Sprite>& icon, const std::string& text) {
    animator->speed = animatorSpeed;
    rectTransform->SetAnchoredPosition({0, WantedY()});
    iconImage->Owner().SetActive(static_cast<bool>(icon));
    iconImage->SetSprite(icon);
    overlayText->SetText(text);
    Engine::Layout::RebuildNow(*layout);
    animator->Play("Display");
}

float OverlayText::WantedY() const {
    if (!Overlays::AnyPopupOrPage())
        return mainScreenY;
    // Measured down from the parent's top: with a parent 1920 high, 150 gives -1770.
    return overPanelsFromBottom - rectTransform->ParentRect()->Size().y;
}

// A hidden toast waits where the next one will be wanted; one on show moves there at a glide, never in a jump.
void OverlayText::LateUpdate() {
    Base::Vec2 position = rectTransform->AnchoredPosition();
    const float wanted = WantedY();
    if (position.y == wanted)
        return;
    // Unscaled, so a change of time scale does not slow the glide; 2400 units a second is 40 in a
    // frame of 1/60 s.
    const float step = glideSpeed * Engine::Time::UnscaledDelta();
    // Landing exactly on the wanted value prevents overshoot and lets the equality test above end
    // the work.
    if (canvasGroup->Alpha() <= 0 || std::abs(wanted - position.y) <= step)
        position.y = wanted;
    else
        position.y += std::copysign(step, wanted - position.y);
    rectTransform->SetAnchoredPosition(position);
}

}  // namespace Game
