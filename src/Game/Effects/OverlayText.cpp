#include "Game/Effects/OverlayText.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Sprite.h"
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
    rectTransform->SetAnchoredPosition({0, Overlays::AnyPopupOrPage() ? overPanelsY : mainScreenY});
    iconImage->Owner().SetActive(static_cast<bool>(icon));
    iconImage->SetSprite(icon);
    overlayText->SetText(text);
    Engine::Layout::RebuildNow(*layout);
    animator->Play("Display");
}

}  // namespace Game
