#pragma once

#include "Game/Popups/Popup.h"
#include "QZR/Localization/Language.h"

namespace Engine {
class CanvasGroup;
class ScrollView;
class Slider;
}  // namespace Engine

namespace Base {
class DateTime;
}

namespace Hollowpine {
class EnhancedToggle;
}

namespace Game {

class DataInstance;
class Popup_Waiting;
class UISocialButton;

// The key of a language's name, as the language button shows it.
struct LanguageNameKey {
    QZR::Language language = QZR::Language::English;
    std::string key;

    DESCRIBE_RECORD(LanguageNameKey, language, key)
};

// The player's settings: music, sounds, the gift box's sound, notifications, battery saving, quality and brightness,
// the language, the credits, the social pages that pay a first visit in diamonds, and deleting all data. Every opening
// reads them back from the preferences, and every switch writes its choice there at once.
class Popup_Settings : public Popup {
public:
    enum class SocialMedia { Facebook, Twitter, Instagram, Discord, Youtube };

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Settings; }
    void ShowPopup(bool forceAnimation) override;
    // Its pictures, and both pictures of each switch, since the opening sets the switches from the player's settings.
    bool RenderAhead() override;
    void HidePopup() override;

    // Only the label, when `forceSet`.
    void SetQuality(int quality, bool forceSet);
    void EndDragQualitySlider();
    void RefreshFillDotVisibility();
    // From 0 to 10: the picture's brightness in tenths, kept in the preferences.
    void SetScreenBrightness(int brightness);
    void LanguageButtonClicked();
    void OpenURL(const std::string& url);
    void OnCreditButtonPressed();
    void OnRedeemCodeButtonPressed();

    // The page of each network comes from a setting, so that an installation can point it elsewhere.
    static std::string GetSocialMediaURL(SocialMedia socialMedia);
    static bool SocialMediaRewardClaimed(SocialMedia socialMedia);
    void OpenSocialMediaURL(SocialMedia socialMedia);
    void ClaimSocialMediaReward(SocialMedia socialMedia);
    void ClaimFacebookLoginReward();

    int NumberOfClick() const { return numberOfClick; }

    // The account and the cloud copy of the save.
    void RefreshLoginButtons();
    void RefreshLatestSaveText();
    void UpdateDeviceID();
    void CopyDeviceIDToClipboard();
    void ConnectWithGoogle();
    void DisconnectAllLoginAnonymously();
    void ManualSave();
    void ManualLoad();
    // Offers the older copy of the save, in the app platform's documents, in place of this one.
    void RecoverOldData();
    void DataDeleteRequest();
    void PopupWaitingTimeoutCallback();
    // The pattern's "%date%" as 2024/3/5 and its "%timer%" as 9:5:7.
    static std::string SaveDateText(std::string_view pattern, const Base::DateTime& time);

protected:
    void OnLocalizationChanged() override;

    // A developer's controls, in an area that every show hides (Popup_Settings.Cheats.cpp): the player data's and the
    // timers' own developer operations.
    void Cheat_UncheckAllMails();
    void Cheat_UnclaimAllMailGifts();
    void Cheat_ClearClaimedPromoCodes();
    void Cheat_ResetQuizPlayerData();
    void Cheat_ForceRefreshActiveQuestions();
    void Cheat_SetTempBoostGoldRemainingTime(double minutes);
    void Cheat_SetTempBoostDamageRemainingTime(double minutes);
    void Cheat_SetTimeLimitedStarterPackRemainingTime(int64_t remainingSeconds);

private:
    void Initialize();
    void RefreshLocalizationTexts();
    void StopListening();

    void OnToggleChanged(Hollowpine::EnhancedToggle& toggle);
    void SetMusic(bool isOn);
    void SetSounds(bool isOn);
    void SetGiftBoxSound(bool isOn);
    void SetNotifications(bool isOn);
    void SetBatterySaving(bool batterySaving);
    void DisableQualitySlider();
    void EnableQualitySlider();
    static void PaintIcon(Engine::Image& icon, bool isOn);

    Engine::Routine SignIn();
    Engine::Routine Recover();
    void OfferOldData(std::optional<DataInstance> data);
    void LoadFromCloud();
    Popup_Waiting& OpenWaiting(const std::string& key);

    Engine::Routine ResetClicksAfterASecond();
    Engine::Routine ExecuteInSeconds(float seconds, std::function<void()> callback);

    UISocialButton& SocialButton(SocialMedia socialMedia) const;
    void ToggleSocialMediaButtonInteractable(SocialMedia socialMedia, bool interactable);
    void RefreshSocialButton(SocialMedia socialMedia);
    void RefreshSocialButtons();
    void ShowClaimSocialRewardFeedback(int amount);

