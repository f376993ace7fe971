/*
 * Switches a social button between its open and claimed looks by toggling the badge and moving the
 * icon's lower edge, and hands out the inner button's click event for callers to manage.
 */
#include "Game/Popups/Settings/UISocialButton.h"

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

REGISTER(UISocialButton)

namespace {

constexpr float kIconBottomClaimed = 26;
constexpr float kIconBottomWithBadge = 90;

}  // namespace

void UISocialButton::SetRewardClaimed(bool rewardClaimed) {
    rewardFrame->SetActive(!rewardClaimed);
    // Only the bottom changes, between 90 and 26; the left offset is kept.
    const Base::Vec2 offset = iconRectTransform->OffsetMin();
    iconRectTransform->SetOffsetMin({offset.x, rewardClaimed ? kIconBottomClaimed : kIconBottomWithBadge});
}

void UISocialButton::SetRewardAmount(int newAmount) {
    amount = newAmount;
    rewardText->SetText(fmt::format("+{}", newAmount));
}

void UISocialButton::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

Base::Event<>& UISocialButton::OnClick() {
    return button->onClick;
}

}  // namespace Game
