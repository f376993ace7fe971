/*
 * Opens a network's page and pays its one reward after a short delay, with one table tying each
 * network to its address setting and its PlayerData methods. A click locks the button, opens the
 * page and starts a timed routine, which either just unlocks the button or claims the reward
 * first. Whether a reward is claimed is asked of PlayerData each time and not kept in the popup.
 * The claim itself does not repaint the badge: that is left to the claimed events that ShowPopup
 * listens to.
 */
#include "Game/Popups/Settings/Popup_Settings.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Storage/Settings.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Popups/Settings/UISocialButton.h"
#include "Game/Shop/Shop.h"

namespace Game {

namespace {

using SocialMedia = Popup_Settings::SocialMedia;

// One network's row. The two pointers to PlayerData members let the same code check and claim the
// reward of whichever network it is given.
struct Network {
    std::string_view setting;
    std::string_view fallback;  // a reserved domain: an installation names its own pages
    bool (PlayerData::*claimed)() const;
    void (PlayerData::*claim)(int);
};

// The rows are found by position, so they must stay in the order of the SocialMedia enum; a new
// network needs its row at the matching place.
const Network& NetworkOf(SocialMedia socialMedia) {
    static const Network networks[] = {
        {"socialPageFacebook", "https://facebook.example/orbix", &PlayerData::FacebookRewardClaimed,
         &PlayerData::ClaimFacebookReward},
        {"socialPageTwitter", "https://twitter.example/orbix", &PlayerData::TwitterRewardClaimed,
         &PlayerData::ClaimTwitterReward},
        {"socialPageInstagram", "https://instagram.example/orbix", &PlayerData::InstagramRewardClaimed,
         &PlayerData::ClaimInstagramReward},
        {"socialPageDiscord", "https://discord.example/orbix", &PlayerData::DiscordRewardClaimed,
         &PlayerData::ClaimDiscordReward},
        {"socialPageYoutube", "https://youtube.example/orbix", &PlayerData::YoutubeRewardClaimed,
         &PlayerData::ClaimYoutubeReward},
    };
    // The cast also turns a negative value into a huge index, so the single check below rejects
    // both ends of the range.
    const auto index = static_cast<size_t>(socialMedia);
    if (index >= std::size(networks))
        throw Base::RangeError("socialMedia is out of range: {}.", index);
    return networks[index];
}

const GameParametersData& Parameters() {
    return *DesignData().GetGameParametersData();
}

}  // namespace

UISocialButton& Popup_Settings::SocialButton(SocialMedia socialMedia) const {
    // Called only for its range check, which throws before the array below is indexed. That array
    // must follow the enum's order too.
    NetworkOf(socialMedia);
    const Engine::Ref<UISocialButton>* buttons[] = {&socialButtonFacebook, &socialButtonTwitter, &socialButtonInstagram,
                                                    &socialButtonDiscord, &socialButtonYoutube};
    return **buttons[static_cast<size_t>(socialMedia)];
}

std::string Popup_Settings::GetSocialMediaURL(SocialMedia socialMedia) {
    const Network& network = NetworkOf(socialMedia);
    return Engine::Settings::Get(network.setting, network.fallback);
}

bool Popup_Settings::SocialMediaRewardClaimed(SocialMedia socialMedia) {
    // The claimed entry is a pointer to a member function, so it is called on the raw PlayerData
    // pointer.
    return (PlayerData::Instance().Get()->*NetworkOf(socialMedia).claimed)();
}

void Popup_Settings::ToggleSocialMediaButtonInteractable(SocialMedia socialMedia, bool interactable) {
    SocialButton(socialMedia).SetInteractable(interactable);
}

void Popup_Settings::RefreshSocialButtons() {
    for (const SocialMedia socialMedia : {SocialMedia::Facebook, SocialMedia::Twitter, SocialMedia::Instagram,
                                          SocialMedia::Discord, SocialMedia::Youtube})
        RefreshSocialButton(socialMedia);
}

void Popup_Settings::RefreshSocialButton(SocialMedia socialMedia) {
    UISocialButton& button = SocialButton(socialMedia);
    const bool claimed = SocialMediaRewardClaimed(socialMedia);
    button.SetRewardClaimed(claimed);
    // A claimed button hides its badge, so the amount needs setting only while the reward is still
    // open.
    if (!claimed)
        button.SetRewardAmount(Parameters().socialRewardAmount);
    // This runs again on every opening and after claims. Without the removal, listeners would pile
    // up and one click would open the page several times.
    button.OnClick().RemoveAll(this);
    button.OnClick().Add(this, [this, socialMedia] { OpenSocialMediaURL(socialMedia); });
}

// The page opens whether or not anyone is online, and the reward is not made to wait for proof of a visit.
void Popup_Settings::OpenSocialMediaURL(SocialMedia socialMedia) {
    // Locked before the delay starts, so that a second click cannot schedule a second claim for
    // the same reward.
    ToggleSocialMediaButtonInteractable(socialMedia, false);
    OpenURL(GetSocialMediaURL(socialMedia));
    // The callbacks run after a delay, so they hold a reference that they test before use, not a
    // bare this.
    const Engine::Ref<Popup_Settings> self(this);
    if (SocialMediaRewardClaimed(socialMedia)) {
        StartRoutine(ExecuteInSeconds(socialRewardButtonLockedDelay, [self, socialMedia] {
            if (self)
                self->ToggleSocialMediaButtonInteractable(socialMedia, true);
        }));
    } else {
        StartRoutine(ExecuteInSeconds(claimSocialRewardDelay, [self, socialMedia] {
            if (self)
                self->ClaimSocialMediaReward(socialMedia);
        }));
    }
}

void Popup_Settings::ClaimSocialMediaReward(SocialMedia socialMedia) {
    // Read once, so that the sum paid and the sum shown are the same.
    const int amount = Parameters().socialRewardAmount;
    (PlayerData::Instance().Get()->*NetworkOf(socialMedia).claim)(amount);
    ShowClaimSocialRewardFeedback(amount);
    ToggleSocialMediaButtonInteractable(socialMedia, true);
}

void Popup_Settings::ClaimFacebookLoginReward() {
    const auto player = PlayerData::Instance();
    // Unlike the social pages, whose caller checks first, this checks for itself, so repeated
    // calls pay nothing more.
    if (player->FacebookLoginRewardClaimed())
        return;
    const int amount = Parameters().facebookLoginAmount;
    player->ClaimFacebookLoginReward(amount);
    ShowClaimSocialRewardFeedback(amount);
}

void Popup_Settings::ShowClaimSocialRewardFeedback(int amount) {
    // The text was localized when the popup opened or the language changed; only the number is
    // filled in here. With 50, "Earned %amount%" becomes "Earned 50".
    OverlayText::DisplayText(diamondIcon, Base::Replace(diamondsEarnedLocaText, "%amount%", std::to_string(amount)));
    // So that the diamond burst plays and what waits for diamonds looks again.
    Shop::onAnyDiamondsOfferPurchased.Raise();
}

}  // namespace Game