    Engine::Ref<Engine::ScrollView> scrollrect;
    Engine::Ref<Engine::Label> gameVersionValueText;
    Engine::Ref<Engine::Label> buttonLanguageText;
    Engine::Ref<Engine::Image> musicIcon;
    Engine::Ref<Hollowpine::EnhancedToggle> musicToggle;
    Engine::Ref<Engine::Image> soundsIcon;
    Engine::Ref<Hollowpine::EnhancedToggle> soundsToggle;
    Engine::Ref<Engine::CanvasGroup> giftBoxSoundCanvasGroup;
    Engine::Ref<Engine::Image> giftBoxSoundIcon;
    Engine::Ref<Hollowpine::EnhancedToggle> giftBoxSoundToggle;
    Engine::Ref<Engine::Image> notificationsIcon;
    Engine::Ref<Hollowpine::EnhancedToggle> notificationsToggle;
    Engine::Ref<Engine::Image> qualityIcon;
    Engine::Ref<Hollowpine::EnhancedToggle> batteryToggle;
    Engine::Ref<Engine::Label> qualityText;
    Engine::Ref<Engine::SceneObject> qualityDisabledText;
    Engine::Ref<Engine::Slider> qualitySlider;
    Engine::Ref<Engine::CanvasGroup> qualitySliderCanvasGroup;
    Engine::Ref<Engine::SceneObject> sliderFillDot02;
    Engine::Ref<Engine::Slider> brightnessSlider;
    Engine::Ref<UISocialButton> socialButtonFacebook;
    Engine::Ref<UISocialButton> socialButtonTwitter;
    Engine::Ref<UISocialButton> socialButtonInstagram;
    Engine::Ref<UISocialButton> socialButtonDiscord;
    Engine::Ref<UISocialButton> socialButtonYoutube;
    Engine::Ref<Engine::Button> redeemCodeButton;
    Engine::Ref<Engine::Button> spamCreditButton;
    Engine::Ref<Engine::SceneObject> cheatsLayout;
    Engine::Ref<Engine::Label> deviceIDText;
    Engine::Ref<Engine::Label> deviceIDValueText;
    Engine::Ref<Engine::Button> deviceIDButton;
    Engine::Ref<Engine::Label> latestSaveText;
    Engine::Ref<Engine::SceneObject> cloudSaveButtons;
    Engine::Ref<Engine::SceneObject> googleConnectedButton;
    Engine::Ref<Engine::Button> googleDisconnectedButton;
    Engine::Ref<Engine::Button> disconnectAllButton;
    float claimSocialRewardDelay = 2;
    float socialRewardButtonLockedDelay = 2;

    std::string diamondsEarnedKeyID;
    std::string qualityLowKeyID;
    std::string qualityMediumKeyID;
    std::string qualityHighKeyID;
    std::vector<LanguageNameKey> languageNameKeys;
    std::string saveDateKeyID;
    std::string connectingPopupWaitingKeyID;
    std::string disconnectingPopupWaitingKeyID;
    std::string deviceIDClipboardKeyID;
    std::string disconnectSuccessKeyID;
    std::string loginSuccessRetrievingDataKeyID;
    std::string loginFailedKeyID;
    std::string timeoutErrorRetrievingDataKeyID;
    std::string loadingDataPopupWaitingKeyID;
    std::string loginPreviousCloudSaveCancelledKeyID;
    std::string noDataFoundKeyID;
    std::string keepCurrentSaveKeyID;
    std::string retrieveOldSaveCancelKeyID;
    std::string diamondsEarnedLocaText;
    Engine::Ref<Engine::Sprite> diamondIcon;

    int numberOfClick = 0;
    Engine::RoutineHandle clickWindow;
    Engine::RoutineHandle signIn;
    Engine::RoutineHandle recovery;

    DESCRIBE(Popup_Settings, Popup, scrollrect, gameVersionValueText, buttonLanguageText, musicIcon, musicToggle,
             soundsIcon, soundsToggle, giftBoxSoundCanvasGroup, giftBoxSoundIcon, giftBoxSoundToggle, notificationsIcon,
             notificationsToggle, qualityIcon, batteryToggle, qualityText, qualityDisabledText, qualitySlider,
             qualitySliderCanvasGroup, sliderFillDot02, brightnessSlider, socialButtonFacebook, socialButtonTwitter,
             socialButtonInstagram, socialButtonDiscord, socialButtonYoutube, redeemCodeButton, spamCreditButton,
             cheatsLayout, deviceIDText, deviceIDValueText, deviceIDButton, latestSaveText, cloudSaveButtons,
             googleConnectedButton, googleDisconnectedButton, disconnectAllButton, claimSocialRewardDelay,
             socialRewardButtonLockedDelay, diamondsEarnedKeyID, qualityLowKeyID, qualityMediumKeyID, qualityHighKeyID,
             languageNameKeys, saveDateKeyID, connectingPopupWaitingKeyID, disconnectingPopupWaitingKeyID,
             deviceIDClipboardKeyID, disconnectSuccessKeyID, loginSuccessRetrievingDataKeyID, loginFailedKeyID,
             timeoutErrorRetrievingDataKeyID, loadingDataPopupWaitingKeyID, loginPreviousCloudSaveCancelledKeyID,
             noDataFoundKeyID, keepCurrentSaveKeyID, retrieveOldSaveCancelKeyID, diamondIcon, NumberOfClick,
             EndDragQualitySlider, RefreshFillDotVisibility, LanguageButtonClicked, OnCreditButtonPressed,
             OnRedeemCodeButtonPressed, CopyDeviceIDToClipboard, ConnectWithGoogle, DisconnectAllLoginAnonymously,
             ManualSave, ManualLoad, RecoverOldData, DataDeleteRequest, Cheat_UncheckAllMails,
             Cheat_UnclaimAllMailGifts, Cheat_ClearClaimedPromoCodes, Cheat_ResetQuizPlayerData,
             Cheat_ForceRefreshActiveQuestions, Cheat_SetTempBoostGoldRemainingTime,
             Cheat_SetTempBoostDamageRemainingTime, Cheat_SetTimeLimitedStarterPackRemainingTime)
};

}  // namespace Game
