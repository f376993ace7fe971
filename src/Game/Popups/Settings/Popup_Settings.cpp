/*
 * Loads the stored settings into the popup's controls on opening and passes the player's changes
 * to the audio manager, the game manager and the preferences. ShowPopup subscribes first and then
 * calls Initialize, whose switch settings travel through the same handler as a player's tap, so
 * stored and new values take one path. The sliders are set without notice instead. SetSounds and
 * SetBatterySaving also govern a neighbouring control: the gift box switch and the quality slider.
 * HidePopup drops the listeners again.
 */
#include "Game/Popups/Settings/Popup_Settings.h"

#include "Base/Version.h"
#include "Engine/Host/Browser.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout/Layout.h"
#include "Game/Audio/AudioManager_Orbix.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Online/AppPlatformManager.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Popups/Online/Popup_PromoCode.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Settings/UISocialButton.h"
#include "Game/Popups/System/Popup_Credit.h"
#include "Game/Popups/System/Popup_Language.h"
#include "Hollowpine/Extensions/CanvasGroupExtensions.h"
#include "Hollowpine/UI/EnhancedToggle.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using Hollowpine::EnhancedToggle;
using QZR::Localization;

REGISTER(Popup_Settings)

namespace {

// Shared by the icons of switches that are off and by the controls that are disabled, so both fade
// alike.
constexpr float kOffAlpha = 0.25f;
constexpr int kClicksForCredits = 5;

// Turns a missing audio manager into a named error at the first use, so callers can work with a
// reference.
AudioManager_Orbix& Audio() {
    const auto audio = AudioManager_Orbix::Instance();
    if (!audio)
        throw Base::NullError("The game's audio manager is missing.");
    return *audio;
}

}  // namespace

void Popup_Settings::ShowPopup(bool forceAnimation) {
    // Clears the listeners of an earlier show, so that showing the popup twice in a row does not
    // handle each event twice.
    StopListening();
    EnhancedToggle::onToggleChanged.Add(this, &Popup_Settings::OnToggleChanged);
    SaveManager::onSavedGame.Add(this, &Popup_Settings::RefreshLatestSaveText);
    AuthentificationManager::updateOnlineConnected.Add(this, &Popup_Settings::RefreshLoginButtons);
    PlayerData::onFacebookLoginRewardClaimed.Add(this, &Popup_Settings::RefreshLoginButtons);
    PlayerData::onFacebookRewardClaimed.Add(this, [this] { RefreshSocialButton(SocialMedia::Facebook); });
    PlayerData::onTwitterRewardClaimed.Add(this, [this] { RefreshSocialButton(SocialMedia::Twitter); });
    PlayerData::onInstagramRewardClaimed.Add(this, [this] { RefreshSocialButton(SocialMedia::Instagram); });
    PlayerData::onDiscordRewardClaimed.Add(this, [this] { RefreshSocialButton(SocialMedia::Discord); });
    PlayerData::onYoutubeRewardClaimed.Add(this, [this] { RefreshSocialButton(SocialMedia::Youtube); });
    // The slider reports a float and the preference holds a whole number: 6.4 is kept as 6, and
    // 6.5 as 7, since lround takes halves away from zero.
    brightnessSlider->onValueChanged.Add(
        this, [this](float value) { SetScreenBrightness(static_cast<int>(std::lround(value))); });
    Popup::ShowPopup(forceAnimation);
    // Must follow the subscriptions above, because the switches it sets take effect only through
    // OnToggleChanged.
    Initialize();
    RefreshLocalizationTexts();
}

// Stops at the first picture for which a helper returns true. It returns false only when the
// template pictures and both states of the five switches have nothing left to report.
bool Popup_Settings::RenderAhead() {
    if (RenderTemplateImagesAhead())
        return true;
    for (const auto& toggle : {musicToggle, soundsToggle, giftBoxSoundToggle, notificationsToggle, batteryToggle}) {
        const auto& image = toggle->StateImage();
        for (const bool isOn : {false, true})
            if (image && toggle->StateIcon(isOn) && RenderImageAhead(*image, toggle->StateIcon(isOn)))
                return true;
    }
    return false;
}

void Popup_Settings::HidePopup() {
    StopListening();
    Popup::HidePopup();
}

