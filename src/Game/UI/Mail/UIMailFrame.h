#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Meta/Mail/Mail.h"
#include "QZR/Localization/LocalizationEvents.h"

#include <optional>

namespace Game {

// One entry of the mailbox's list: the mail's title, the days it has left, a gift when it brings any, and a warning
// while it is unread or its gifts are unclaimed. A tap opens the mail.
class UIMailFrame : public Engine::Behaviour {
public:
    static inline Base::Event<const Mail&> onMailframeClicked;

    void InitDisplay(const Mail& value);
    void RefreshExpirationTime();
    void RefreshStatus();
    void FrameClicked();
    void SetWarningAnimatorEnabled(bool enabled);

    // None before the first InitDisplay. An entry that a later check hides keeps the mail that it showed.
    const std::optional<Mail>& GetMail() const { return mail; }
    bool GiftsClaimed() const { return giftsClaimed; }
    bool MailChecked() const { return mailChecked; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMailChanged(const Mail&) { RefreshStatus(); }

    Engine::Ref<Engine::Image> giftImage;
    Engine::Ref<Engine::Image> titleFrameImage;
    Engine::Ref<Engine::Label> mailTitle;
    Engine::Ref<Engine::Label> expirationTime;
    Engine::Ref<Engine::Animator> warningAnimator;
    Engine::Ref<Engine::SceneObject> warningIcon;
    std::string daysLoc;
    std::string dayLoc;
    Base::Color defaultFrameColor{0, 1, 1, 1};
    Base::Color secondaryFrameColor{0, 1, 0, 1};

    std::optional<Mail> mail;
    bool giftsClaimed = false;
    bool mailChecked = false;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(UIMailFrame, Engine::Behaviour, giftImage, titleFrameImage, mailTitle, expirationTime, warningAnimator,
             warningIcon, daysLoc, dayLoc, defaultFrameColor, secondaryFrameColor, FrameClicked, GiftsClaimed,
             MailChecked)
};

}  // namespace Game
