/*
 * Loads the mails, lists them in a fixed set of frames, shows the chosen one and grants its gifts.
 * CheckMail starts a routine that hides the list, rebuilds it from the remote text and the
 * player's promo codes, and then fills the frames. A click on a frame comes back as an event and
 * leads to DisplayMail, which sets currentMail; the claim works from that. PlayerData holds what
 * was read and claimed, and the page's two static events make the frames read it again.
 */
#include "Game/UI/Mail/Page_Online.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Json.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/Bursts/UISpriteParticleBurst.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Meta/Mail/MailRawStruct.h"
#include "Game/Meta/Rewards/UIMetaReward.h"
#include "Game/Pets/PetData.h"
#include "Game/UI/Mail/UIMailFrame.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/UIParameters.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "QZR/Localization/Localization.h"
#include "Services/AppPlatform/RemoteConfig.h"

#include <set>

namespace Game {
namespace {

// Room set aside in advance, not a limit: a longer list still grows.
constexpr size_t kMailsRoom = 20;

// The registered default, which is no JSON, stands for no mails.
constexpr std::string_view kNoRemoteMails = "{ mails=[] }";

// Text that is no list of mails brings none, with a warning unless it is the default.
std::vector<MailRawStruct> ReadRemoteMails() {
    const std::string text = Services::RemoteConfig::GetString("mails_data");
    if (text == kNoRemoteMails)
        return {};
    try {
        return Base::FromJson<MailRawStructs>(text).mails;
    } catch (const Base::FormatError& error) {
        Base::Log::Warning("The remote mails cannot be read: {}", error.what());
        return {};
    }
}

bool IsEggsOfLockedPet(const MetaReward& gift) {
    // Eggs without pet data do not count as locked; the middle test also keeps the last one from
    // following a null.
    return gift.Is(MetaRewardType::Eggs) && gift.GetPetData() && !gift.GetPetData()->IsUnlocked();
}

}  // namespace

REGISTER(Page_Online)

void Page_Online::Check() const {
    Page::Check();
    // These are the keys that the page looks up itself, so a wrong one shows here and not when its
    // text is first needed.
    for (const auto& key : {expiresInKeyID, emptyMailBoxKeyID, unObetainalbeMailRewardKeyID, pageUnlockTextKeyID})
        QZR::Localization::RequireKnownKey(key);
}

void Page_Online::InitPage(int pageNumber) {
    mails.clear();
    mails.reserve(kMailsRoom);
    panelMailContent->SetActive(false);
    mailArtwork->Owner().SetActive(false);
    bottomBarSlot->SetArrowFrameVisibility(false);
    // Before the first time travel the slot is locked and no mails are read; OnTimeTravel later
    // makes up for both.
    if (StatisticsData::Instance()->TimeTravelsPerformed() < 1)
        bottomBarSlot->Lock();
    else
        CheckMail();
    Page::InitPage(pageNumber);
}

void Page_Online::OnEnable() {
    PlayerData::onPlayerDataDeleted.Add(this, &Page_Online::OnPlayerDataDeleted);
    GameManager::onTimeTravel.Add(this, &Page_Online::OnTimeTravel);
    UIMailFrame::onMailframeClicked.Add(this, &Page_Online::OnMailframeClicked);
    BottomBarSlot::onSlotClicked.Add(this, &Page_Online::OnSlotClicked);
}

void Page_Online::OnDisable() {
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    UIMailFrame::onMailframeClicked.RemoveAll(this);
    BottomBarSlot::onSlotClicked.RemoveAll(this);
}

void Page_Online::OnLocalizationChanged() {
    using QZR::Localization;
    // The label has no time of its own to show, so the placeholder is emptied; each frame writes
    // its own days.
    expiresInText->SetText(Base::Replace(Localization::Localize(expiresInKeyID), "%timer%", ""));
    emptyListText->SetText(Localization::Localize(emptyMailBoxKeyID) + "<br>:(");
    // Kept with %version% still in it, which CollectMailGifts fills in for the mail at hand.
    unObetainalbeMailRewardText = Localization::Localize(unObetainalbeMailRewardKeyID);
}

void Page_Online::OnPlayerDataDeleted() {
    bottomBarSlot->Lock();
}

void Page_Online::OnTimeTravel() {
    // Only the first time travel opens the mailbox, and it must already be counted when this runs.
    // From a count of 2 on there is nothing left to unlock.
    if (StatisticsData::Instance()->TimeTravelsPerformed() != 1)
        return;
    bottomBarSlot->Unlock();
    CheckMail();
}

void Page_Online::OnSlotClicked(const BottomBarSlot& slot) {
    // The tutorial also locks the slots for a while, the mailbox's among them.
    if (&slot == bottomBarSlot.Get() && slot.Locked() && StatisticsData::Instance()->TimeTravelsPerformed() < 1)
        OverlayText::DisplayText(QZR::Localization::Localize(pageUnlockTextKeyID));
}

void Page_Online::OnMailframeClicked(const Mail& mail) {
    DisplayMail(mail);
}

void Page_Online::CheckMail() {
    Hollowpine::StopAndStartCoroutine(this, mailCheck, MailCheck());
}

Engine::Routine Page_Online::MailCheck() {
    scrollRectMailsList->SetActive(false);
    loadingMailsText->SetActive(true);
    // The steps below need the finished list: while this runs, mails is emptied and refilled one
    // by one.
    co_await RefreshMailsList();

    scrollRectMailsList->SetActive(!mails.empty());
    emptyListText->Owner().SetActive(mails.empty());
    loadingMailsText->SetActive(false);
    // The frames set how many mails can be seen: with 5 frames, 7 mails show the first 5, while 3
    // mails leave the last 2 frames hidden.
    for (size_t i = 0; i < mailFrames.size(); ++i) {
        mailFrames[i]->Owner().SetActive(i < mails.size());
        if (i < mails.size())
            mailFrames[i]->InitDisplay(mails[i]);
    }
    RefreshWarningIconVisibility();
}

// Pictures are fetched one after another. The raw records stay where they are while theirs loads.
Engine::Routine Page_Online::RefreshMailsList() {
    mails.clear();
    // The remote mails go in first, so when a promo code's mail shares an ID with one of them, the
    // remote one stays.
    std::vector<MailRawStruct> raws = ReadRemoteMails();
    if (PlayerData::Instance()->HasPromoCodeMails())
        std::ranges::copy(PlayerData::Instance()->PromoCodeMails(), std::back_inserter(raws));
    // Each id once, the first: an older save may hold a code's mail twice, and a remote mail may share its id.
    std::set<std::string> ids;
    // The insertion fails for an ID already in the set: of the IDs a, b, a the third record is
    // erased.
    std::erase_if(raws, [&](const MailRawStruct& raw) { return !ids.insert(raw.ID).second; });
    for (MailRawStruct& raw : raws) {
        co_await raw.LoadImage();
        // A record that yields no mail is left out, and the rest go on.
        if (auto mail = raw.CreateMailFromRaw())
            mails.push_back(std::move(*mail));
    }
    // Comes last because the days are asked of a finished Mail. One with 1 day left stays, one
    // with 0 goes.
    std::erase_if(mails, [](const Mail& mail) { return mail.GetRemainingDays() < 1; });
}

void Page_Online::DisplayMail(const Mail& mail) {
    if (currentMail && currentMail->ID == mail.ID)
        return;
    // Switched on again for each new mail, since the one shown before may have left it off; the
    // test for a locked pet below can turn it off once more.
    claimGiftsButton->SetInteractable(true);
    panelMailContent->SetActive(true);
    // Must be set before the calls below that take no mail, as they read currentMail.
    currentMail = mail;

    mailArtwork->Owner().SetActive(static_cast<bool>(mail.artwork));
    if (mail.artwork)
        mailArtwork->SetSprite(mail.artwork);

    giftsLayout->SetActive(mail.HasGifts());
    // Gifts beyond the tiles are not drawn, though a claim still grants them. With 3 slots and
    // tiles and 2 gifts, the third slot is switched off.
    for (size_t i = 0; i < giftRewards.size(); ++i) {
        if (i < giftSlots.size())
            giftSlots[i]->SetActive(i < mail.gifts.size());
        if (i < mail.gifts.size())
            giftRewards[i]->Init(mail.gifts[i], false);
    }
    // Eggs can go only to an unlocked pet, whether or not the gift has a slot on screen.
    if (WaitsForALockedPet())
        claimGiftsButton->SetInteractable(false);

    // Recorded before the event below, because the frames answer that event by reading this state
    // from PlayerData.
    PlayerData::Instance()->SetMailChecked(mail);
    RefreshClaimedButtonStatus();
    mailTitle->SetText(mail.title);
    mailContent->SetText(mail.content);
    onMailDisplayed.Raise(mail);
    // Follows the event, as it relies on the flags that the frames have just refreshed.
    RefreshWarningIconVisibility();
}

bool Page_Online::WaitsForALockedPet() const {
    return currentMail && std::ranges::any_of(currentMail->gifts, IsEggsOfLockedPet);
}

bool Page_Online::CanClaimCurrentMail() const {
    return currentMail && currentMail->HasGifts() && !PlayerData::Instance()->MailGiftsClaimed(*currentMail) &&
           currentMail->CanClaimGiftsVersion();
}

void Page_Online::RefreshClaimedButtonStatus() {
    if (!currentMail)
        return;
    // Only the colour changes here; whether the button takes a click is decided in DisplayMail.
    claimGiftsButtonImage->SetColor(UIParameters::Instance()->GetButtonColor(CanClaimCurrentMail()));
}

void Page_Online::CollectMailGifts() {
    if (!currentMail)
        return;
    if (!CanClaimCurrentMail()) {
        const std::string& version = currentMail->giftClaimRequiredVersion;
        OverlayText::DisplayText(Base::Replace(unObetainalbeMailRewardText, "%version%", version));
        return;
    }
    if (WaitsForALockedPet())
        return;
    // A copy keeps the mail unchanged through the grants and the event, even if currentMail is
    // replaced meanwhile.
    const Mail mail = *currentMail;
    // A claim that the profile cannot keep grants nothing, or the gifts could be taken again.
    if (!PlayerData::Instance()->SetMailGiftsClaimed(mail))
        return;
    for (size_t i = 0; i < mail.gifts.size(); ++i) {
        // The grant does not depend on the effects: 4 gifts with 3 bursts grant 4 and play 3.
        mail.gifts[i].CollectReward(true, "meta_reward_mail_gift", 0);
        if (i < giftParticleBursts.size())
            giftParticleBursts[i]->Burst();
    }
    // Saved after the loop so that the rewards are included, and before the event, which promises
    // that they are.
    PlayerData::Instance()->SaveData();
    RefreshClaimedButtonStatus();
    onMailGiftsCollected.Raise(mail);
    RefreshWarningIconVisibility();
}

void Page_Online::RefreshWarningIconVisibility() {
    const bool waiting = std::ranges::any_of(mailFrames, [](const auto& frame) {
        // A frame that was not filled yet has no mail and is passed over; one unread or unclaimed
        // mail is enough for the warning.
        return frame->GetMail() && (!frame->MailChecked() || !frame->GiftsClaimed());
    });
    bottomBarSlot->SetWarningVisibility(waiting);
}

void Page_Online::RefreshVFXVisibility(bool visibility, bool force) {
    if (!force && visibility == VFXVisibility)
        return;
    Page::RefreshVFXVisibility(visibility, force);
    for (const auto& frame : mailFrames)
        frame->SetWarningAnimatorEnabled(visibility);
}

}  // namespace Game
