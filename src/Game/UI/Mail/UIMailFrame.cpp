/*
 * Draws one mail of the list and reports a click on it through a static event, to which the page
 * listens. InitDisplay stores a copy of the mail and draws everything; later the status is read
 * again from PlayerData when the page displays a mail or its gifts are collected, and the days are
 * rewritten when the language changes.
 */
#include "Game/UI/Mail/UIMailFrame.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/UI/Mail/Page_Online.h"
#include "QZR/Localization/Localization.h"

#include <fmt/format.h>

namespace Game {
namespace {

constexpr float kClaimedGiftAlpha = 0.25f;

}  // namespace

REGISTER(UIMailFrame)

void UIMailFrame::OnEnable() {
    // The handler ignores which mail is meant, so each enabled frame refreshes, not just the one
    // concerned.
    Page_Online::onMailDisplayed.Add(this, &UIMailFrame::OnMailChanged);
    Page_Online::onMailGiftsCollected.Add(this, &UIMailFrame::OnMailChanged);
}

void UIMailFrame::OnDisable() {
    Page_Online::onMailDisplayed.RemoveAll(this);
    Page_Online::onMailGiftsCollected.RemoveAll(this);
}

void UIMailFrame::InitDisplay(const Mail& value) {
    eventSystem.Listen({this, &UIMailFrame::RefreshExpirationTime});
    mail = value;
    giftImage->Owner().SetActive(mail->HasGifts());
    mailTitle->SetText(mail->title);
    RefreshExpirationTime();
    RefreshStatus();
}

void UIMailFrame::RefreshExpirationTime() {
    if (!mail)
        return;
    const int days = mail->GetRemainingDays();
    // Below 2 the singular is used: 1 takes dayLoc, 2 takes daysLoc.
    const std::string unit = QZR::Localization::Localize(days < 2 ? dayLoc : daysLoc);
    expirationTime->SetText(fmt::format("{} {}", days, unit));
}

void UIMailFrame::RefreshStatus() {
    if (!mail)
        return;
    const PlayerData& player = *PlayerData::Instance();
    // This flag and mailChecked are stored because the page's own warning reads them from the
    // frame; they are as fresh as the last call.
    giftsClaimed = player.MailGiftsClaimed(*mail);
    if (mail->HasGifts())
        giftImage->SetColor({1, 1, 1, giftsClaimed ? kClaimedGiftAlpha : 1});
    mailChecked = player.MailIsChecked(*mail);
    warningIcon->SetActive(!mailChecked || !giftsClaimed);
    titleFrameImage->SetColor(mailChecked ? defaultFrameColor : secondaryFrameColor);
}

void UIMailFrame::FrameClicked() {
    if (mail)
        onMailframeClicked.Raise(*mail);
}

void UIMailFrame::SetWarningAnimatorEnabled(bool enabled) {
    warningAnimator->SetEnabled(enabled);
}

}  // namespace Game