// Apart from the brightness slider's, these events are static and do not belong to the popup. A
// listener added in ShowPopup needs its removal here as well.
void Popup_Settings::StopListening() {
    EnhancedToggle::onToggleChanged.RemoveAll(this);
    SaveManager::onSavedGame.RemoveAll(this);
    AuthentificationManager::updateOnlineConnected.RemoveAll(this);
    PlayerData::onFacebookLoginRewardClaimed.RemoveAll(this);
    PlayerData::onFacebookRewardClaimed.RemoveAll(this);
    PlayerData::onTwitterRewardClaimed.RemoveAll(this);
    PlayerData::onInstagramRewardClaimed.RemoveAll(this);
    PlayerData::onDiscordRewardClaimed.RemoveAll(this);
    PlayerData::onYoutubeRewardClaimed.RemoveAll(this);
    brightnessSlider->onValueChanged.RemoveAll(this);
}

// Each SetToggle raises the toggle event, so every opening applies each setting afresh.
void Popup_Settings::Initialize() {
    musicToggle->SetToggle(GameParametersData::MusicEnabled(), false);
    notificationsToggle->SetToggle(GameParametersData::NotificationsEnabled(), false);
    soundsToggle->SetToggle(GameParametersData::SoundsEnabled(), false);
    // With sounds on, the line above has already led SetSounds to turn this switch on, so the
    // stored choice is read only while sounds are off.
    if (!GameParametersData::SoundsEnabled())
        giftBoxSoundToggle->SetToggle(GameParametersData::GiftBoxSoundEnabled(), false);
    batteryToggle->SetToggle(GameParametersData::BatterySavingEnabled(), false);
    // Comes after the battery switch, whose handler may have put the slider at 0. Setting it
    // without notice keeps the opening from counting as a change by the player.
    qualitySlider->SetValueWithoutNotify(static_cast<float>(GameParametersData::Quality()));
    RefreshFillDotVisibility();
    SetQuality(GameParametersData::Quality(), true);
    brightnessSlider->SetValueWithoutNotify(static_cast<float>(GameParametersData::ScreenBrightness()));
    RefreshSocialButtons();
    RefreshLoginButtons();
    gameVersionValueText->SetText(std::string(Base::Version()));

    cheatsLayout->SetActive(false);
    scrollrect->SetVerticalNormalizedPosition(1);
    // Done after the cheats area is hidden, so that the content is laid out without it.
    Engine::Layout::RebuildNow(scrollrect->Content());
}

// The event is shared by all switches of this type, so the sender is told apart by its address,
// and a switch that is not one of these five is ignored.
void Popup_Settings::OnToggleChanged(EnhancedToggle& toggle) {
    if (&toggle == batteryToggle.Get())
        SetBatterySaving(toggle.IsOn());
    else if (&toggle == musicToggle.Get())
        SetMusic(toggle.IsOn());
    else if (&toggle == soundsToggle.Get())
        SetSounds(toggle.IsOn());
    else if (&toggle == giftBoxSoundToggle.Get())
        SetGiftBoxSound(toggle.IsOn());
    else if (&toggle == notificationsToggle.Get())
        SetNotifications(toggle.IsOn());
}

void Popup_Settings::PaintIcon(Engine::Image& icon, bool isOn) {
    icon.SetColor(isOn ? Base::kWhite : Base::Color{0, 0, 0, kOffAlpha});
}

void Popup_Settings::SetMusic(bool isOn) {
    Audio().SetMusicEnabled(isOn);
    PaintIcon(*musicIcon, isOn);
}

// The gift box's own switch only counts while the other sounds are off.
void Popup_Settings::SetSounds(bool isOn) {
    Audio().SetSoundsEnabled(isOn);
    PaintIcon(*soundsIcon, isOn);
    // The reverse of the sounds switch: the gift box switch can be used only while sounds are off.
    Hollowpine::SetInteractable(*giftBoxSoundCanvasGroup, !isOn, kOffAlpha);
    // Goes through the toggle event again and so ends in SetGiftBoxSound(true). Turning sounds off
    // later leaves the gift box switch on until the player changes it.
    if (isOn && !giftBoxSoundToggle->IsOn())
        giftBoxSoundToggle->SetToggle(true, true);
}

void Popup_Settings::SetGiftBoxSound(bool isOn) {
    Audio().SetGiftBoxSoundEnabled(isOn);
    PaintIcon(*giftBoxSoundIcon, isOn);
}

void Popup_Settings::SetNotifications(bool isOn) {
    Engine::Preferences::SetInt(GameParametersData::pp_notifications, isOn ? 1 : 0);
    AppPlatformManager::SetNewsSubscription(isOn);
    PaintIcon(*notificationsIcon, isOn);
}

