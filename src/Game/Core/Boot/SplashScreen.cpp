/*
 * Runs the game's start-up as a chain of routines. Boot prepares the platform, design data,
 * language and version text, then hands over to SplashScreenCoroutine, which awaits Initialize for
 * the agreement, backend, saves and sign-in. After that it waits for the online design data,
 * starts the GameManager and fades the splash out. The steps build on one another and are awaited
 * in turn, so a wait that doesn't end holds up the whole start; the numbered debug steps tell
 * where.
 */
#include "Game/Core/Boot/SplashScreen.h"

#include "Base/Version.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Label.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Audio/AudioManager_Orbix.h"
#include "Game/Core/Boot/Tips.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/InternetCheckerManager.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OnlineServiceInterface.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Online/AppPlatformManager.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Online/Backend/BackendManager.h"
#include "Game/Popups/System/Popup_EULA_PP.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Game/Popups/System/Popup_Waiting.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "QZR/Localization/Localization.h"
#include "QZR/Logging/Logger.h"

namespace Game {

using QZR::Logger::Log;

namespace {

// Without a stored choice the desktop's language, when the game has it, is the one in use: right to left follows
// that one rather than the English that the preference falls back on. The flag goes first, for the labels that
// follow the change, and goes back with the language when its texts cannot be read.
void ApplyStoredLanguage() {
    using QZR::Localization;
    Localization& localization = *Localization::Instance();
    const bool isStored = Engine::Preferences::HasKey(GameParametersData::pp_language);
    const QZR::Language language =
        isStored ? static_cast<QZR::Language>(GameParametersData::GetUserLanguage()) : localization.CurrentLanguage();
    Localization::UseRTLGetText = Localization::IsRTLLanguage(language);
    localization.SetCurrentLanguage(language);
    Localization::UseRTLGetText = Localization::IsRTLLanguage(localization.CurrentLanguage());
}

}  // namespace

REGISTER(SplashScreen)

Engine::Routine SplashScreen::Boot() {
    // Every other object of the scene has started by the next frame.
    co_await NextFrame{};
    RefreshDebugStepText(0);
    popup_EULA_PP->Owner().SetActive(false);
    popup_Waiting->Owner().SetActive(false);
    popup_LoadFromCloud->Owner().SetActive(false);
    co_await StartAppPlatform();

    RefreshDebugStepText(1);
    co_await OnlineServiceInterface::Instance()->InitializeGameDataService();
    DesignData().GetGameProgression();
    RunesList::Instance()->Init();

    RefreshDebugStepText(2);
    InternetCheckerManager::Instance()->Initialize();

    RefreshDebugStepText(3);
    ApplyStoredLanguage();

    RefreshDebugStepText(4);
    // The wait has no time limit: until the local design data is in, neither the tip nor anything
    // after it appears.
    co_await Until([] { return DesignData().HasLoadedLocalGameData(); });

    RefreshDebugStepText(5);
    ShowVersionAndTip();

    RefreshDebugStepText(6);
    co_await SplashScreenCoroutine();
}

Engine::Routine SplashScreen::SplashScreenCoroutine() {
    RefreshDebugStepText(7);
    Log("Initializing...");
    co_await Initialize();

    RefreshDebugStepText(22);
    SetIDText();
    Log("Waiting or online service interface...");
    // Comes after Initialize, so the online data can arrive while the player is still busy with
    // the agreement or the cloud save, and then this wait ends at once.
    co_await Until([] { return DesignData().HasLoadedOnlineGameData(); });

    RefreshDebugStepText(23);
    Log("Loading main scene");
    GameManager::Instance()->Init();
    animator->SetTrigger("out");
    // The fade needs the splash to stay alive for its duration. The parent is destroyed last
    // because this object goes with it, so nothing that uses the object may follow.
    co_await Seconds(fadeDuration);
    Owner().Parent()->Destroy();
}

Engine::Routine SplashScreen::Initialize() {
    // Read once, before ResetData can touch the stored data, because AskForAgreement later needs
    // to know what was there at the start.
    const bool hasLocalData = AppData::Instance()->DataExists();
    Log(hasLocalData ? "Local Data Exists? True" : "Local Data Exists? False");

    RefreshDebugStepText(8);
    // Missing AppData counts as a new install: leftover preferences and backend sessions are
    // cleared as well, so they can't be mixed with a blank save.
    if (!hasLocalData) {
        Log("Resetting data to make sure we get a clean save.");
        Engine::Preferences::DeleteAll();
        BackendManager::DeleteStoredSessions();
        ResetData(false);
    }

    RefreshDebugStepText(9);
    if (!IsEULAAndPPAccepted())
        co_await AskForAgreement(hasLocalData);

    RefreshDebugStepText(12);
    // Analytics are started after the agreement popup has closed, so on a first run no restart
    // happens while the question is still open.
    AnalyticsWrapper::Instance()->RestartAnalytics();
    Log("Waiting to check connection status...");
    // Waits for the check to be done, not for a connection; a player who is offline gets past it
    // too.
    co_await Until([] { return InternetCheckerManager::Instance()->OnlineConnectionChecked(); });

    RefreshDebugStepText(13);
    if (const auto backend = BackendManager::Instance()) {
        Log("Setting up the backend");
        backend->SetupBackend();
        Log("Waiting for it to be initialized...");
        // Being offline also ends the wait. The reference is tested first, so that a backend
        // destroyed meanwhile ends it instead of being called.
        co_await Until([backend] { return !backend || backend->IsInitializedOrOffline(); });
        Log("The backend is set up");
    }

    RefreshDebugStepText(14);
    if (const auto authentication = AuthentificationManager::Instance())
        authentication->Initialize();

    RefreshDebugStepText(15);
    SaveManager::Instance()->Initialize();
    AdsManager::Instance()->Initialize();

    RefreshDebugStepText(16);
    RefreshDebugStepText(17);
    RefreshDebugStepText(18);
    // The local save is loaded before sign-in and the cloud check, so those work with the player's
    // data and not with blank values.
    SaveManager::Instance()->LoadlocalData();
    SaveManager::Instance()->CheckCheaters();

    RefreshDebugStepText(19);
    co_await HandleBackendAuthAndSync();
    // A player who isn't signed in keeps the local save and goes straight on to saving.
    if (SaveManager::Instance()->AuthenticatedOnline()) {
        Log("Fetching the save from the server");
        co_await HandleCloudSave();
    }

    RefreshDebugStepText(20);
    // Saves last, so that what is stored and sent already includes the outcome of the cloud check.
    SaveManager::Instance()->SaveAndSendToCloud();
}

Engine::Routine SplashScreen::HandleCloudSave() {
    // The flag is shared between the callback and this routine, so the callback can still write to
    // it if the routine is gone by then. Its argument is ignored: whatever the result, the call
    // ends the wait.
    auto waiting = std::make_shared<bool>(true);
    Log("Init LoadAllDataFromCloud");
    SaveManager::Instance()->StartCheckCloudSaveCoroutine([waiting](auto) { *waiting = false; }, popup_Waiting,
                                                          popup_LoadFromCloud);
    co_await Until([waiting] { return !*waiting; });
}

Engine::Routine SplashScreen::StartAppPlatform() {
    const auto platform = AppPlatformManager::Instance();
    // Nothing is done when there is no platform manager or it has been initialized before; Boot
    // simply goes on.
    if (!platform || platform->Initialized())
        co_return;
    Log("Initializing the AppPlatform");
    const auto started = std::make_shared<bool>(false);
    co_await platform->Initialize([started](bool success) { *started = success; });
    // The platform is tested again because it may have been destroyed during the await. A failed
    // start skips the token but doesn't stop the boot.
    if (*started && platform)
        platform->GetInstallationToken();
}

Engine::Routine SplashScreen::HandleBackendAuthAndSync() {
    const auto authentication = AuthentificationManager::Instance();
    if (!authentication)
        co_return;
    Log("Signing in to the backend");
    co_await authentication->HandleDefaultBackendAuthentication();
    Log("Signed in to the backend");
}

void SplashScreen::OnEnable() {
    AuthentificationManager::updateOnlineConnected.Add(this, &SplashScreen::RefreshIdText);
}

void SplashScreen::OnDisable() {
    AuthentificationManager::updateOnlineConnected.Remove(this, &SplashScreen::RefreshIdText);
}

// Shows the id just for an account linked with Google or Apple, and otherwise clears the text.
// RefreshIdText, called when updateOnlineConnected is raised, shows it for any authentication
// manager.
void SplashScreen::SetIDText() {
    const auto authentication = AuthentificationManager::Instance();
    const bool isLinked = authentication && authentication->AuthenticatedOnlineGoogleOrApple();
    idText->SetText(isLinked ? authentication->UserId() : "");
}

void SplashScreen::RefreshIdText() {
    const auto authentication = AuthentificationManager::Instance();
    idText->SetText(authentication ? authentication->UserId() : "");
}

// The last number in the log shows how far the boot came. If it is 12, the boot is still
// restarting analytics or waiting for the connection check, as 13 follows directly after them.
void SplashScreen::RefreshDebugStepText(int newStep) {
    step = newStep;
    Log(fmt::format("Debug step ({}) called", newStep));
}

Engine::Routine SplashScreen::AskForAgreement(bool hasLocalData) {
    Log("EULA Check...");
    // Accepting saves AppData, which must not put blank values in place of the stored ones.
    if (hasLocalData)
        AppData::Instance()->LoadData();
    popup_EULA_PP->Owner().SetActive(true);
    popup_EULA_PP->ShowPopup(false);
    popup_EULA_PP->SetTitle(true);
    // The popup is captured by copy and tested first, so the wait also ends if it is destroyed
    // rather than closed.
    co_await Until([popup = popup_EULA_PP] { return !popup || !popup->IsVisible(); });
    Log("EULA Check ok");
}

void SplashScreen::ShowVersionAndTip() {
    applicationVersionText->SetText(fmt::format("v{}", Base::Version()));
    Log("Start SplashScreen");
    const Tips& tips = *Tips::Instance();
    // Without stored data, as on a first run, the default tip is shown in place of a random one.
    tipsText->SetText(AppData::Instance()->DataExists() ? tips.GetRandomTip() : tips.GetDefaultTip());
}

void SplashScreen::PlayLogoSFX() {
    AudioManager_Orbix::Instance()->Play(Sound::Logo);
}

void SplashScreen::PlayLetterSFX() {
    AudioManager_Orbix::Instance()->Play(Sound::LogoLetter);
}

// The preference alone isn't enough: if AppData is missing, the player is asked again even with a
// stored acceptance.
bool SplashScreen::IsEULAAndPPAccepted() {
    return AppData::Instance()->DataExists() && Engine::Preferences::GetInt("EULA_ACCEPTED") != 0;
}

void SplashScreen::ResetData(bool fireEvent) {
    AppData::Instance()->DeleteData(fireEvent);
    PlayerData::Instance()->DeleteData(fireEvent);
    WorldData::Instance()->DeleteData(fireEvent);
    TimeData::Instance()->DeleteData(fireEvent);
    StatisticsData::Instance()->DeleteData(false);
}

}  // namespace Game
