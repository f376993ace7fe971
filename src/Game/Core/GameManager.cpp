/*
 * Starts the game, connects the manager to the events of the other systems, and handles focus,
 * saving, quitting and display settings. Init works in a fixed order: settings and listeners,
 * world and pets, cached values, the check for an absence, the remaining systems, and at the end
 * the gameInitialized flag. Until that flag is set, focus changes are ignored, quitting saves
 * nothing and the back key quits without asking. SaveImmediate is the shared way to storage when
 * focus is lost, the scene is left or the game quits.
 */
#include "Game/Core/GameManager.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Version.h"
#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Analytics/AnalyticsWrapper.h"
#include "Game/Core/GameplaySystemsManager.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Design/GameParametersData.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/TimeData.h"
#include "Game/Data/WorldData.h"
#include "Game/Debug/DebugComponents.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Effects/PPP_Bloom.h"
#include "Game/Effects/World/VFX_TLE_Ambient.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Achievements/AchievementTrackerSystem.h"
#include "Game/Meta/Missions/DailyMissionTrackerSystem.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Online/Adverts/AdsManager.h"
#include "Game/Online/Notifications/BaseNotificationsManager.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetManager.h"
#include "Game/Popups/Offline/Popup_OfflineProgression.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_QuitAppConfirmation.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/Shop/Hud/UI_TimeLimitedStarterPackHUDButton.h"
#include "Game/Shop/Shop.h"
#include "Game/Shop/TimeManager.h"
#include "Game/UI/Events/UITLEItemCollected.h"
#include "Game/UI/Hud/UIEggCollected.h"
#include "Game/UI/Overlays.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/UI_EggsOfferPromoHUDButton.h"
#include "Game/UI/UIMainCanvas.h"
#include "Game/UI/Upgrades/Page_Upgrades.h"
#include "Game/World/Biomes/BiomesList.h"
#include "Game/World/Hud/WorldDotsLayout.h"
#include "Game/World/Scenery/BiomeEffectDisplay.h"
#include "Game/World/Scenery/ShardsGathered.h"
#include "Game/World/WorldManager.h"
#include "QZR/Core/CleanDDOL.h"
#include "QZR/Events/MessageBus.h"
#include "QZR/Localization/Localization.h"
#include "Services/AppPlatform/RemoteConfig.h"