void Popup_Settings::SetBatterySaving(bool batterySaving) {
    PaintIcon(*qualityIcon, batterySaving);
    // Full white first; DisableQualitySlider fades the label again if battery saving is on.
    qualityText->SetColor(Base::kWhite);
    GameManager::SetBatterySavingEnabled(batterySaving);
    if (batterySaving)
        DisableQualitySlider();
    else
        EnableQualitySlider();
}

void Popup_Settings::DisableQualitySlider() {
    qualityText->SetColor(Base::Color{1, 1, 1, kOffAlpha});
    qualityDisabledText->SetActive(true);
    Hollowpine::Deactivate(*qualitySliderCanvasGroup, kOffAlpha);
    sliderFillDot02->SetActive(false);
    // No notice is raised and SetQuality is forced, so this changes only what is shown. The game
    // itself hears of battery saving through GameManager in SetBatterySaving.
    qualitySlider->SetValueWithoutNotify(0);
    SetQuality(0, true);
}

// The quality stays where battery saving put it until the player moves the slider.
void Popup_Settings::EnableQualitySlider() {
    qualityText->SetColor(Base::kWhite);
    qualityDisabledText->SetActive(false);
    Hollowpine::Activate(*qualitySliderCanvasGroup);
    RefreshFillDotVisibility();
}

// A value outside 0 to 2 leaves the previous label standing, but is still passed to GameManager
// when not forced.
void Popup_Settings::SetQuality(int quality, bool forceSet) {
    const std::string* key = quality == 2   ? &qualityHighKeyID
                             : quality == 1 ? &qualityMediumKeyID
                             : quality == 0 ? &qualityLowKeyID
                                            : nullptr;
    if (key)
        qualityText->SetText(Localization::Localize(*key));
    if (!forceSet)
        GameManager::SetQuality(quality);
}

void Popup_Settings::EndDragQualitySlider() {
    // Halves go to the even number.
    SetQuality(static_cast<int>(std::nearbyint(qualitySlider->Value())), false);
    // Reads the quality back, so the slider snaps from a spot such as 1.3 to the value now in
    // force. The dot is refreshed last because it depends on the slider.
    qualitySlider->SetValueWithoutNotify(static_cast<float>(GameParametersData::Quality()));
    RefreshFillDotVisibility();
}

void Popup_Settings::SetScreenBrightness(int brightness) {
    // Written first, since ApplyScreenBrightness is given no value of its own.
    Engine::Preferences::SetInt(GameParametersData::pp_screenBrightness, brightness);
    GameManager::ApplyScreenBrightness();
}

void Popup_Settings::RefreshFillDotVisibility() {
    sliderFillDot02->SetActive(qualitySlider->Value() >= 1);
}

void Popup_Settings::OnLocalizationChanged() {
    Popup::OnLocalizationChanged();
    RefreshLocalizationTexts();
}

void Popup_Settings::RefreshLocalizationTexts() {
    const QZR::Language language = Localization::Instance()->CurrentLanguage();
    // A language without an entry in the list leaves the button's text as it was.
    if (const auto name = std::ranges::find(languageNameKeys, language, &LanguageNameKey::language);
        name != languageNameKeys.end())
        buttonLanguageText->SetText(Localization::Localize(name->key));
    SetQuality(GameParametersData::Quality(), true);
    diamondsEarnedLocaText = Localization::Localize(diamondsEarnedKeyID);
    RefreshLatestSaveText();
}

void Popup_Settings::LanguageButtonClicked() {
    PopupManager::Instance()->OpenPopup<Popup_Language>();
}

void Popup_Settings::OnRedeemCodeButtonPressed() {
    PopupManager::Instance()->OpenPopup<Popup_PromoCode>();
}

void Popup_Settings::OnCreditButtonPressed() {
    if (numberOfClick == 0)
        clickWindow = StartRoutine(ResetClicksAfterASecond());
    if (++numberOfClick < kClicksForCredits)
        return;
    // Left running, the old window would clear the count in the middle of a new series of clicks.
    clickWindow.Stop();
    numberOfClick = 0;
    PopupManager::Instance()->OpenPopup<Popup_Credit>();
}

Engine::Routine Popup_Settings::ResetClicksAfterASecond() {
    co_await Seconds(1);
    numberOfClick = 0;
}

void Popup_Settings::OpenURL(const std::string& url) {
    Engine::Browser::Open(url);
}

Engine::Routine Popup_Settings::ExecuteInSeconds(float seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    // An empty std::function would throw when called, so it is skipped.
    if (callback)
        callback();
}

}  // namespace Game
