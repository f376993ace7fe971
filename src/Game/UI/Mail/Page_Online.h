#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Meta/Mail/Mail.h"
#include "Game/UI/Pages/Page.h"

namespace Game {

class UIMailFrame;
class UIMetaReward;
class UISpriteParticleBurst;

// The mailbox: the mails of the remote settings and of redeemed promo codes, the chosen one with its picture, text and
// gifts, and the claim of those gifts, once a mail. Its slot opens with the first time travel.
class Page_Online : public Page {
public:
    static inline Base::Event<const Mail&> onMailDisplayed;
    // The gifts have been granted and saved.
    static inline Base::Event<const Mail&> onMailGiftsCollected;

    void InitPage(int pageNumber) override;
    void RefreshVFXVisibility(bool visibility, bool force) override;

    // Reads the mails afresh; a check under way starts over.
    void CheckMail();
    void DisplayMail(const Mail& mail);
    void CollectMailGifts();
    void RefreshClaimedButtonStatus();
    void RefreshWarningIconVisibility();

    const std::vector<Mail>& Mails() const { return mails; }
    int MailCount() const { return static_cast<int>(mails.size()); }
    bool IsChecking() const { return mailCheck.IsRunning(); }

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizationChanged() override;
    void OnPlayerDataDeleted();
    void OnTimeTravel();
    void OnMailframeClicked(const Mail& mail);
    void OnSlotClicked(const BottomBarSlot& slot);

    Engine::Routine MailCheck();
    Engine::Routine RefreshMailsList();
    bool CanClaimCurrentMail() const;
    bool WaitsForALockedPet() const;

    Engine::Ref<Engine::SceneObject> panelMailContent;
    Engine::Ref<Engine::Image> mailArtwork;
    Engine::Ref<Engine::Label> mailTitle;
    Engine::Ref<Engine::Label> mailContent;
    Engine::Ref<Engine::Button> claimGiftsButton;
    Engine::Ref<Engine::Image> claimGiftsButtonImage;
    Engine::Ref<Engine::SceneObject> giftsLayout;
    std::vector<Engine::Ref<Engine::SceneObject>> giftSlots;  // each holds the tile and the burst of one gift
    std::vector<Engine::Ref<UIMetaReward>> giftRewards;
    std::vector<Engine::Ref<UISpriteParticleBurst>> giftParticleBursts;
    Engine::Ref<Engine::SceneObject> scrollRectMailsList;
    Engine::Ref<Engine::SceneObject> loadingMailsText;
    Engine::Ref<Engine::Label> emptyListText;
    std::vector<Engine::Ref<UIMailFrame>> mailFrames;
    Engine::Ref<Engine::Label> expiresInText;
    std::string expiresInKeyID;
    std::string emptyMailBoxKeyID;
    std::string unObetainalbeMailRewardKeyID;
    std::string pageUnlockTextKeyID;

    std::vector<Mail> mails;
    std::optional<Mail> currentMail;
    Engine::RoutineHandle mailCheck;
    std::string unObetainalbeMailRewardText;

    DESCRIBE(Page_Online, Page, panelMailContent, mailArtwork, mailTitle, mailContent, claimGiftsButton,
             claimGiftsButtonImage, giftsLayout, giftSlots, giftRewards, giftParticleBursts, scrollRectMailsList,
             loadingMailsText, emptyListText, mailFrames, expiresInText, expiresInKeyID, emptyMailBoxKeyID,
             unObetainalbeMailRewardKeyID, pageUnlockTextKeyID, CollectMailGifts, MailCount, IsChecking)
};

}  // namespace Game