namespace Game {

namespace RemoteConfig = Services::RemoteConfig;

namespace {

// The glow position runs from 0 up to this value and then starts again.
constexpr float kGlowPeriod = 6;
// The highest quality step, and the only one drawn at full render scale.
constexpr int kFullQuality = 2;

void AnnounceGameReset() {
    GameManager::onGameReset.Raise();
}
// Attached once at startup and not tied to a GameManager object, so RemoveListeners leaves it
// alone.
AT_STARTUP(QZR::CleanDDOL::onGameReset.Add(&AnnounceGameReset));

// A remote setting that cannot be read leaves the variant as it was; the start goes on.
void RecordGameDataVariant() {
    Base::Log::Guarded("Reading the game data variant", [] {
        const std::string variant = RemoteConfig::GetString("gamedata_variant");
        Base::Log::Info("GameData Variant: '{}'", variant);
        PlayerData::Instance()->SetGameDataVariant(variant);
    });
}

// An advert closed before its reward does not count as watched.
void OnRewardedAdClosed(AdsManager::AdType, bool rewarded) {
    if (!rewarded)
        return;
    StatisticsData::Instance()->IncreaseAdsWatched();
    StatisticsData::Instance()->SaveData();
}

void OnTempBoostDurationExtended(TempBoostsManager::BoostType) {
    StatisticsData::Instance()->IncreaseTempBoostsActivated();
    StatisticsData::Instance()->SaveData();
}

}  // namespace

REGISTER(GameManager)

void GameManager::OnAwake() {
    // SessionTime counts from here until deleted player data moves the mark forward.
    resetTime = Engine::Time::Elapsed();
}

void GameManager::Init() {
    PlayerData& player = *PlayerData::Instance();
    ApplySettings();
    // Listeners come before the world and the pets are set up, so that events raised on the way
    // are heard.
    AddListeners();
    // Must precede RefreshCachedValues, which resets and fills these values.
    CreateStatEffectCachedValues();
    WorldManager::Instance()->Init();
    PetManager::Instance()->Initialize();
    OnDataLoaded.Raise();

    CompensateForMetagoalUpdate();
    BiomesList::Instance()->InitSpecialBiomesUnlockedStatus();
    Shop::Instance()->Initialize();
    // Fills the totals before anything below relies on them, the absence check above all.
    RefreshCachedValues();
    // The play time of earlier runs, as stored in the statistics.
    startPlayTime = StatisticsData::Instance()->TotalPlayTime();
    RefreshCurrentTierShards();
    PetsList::Instance()->GetInventoryDeckPets();

    CheckNewConnectionDay();
    StartRoutine(RefreshNewConnectionDayTimer());
    // Deals are made anew only if the shop page is open to the player and the stored ones fail
    // their check.
    if (player.PageShopUnlocked() && !player.DailyDealsSanityCheck())
        player.GenerateNewDailyDeals(true);
    // A tier-skip offer that was open when the game went down is not offered again, so it holds back no absence, this
    // one included.
    if (GameParametersData::TierSkipAdsNumber() >= 0)
        Engine::Preferences::SetInt(GameParametersData::pp_tierSkipAdsNumber, -1);
    // The calculation reads pet damage and boss bonuses, so it comes after the refresh of the
    // cached values. It also has to run before the just-loaded flag is cleared further down, or
    // the absence recorded in a loaded save would be paid.
    CheckOfflineProgression();
    StartRoutine(CatchFocusLostDateTime());
    InitializeSystems();

    if (NeedsMetagoal2022())
        UpdateToMetagoal2022();
    RecordVersions();
    RecordGameDataVariant();
    UpdatePetLevelsIfEggPricesHaveChanged();
    // Cleared once the start no longer needs it, so that absences later in this run are paid
    // normally.
    if (SaveManager& saves = *SaveManager::Instance(); saves.LocalSaveJustLoaded())
        saves.SetLocalSaveJustLoadedHandled();

    // Set before the event, so that listeners already find the game marked as ready.
    gameInitialized = true;
    onGameLoaded.Raise();
    // Started last, as the values are fresh from the refresh above and the routine only has to
    // keep them so.
    StartRoutine(KeepCachedValuesFresh());
}

void GameManager::ApplySettings() {
    piggyBankEnabled = RemoteConfig::GetBool("enable_piggy_bank");
    shopBannersEnabled = RemoteConfig::GetBool("enable_shop_banner");
    dialogBoxEnabled = true;

    const bool savesBattery = GameParametersData::BatterySavingEnabled();
    SetBatterySavingEnabled(savesBattery);
    // With battery saving on, the call above has already set quality 0, and the stored choice must
    // not override it.
    if (!savesBattery)
        SetQuality(GameParametersData::Quality());
    ApplyScreenBrightness();
}

// The event manager comes first: its first step brings the event's dates up to date, and the event's ambient effect
// below reads them as it starts.
void GameManager::InitializeSystems() {
    TLEManager::Instance()->Initialize();
    GameplaySystemsManager::Instance()->Initialize();
    // The results of these scene searches are used without a test, so the scene has to contain
    // every component named here.
    Engine::Scene::FindFirst<AchievementTrackerSystem>()->Init();
    DailyMissionTrackerSystem::Instance()->Initialize();
    BaseNotificationsManager::Instance()->Init();
    Engine::Scene::FindFirst<WorldDotsLayout>()->Init();
    const Base::Ref<CustomEggsOfferTimerDebugText> eggsOfferTimerText = CustomEggsOfferTimerDebugText::Instance();
    // The routine belongs to the text object, not to this manager.
    eggsOfferTimerText->StartRoutine(eggsOfferTimerText->Init());
    Engine::Scene::FindFirst<BiomeEffectDisplay>()->Init();
    Engine::Scene::FindFirst<UI_EggsOfferPromoHUDButton>()->Init();
    Engine::Scene::FindFirst<VFX_TLE_Ambient>()->Init();
    Engine::Scene::FindFirst<UI_TimeLimitedStarterPackHUDButton>()->Init();
    Engine::Scene::FindFirst<PPP_Bloom>()->Init();
    UIMainCanvas::Instance()->Init();
    Engine::Scene::FindFirst<ShardsGathered>()->Init();
    Engine::Scene::FindFirst<UIEggCollected>()->Init();
    Engine::Scene::FindFirst<UITLEItemCollected>()->Init();
    PowerUpsManager::Instance()->Initialize();
    TimeSkipManager::Instance()->Init();
}

void GameManager::RecordVersions() {
    AppData& app = *AppData::Instance();
    PlayerData& player = *PlayerData::Instance();
    // The start version is written once. If it is missing, the version in the app data is taken,
    // which is that of the last run, and the running version only when there is none.
    if (player.StartVersion().empty())
        player.SetStartVersion(app.Version().empty() ? std::string(Base::Version()) : app.Version());
    // Has to follow the test above, because it replaces the version of the last run with the
    // current one.
    app.RefreshCurrentAppVersion(Base::Version());
    app.SaveData();
}

void GameManager::AddListeners() {
    // A soft restart boots from the files.
    Engine::Runtime::onLeavingScene.Add(this, &GameManager::SaveImmediate);
    // These groups of subscriptions have their own add and remove methods, which must be kept in
    // step just like the ones listed here.
    AddStatEffectListeners();
    PlayerData::onPlayerDataDeleted.Add(this, &GameManager::OnPlayerDataDeleted);
    PlayerData::onPetSlotUnlocked.Add(this, &GameManager::OnPetSlotUnlocked);
    WorldData::onTierCountChanged.Add(this, &GameManager::OnTierCountChanged);
    AddEarningsListeners();
    // The lambda uses nothing of the manager, but is registered under it so that RemoveAll(this)
    // can find and detach it.
    Page_Upgrades::onAutoPurchaseUpgradesPerformed.Add(this, [] { onCompanionsDetailsRefresh.Raise(); });
    // A free function has no owner to remove it by, so RemoveListeners has to name the same
    // function again.
    AdsManager::onRewardedAdClosed.Add(&OnRewardedAdClosed);
    TempBoostsManager::onTempBoostDurationExtended.Add(&OnTempBoostDurationExtended);
    MetaReward::onBiomeUnlocked.Add(this, &GameManager::OnBiomeUnlocked);
    AddTimeTravelListeners();
    Popup_OfflineProgression::onOfflineProgressionEarningsMultiplied.Add(
        this, &GameManager::OnOfflineProgressionEarningsMultiplied);
    // A free offer taken waits its whole delay again.
    Page_Shop::onFreeEggsOfferRetrieved.Add(this, [] {
        TimeData::Instance()->RefreshNextShopFreeEggsOfferDateTime();
        TimeData::Instance()->SaveData();
    });
    Page_Shop::onFreeRareEggsOfferRetrieved.Add(this, [] {
        TimeData::Instance()->RefreshNextShopFreeRareEggsOfferDateTime();
        TimeData::Instance()->SaveData();
    });
    // The eggs of a full piggy bank that was not bought in its day are lost.
    TimeManager::onPiggyBankTimerEnded.Add(this, [] { PlayerData::Instance()->SetPiggyBankEggsCollected(0); });
}

// Undoes AddListeners entry by entry. A subscription without its removal here would still call
// into the manager after it was disabled.
void GameManager::RemoveListeners() {
    Engine::Runtime::onLeavingScene.RemoveAll(this);
    RemoveStatEffectListeners();
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onPetSlotUnlocked.RemoveAll(this);
    WorldData::onTierCountChanged.RemoveAll(this);
    RemoveEarningsListeners();
    Page_Upgrades::onAutoPurchaseUpgradesPerformed.RemoveAll(this);
    AdsManager::onRewardedAdClosed.Remove(&OnRewardedAdClosed);
    TempBoostsManager::onTempBoostDurationExtended.Remove(&OnTempBoostDurationExtended);
    MetaReward::onBiomeUnlocked.RemoveAll(this);
    RemoveTimeTravelListeners();
    Popup_OfflineProgression::onOfflineProgressionEarningsMultiplied.RemoveAll(this);
    Page_Shop::onFreeEggsOfferRetrieved.RemoveAll(this);
    Page_Shop::onFreeRareEggsOfferRetrieved.RemoveAll(this);
    TimeManager::onPiggyBankTimerEnded.RemoveAll(this);
}

void GameManager::OnDisable() {
    RemoveListeners();
}

void GameManager::OnPlayerDataDeleted() {
    // A reset still waiting for its delay would otherwise strike the new player's data.
    timeTravelRoutine.Stop();
    timeTravelRoutine = {};
    // Otherwise the next white overlay could show milestones that belonged to the deleted player.
    timeTravelClaimedMetagoalRewards.clear();
    // The totals still hold the bonuses of the deleted player's pets, runes and skills.
    RefreshCachedValues();
    startPlayTime = 0;
    resetTime = Engine::Time::Elapsed();
}

void GameManager::OnPetSlotUnlocked() {
    OverlayText::DisplayText(QZR::Localization::Localize(assignNewCompanionKeyID));
}

// Renews what depends on the tier, then raises the record if it is beaten. With a record of 12,
// tier 13 is stored and saved, while a fall back to a low tier after a time travel leaves the
// record as it is.
void GameManager::OnTierCountChanged() {
    RefreshCurrentTierShards();
    RefreshGemstonesBlockProbability();
    StatisticsData& statistics = *StatisticsData::Instance();
    if (const int tier = WorldData::Instance()->TierCount(); statistics.HighestTierReached() < tier) {
        statistics.SetHighestTierReached(tier);
        statistics.SaveData();
    }
}

void GameManager::OnBiomeUnlocked(int biomeID) {
    BiomesList::Instance()->UnlockSpecialBiome(biomeID);
}

void GameManager::Update() {
    // With a speed of 2, ten seconds give 20, which wraps to a position of 2. The event goes out
    // every frame, even before the game has loaded.
    onUIGlowPositionUpdated.Raise(std::fmod(static_cast<float>(Engine::Time::Elapsed()) * UIGlowSpeed, kGlowPeriod));
    // While a popup is visible or a page is in view, the back key is not taken as a wish to quit.
    if (!Engine::Input::WasKeyPressed(Engine::Key::Back) || PopupManager::Instance()->AnyPopupVisible() ||
        PagesPanel::PagesInView())
        return;
    // Before the game has loaded (the agreement, the splash) nothing has been played in this run that asking would
    // keep: the key just quits.
    if (!gameInitialized)
        return Engine::Application::RequestQuit();
    // At the stone of a time travel, the pages it was started from are out of view, and the key asks to quit there too.
    PopupManager::Instance()->OpenPopup<Popup_QuitAppConfirmation>();
}

void GameManager::OnFocus(bool hasFocus) {
    // During the boot a focus change must neither save half-loaded data nor pay an absence that
    // Init is still to check.
    if (!gameInitialized)
        return;
    if (!hasFocus) {
        // SaveImmediate renews the stamp only while the application has focus, so the moment of
        // leaving is recorded here first.
        TimeData::Instance()->RefreshFocusLostDateTime();
        SaveImmediate();
        return;
    }
    // The session check and the absence check both measure from the stamp left when focus went.
    // Nothing may renew it before they have run.
    CheckSessionStart();
    CheckOfflineProgressionUnlessTierSkipPending();
    CheckNewConnectionDay();
}

void GameManager::OnQuit() {
    QZR::MessageBus::UnSubscribeAll();
    // A game that is closed during the boot has nothing to save, and would only spoil the play time and the time
    // of leaving. The save manager writes what is queued already.
    if (gameInitialized)
        SaveImmediate();
}

// Each data object hands over its state first, and the save manager is then told to write at once.
// A call to the save manager placed earlier would miss what is handed over after it.
void GameManager::SaveImmediate() {
    PlayerData::Instance()->SaveData();
    // The running total is put into the statistics here, just before they are saved.
    StatisticsData::Instance()->SetTotalPlayTime(TotalPlayTime());
    StatisticsData::Instance()->SaveData();
    // A window that is closed while hidden was left when it went, and the absence counts from then.
    if (Engine::Application::HasFocus())
        TimeData::Instance()->RefreshFocusLostDateTime();
    TimeData::Instance()->SaveData();
    WorldData::Instance()->SaveData();
    // When the game shuts down, the save manager may already be gone.
    if (const auto saves = SaveManager::Instance())
        saves->SaveImmediate();
}

void GameManager::QuitGame() {
    Engine::Application::RequestQuit();
}

// Whole seconds, with the fraction dropped: 12.9 gives 12.
int GameManager::SessionTime() const {
    return static_cast<int>(Engine::Time::Elapsed() - resetTime);
}

// A short look away continues the same session; only an absence of at least minSessionDelay begins
// a new one.
void GameManager::CheckSessionStart() {
    if (TimeData::Instance()->GetSecondsSinceFocusLost() >= DesignData().GetGameParametersData()->minSessionDelay)
        StartSession();
}

void GameManager::StartSession() {
    TimeData::Instance()->RefreshSessionStartTime();
    AnalyticsWrapper::Instance()->RestartAnalytics();
}

// Stores the choice and applies it at once. Switching it on also stores quality 0, while switching
// it off restores the frame rate and leaves the quality to the caller, as ApplySettings shows.
void GameManager::SetBatterySavingEnabled(bool enabled) {
    Engine::Preferences::SetInt(GameParametersData::pp_batterySaving, enabled ? 1 : 0);
    Engine::Application::SetTargetFrameRate(enabled ? 30 : 60);
    Engine::Graphics::SetSavingPower(enabled);
    if (enabled)
        SetQuality(0);
}

int GameManager::TargetFrameRate() const {
    return Engine::Application::TargetFrameRate();
}

void GameManager::SetQuality(int quality) {
    Engine::Preferences::SetInt(GameParametersData::pp_quality, quality);
    // Steps 0 and 1 both draw at two thirds of the size, so 1080 lines become 720; step 2 draws in
    // full. A value outside 0 to 2 is stored and announced but leaves the scale unchanged.
    if (quality >= 0 && quality <= kFullQuality)
        Engine::Graphics::SetRenderScale(quality == kFullQuality ? 1 : 2.0f / 3);
    // A look that cannot follow must not stop the start, nor the settings popup.
    Base::Log::Guarded("Announcing the quality", [quality] { onQualityChanged.Raise(quality); });
}

void GameManager::ApplyScreenBrightness() {
    // The setting counts in tenths: 7 gives a brightness of 0.7.
    Engine::Graphics::SetBrightness(static_cast<float>(GameParametersData::ScreenBrightness()) / 10);
}

bool GameManager::ShouldUseBackend() {
    return DesignData().GetGameParametersData()->useBackendServices;
}

// Looks at the first touch only, and is true just while that touch is reported as ended. Lifting a
// second finger does not count.
bool GameManager::SimpleTouchReleased() {
    return Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Ended;
}

bool GameManager::IsOnMainScreen() {
    return !Overlays::AnyVisible();
}

}  // namespace Game
