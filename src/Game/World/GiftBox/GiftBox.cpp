/*
 * Drives a gift box round a cycle: a random wait, a flight across the world, a tap that pays at
 * once or opens a popup, a burst, and the next wait. SetStatus marks the stage, and many handlers
 * check it first, since pages, popups, purchases and the tutorial can cut in. The owner carries
 * the place in the world, while the view is shown, scaled or lent to the delivery stage, so hiding
 * the view halts the flight without losing the place. Waits and glides run as routines with a
 * handle for each kind, so that a new one replaces the last.
 */
#include "Game/World/GiftBox/GiftBox.h"

#include "Base/Log.h"
#include "Base/Maths.h"
#include "Base/Text.h"
#include "Engine/Assets/Template.h"
#include "Engine/Input/Input.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Events/TLEManager.h"
#include "Game/Online/Adverts/UIAdButton.h"
#include "Game/Popups/GiftBox/Popup_GiftBox.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/Page_Shop_Caroussel.h"
#include "Game/UI/Tutorial/FTUE.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/UI/UIParameters.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/EnhancedUI.h"
#include "QZR/Localization/Localization.h"

#include <algorithm>

namespace Game {

using Base::BigInteger;
using Base::Vec3;

REGISTER(GiftBox)

namespace {

// Seconds from the start of the burst, not from its end. Pop takes 0.25 + 0.25 of them, which
// leaves 1.5 for the effects before Hide clears them.
constexpr float kHideAfterCollect = 2;
constexpr float kBigRewardDelay = 1.16f;
constexpr float kGlideToCollect = 0.5f;
// Longer, because the reward comes 1.16 seconds into it; its effect then has 2.84 seconds left.
constexpr float kHideAfterBigReward = 4;
constexpr char kOrigin[] = "popup_gift_box";

std::string WithAmount(const std::string& key, const std::string& amount) {
    return Base::Replace(QZR::Localization::Localize(key), "%amount%", amount);
}

std::string Clean(const BigInteger& amount) {
    return UIParameters::Instance()->GetBigIntegerDisplay().GetFullCleanDisplay(amount);
}

bool EventLootOrShop() {
    const auto events = TLEManager::Instance();
    return events && events->TLEisLootOrShopActive();
}

void CountOpening() {
    StatisticsData::Instance()->IncreaseGiftBoxesOpened();
    StatisticsData::Instance()->SaveData();
}

}  // namespace

Engine::Ref<GiftBoxParametersData> GiftBox::Parameters() {
    return DesignData().GetGiftBoxParametersData();
}

void GiftBox::CacheNewBigRewardType() {
    // Rolled once and kept, so that the analytics and the payout speak of the same reward.
    cachedBigRewardType = Parameters()->GetRandomBigRewardType();
}

bool GiftBox::Ftue() const {
    return PlayerData::Instance()->CurrentFTUEState() == FTUEState::CollectGiftBox;
}

bool GiftBox::CantShow() const {
    return PagesPanel::PagesVisible() || PopupManager::Instance()->AnyPopupVisible() ||
           TimeSkipManager::Instance()->IsTimeSkipping();
}

bool GiftBox::Flying() const {
    // The status alone is not enough: a box hidden by a page or frozen by a popup keeps the World
    // status.
    return status == Status::World && view->IsActive();
}

// What is added here is removed in OnDisable, event for event. A new subscription needs its line
// in both, or a disabled box would still be called and enabling it again would subscribe it twice.
void GiftBox::OnEnable() {
    GameManager::onGameLoaded.Add(this, &GiftBox::OnGameLoaded);
    PlayerData::onPlayerDataDeleted.Add(this, &GiftBox::OnPlayerDataDeleted);
    PlayerData::onGoldenGiftBoxSet.Add(this, &GiftBox::OnGoldenGiftBoxSet);
    Popup_GiftBox::onDeclineButtonClicked.Add(this, &GiftBox::OnDeclineButtonClicked);
    Popup_GiftBox::onGiftBoxPopupRewardGet.Add(this, &GiftBox::OnGiftBoxPopupRewardGet);
    UIAdButton::onUIAdButtonClicked.Add(this, &GiftBox::OnUIAdButtonClicked);
    PagesPanel::onShowPages.Add(this, &GiftBox::OnShowPages);
    PagesPanel::onHidePages.Add(this, &GiftBox::OnHidePages);
    Popup::onPopupOpening.Add(this, &GiftBox::OnPopupOpening);
    Popup::onPopupClosing.Add(this, &GiftBox::OnPopupClosing);
    Popup::onPopupClosed.Add(this, &GiftBox::OnPopupClosed);
    GameManager::onTimeTravelStarted.Add(this, &GiftBox::OnTimeTravelStarted);
    GameManager::onTimeTravel.Add(this, &GiftBox::OnTimeTravel);
    Page_Shop::onAnyGoldOfferPurchased.Add(this, &GiftBox::PlayShopOfferPurchasedAnim);
    Shop::onAnyDiamondsOfferPurchased.Add(this, &GiftBox::PlayShopOfferPurchasedAnim);
    // The lambda drops an argument the handler has no use for. RemoveAll goes by the owner, so the
    // lambda needs no name to be removed.
    Page_Shop_Caroussel::onBoosterPackPurchased.Add(this, [this](int) { PlayShopOfferPurchasedAnim(); });
    Shop::onAnyPermanentOfferPurchased.Add(this, &GiftBox::PlayShopOfferPurchasedAnim);
    FTUE::onFTUEStateChanged.Add(this, &GiftBox::OnFTUEStateChanged);
    TLE_FTUEevents::onTLE_FTUEStateChanged.Add(this, &GiftBox::OnTLEFTUEStateChanged);
    UIDialogBox::onFTUEGiftBoxButtonPressed.Add(this, &GiftBox::BoxTouched);
    TimeSkipManager::onTimeSkipStart.Add(this, [this](const TimeSkipInfo&) { OnTimeSkipStart(); });
    TimeSkipManager::onTimeSkipDone.Add(this, [this](const TimeSkipInfo&) { OnTimeSkipDone(); });
}

void GiftBox::OnDisable() {
    GameManager::onGameLoaded.RemoveAll(this);
    PlayerData::onPlayerDataDeleted.RemoveAll(this);
    PlayerData::onGoldenGiftBoxSet.RemoveAll(this);
    Popup_GiftBox::onDeclineButtonClicked.RemoveAll(this);
    Popup_GiftBox::onGiftBoxPopupRewardGet.RemoveAll(this);
    UIAdButton::onUIAdButtonClicked.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    Popup::onPopupOpening.RemoveAll(this);
    Popup::onPopupClosing.RemoveAll(this);
    Popup::onPopupClosed.RemoveAll(this);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    Page_Shop::onAnyGoldOfferPurchased.RemoveAll(this);
    Shop::onAnyDiamondsOfferPurchased.RemoveAll(this);
    Page_Shop_Caroussel::onBoosterPackPurchased.RemoveAll(this);
    Shop::onAnyPermanentOfferPurchased.RemoveAll(this);
    FTUE::onFTUEStateChanged.RemoveAll(this);
    TLE_FTUEevents::onTLE_FTUEStateChanged.RemoveAll(this);
    UIDialogBox::onFTUEGiftBoxButtonPressed.RemoveAll(this);
    TimeSkipManager::onTimeSkipStart.RemoveAll(this);
    TimeSkipManager::onTimeSkipDone.RemoveAll(this);
}

void GiftBox::SetStatus(Status value) {
    // Stored before anyone is told, because handlers that run during the event or the opening of
    // the popup read it.
    status = value;
    onStatusChanged.Raise(value);
    if (value == Status::Popup)
        PopupManager::Instance()->OpenPopup<Popup_GiftBox>().Init();
}

// Comes back here after a miss, a collection or a refusal. If the tutorial's condition fails, the
// box stays hidden in WaitForSpawn with no timer, until a tutorial event calls this again.
void GiftBox::StartSpawnTimer() {
    SetStatus(Status::WaitForSpawn);
    Hide();
    // An event's own tutorial comes first while its loot or shop is open.
    const PlayerData& player = *PlayerData::Instance();
    if (player.IsFTUECompleted() && (!EventLootOrShop() || player.IsTLEFTUECompleted()))
        RestartRoutine(spawnRoutine, SpawnAfterDelay());
}

Engine::Routine GiftBox::SpawnAfterDelay() {
    co_await Seconds(Parameters()->GetRandomSpawnDelay());
    Spawn();
}

void GiftBox::Spawn() {
    const GiftBoxParametersData& parameters = *Parameters();
    // The tutorial calls Spawn directly, and a timer still pending would then send the box back to
    // its start in mid-flight.
    spawnRoutine.Stop();
    // Cleared before the jump to the start, so no trail is left from the old place.
    worldSparklesVFX->StopAndClear();
    view->SetLocalScale(Vec3(1));
    Owner().SetLocalPosition(parameters.GetSpawnPosition());
    Owner().SetLocalEulerAngles(parameters.GetWorldRotation());
    SetStatus(Status::World);
    // If something covers the world the box is already in World but stays unseen and, as Update
    // skips a hidden view, unmoved. The handlers for closing pages, popups and time skips show it
    // later.
    if (!CantShow())
        Show();
}

void GiftBox::Show() {
    // A hide left over from an earlier collection would otherwise take the box away again.
    hideRoutine.Stop();
    view->SetActive(true);
    SetWavesVFXVisibility(status == Status::World);
    sphereCollider->SetEnabled(true);
    // Pop turns the body off at its end, so showing the view alone would bring back an empty box.
    body->SetActive(true);
    localDotsVFX->Play();
    worldSparklesVFX->Clear();
    worldSparklesVFX->Play();
}

// Leaves the status, the owner's position and the spawn timer alone: callers that end a flight
// change the status themselves, and those that only cover it can call Show to go on.
void GiftBox::Hide() {
    hideRoutine.Stop();
    view->SetActive(false);
    MoveView(false);
    SetWavesVFXVisibility(false);
    sphereCollider->SetEnabled(false);
    worldSparklesVFX->StopAndClear();
    collectVFX->StopAndClear();
}

void GiftBox::MoveView(bool toDeliveryStage) {
    // Already in place. Hide calls this every time, and for a view at home nothing is touched.
    if ((view->Parent() == deliveryStage) == toDeliveryStage)
        return;
    // Over a page the box is drawn on a stage of the interface, where a trail in the world would hang elsewhere.
    if (toDeliveryStage)
        worldSparklesVFX->StopAndClear();
    view->SetParent(toDeliveryStage ? deliveryStage : Engine::Ref<Engine::SceneObject>(&Owner()));
    view->SetLocalPosition(toDeliveryStage ? Parameters()->GetShopOfferPosition() : Vec3(0));
    view->SetLocalEulerAngles(toDeliveryStage ? Parameters()->GetWorldRotation() : Vec3(0));
}

// A lighter pause than Hide: the collider, the waves and a pending delayed hide are left as they
// are. Update stops moving the box because its view is off.
void GiftBox::Freeze() {
    view->SetActive(false);
    localDotsVFX->StopAndClear();
}

void GiftBox::HideDelayed(float seconds) {
    RestartRoutine(hideRoutine, HideAfter(seconds));
}

Engine::Routine GiftBox::HideAfter(float seconds) {
    co_await Seconds(seconds);
    // The end of a collection is also the start of the next wait, so the cycle goes on without
    // another caller.
    StartSpawnTimer();
}

void GiftBox::SetWavesVFXVisibility(bool visible) {
    if (visible)
        wavesVFX->Play();
    else
        wavesVFX->Stop();
}

void GiftBox::Update() {
    if (status != Status::World || !view->IsActiveInHierarchy())
        return;
    // Takes a single finger on the frame it lands; a second finger or a drag that ends on the box
    // does not count.
    if (Engine::Input::TouchCount() == 1 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
        const Engine::Camera& camera = *UICamera;
        const Base::Ray ray = camera.ScreenPointToRay(Engine::Input::GetTouch(0).position);
        // The hit must be the box's own collider, since the mask may let the ray meet others.
        if (const auto hit = Engine::Physics::Raycast(ray, camera.farClip, layerMask);
            hit && hit->collider == sphereCollider) {
            BoxTouched();
            // The tap has moved the status on from World, so the flight and the miss below no
            // longer apply.
            return;
        }
    }
    const GiftBoxParametersData& parameters = *Parameters();
    Vec3 position = Owner().LocalPosition();
    // Scaled by the frame's time, so the speed is the same at any frame rate.
    position.x -= parameters.worldSpeed * Engine::Time::Delta();
    // The tutorial's box waits in the middle for its tap.
    if (Ftue() && position.x < 0)
        position.x = 0;
    Owner().SetLocalPosition(position);
    // The flight goes towards negative x and ends at the mirror of spawnPositionX: with 10, once x
    // is below -10. That counts as a box nobody tapped.
    if (position.x < -parameters.spawnPositionX) {
        onGiftboxActionAnalytics.Raise("no_content", "no_click", PlayerData::Instance()->GoldenGiftBox());
        StartSpawnTimer();
    }
}

// Runs after Update has moved the box, so that the overlays match where it is drawn in this frame.
void GiftBox::LateUpdate() {
    PlaceGodrays();
    PlaceFTUEPointer();
}

// The rays go with the body: they are on wherever it is drawn in the world (shown, back from under another popup) and
// off wherever it is not (hidden, frozen under a popup or a time skip, popped open), and they swell and shrink with
// it. A delivery is drawn on its own stage over the pages, where there is no spot of the world to shine from.
void GiftBox::PlaceGodrays() {
    // They are made in OnGameLoaded, and until then there is nothing to place.
    if (!godraysRenderer)
        return;
    const bool shown = body->IsActiveInHierarchy() && view->Parent() != deliveryStage;
    if (godraysRenderer->Owner().IsActive() != shown)
        godraysRenderer->Owner().SetActive(shown);
    if (!shown)
        return;
    godraysRenderer->SetAnchoredPosition(Hollowpine::EnhancedUI::WorldToAnchoredPosition(
        *UICamera, sphereCollider->Owner().Position(), *abovePopupLayer));
    godraysRenderer->Owner().SetLocalScale(view->LocalScale());
}

void GiftBox::PlaceFTUEPointer() {
    // The tutorial's pointer needs a box that can be tapped now: flying, visible, in the world,
    // and with no dialog in the way of the touch.
    const bool shown = Ftue() && status == Status::World && body->IsActiveInHierarchy() &&
                       view->Parent() != deliveryStage && !UIDialogBox::IsBlockingTouch();
    if (ftuePointer->Owner().IsActive() != shown)
        ftuePointer->Owner().SetActive(shown);
    if (!shown)
        return;
    // Beside the box as the camera sees it, whichever way the box has turned, for above it are the world's bar and the
    // gold; and on the side of the screen's middle, since the box waits near an edge, where the arrow would run off.
    const Engine::SceneObject& box = sphereCollider->Owner();
    const Base::Vec3 scale = box.WorldScale();
    // The largest axis sets the size, as a sphere can't be stretched: a radius of 0.5 under a
    // scale of (1, 2, 1) gives 1.
    const float radius = sphereCollider->Radius() * std::max({scale.x, scale.y, scale.z});
    const Vec3 centre = box.TransformPoint(sphereCollider->center);
    // The camera's right, not the world's, so that the offset stays sideways on the screen however
    // the camera is turned.
    const Vec3 side = UICamera->Owner().Right() * radius;
    const auto& layer = *ftuePointer->Owner().Parent()->Get<Engine::RectTransform>();
    const auto onLayer = [&](Vec3 world) {
        return Hollowpine::EnhancedUI::WorldToAnchoredPosition(*UICamera, world, layer);
    };
    // The arrow points left, at a box on its left; turned over, it points right.
    const bool fromLeft = onLayer(centre).x > layer.Size().x / 2;
    // On a layer 1000 wide, a box at 700 lies past the middle at 500, so the arrow goes to its
    // left edge and is turned by 180 degrees; at 300 it goes to the right edge unturned.
    ftuePointer->SetAnchoredPosition(onLayer(fromLeft ? centre - side : centre + side));
    ftuePointer->Owner().SetLocalEulerAngles({0, 0, fromLeft ? 180.0f : 0.0f});
}

// The part common to all collections; the reward is up to the caller. Leaving World makes
// BoxTouched ignore further taps. The delay runs alongside Pop, so it must be longer than Pop's
// half second.
void GiftBox::StartCollect(float hideDelay) {
    RestartRoutine(popRoutine, Pop(1, 1.35f, 0.25f));
    SetStatus(Status::Collect);
    SetWavesVFXVisibility(false);
    sphereCollider->SetEnabled(false);
    HideDelayed(hideDelay);
}

Engine::Routine GiftBox::Pop(float from, float to, float seconds) {
    // Swells, then shrinks away: the lid has come off.
    for (float time = 0; time < seconds; time += Engine::Time::Delta()) {
        view->SetLocalScale(Vec3(Base::Lerp(from, to, time / seconds)));
        co_await NextFrame{};
    }
    for (float time = 0; time < seconds; time += Engine::Time::Delta()) {
        view->SetLocalScale(Vec3(Base::Lerp(to, 0.0f, time / seconds)));
        co_await NextFrame{};
    }
    // With the scale back at 1 for the next use, the body has to be off, or the box would reappear
    // at full size.
    body->SetActive(false);
    view->SetLocalScale(Vec3(1));
}

// Reached from a tap in the world and from the tutorial's dialog button; the status check lets
// just the first of them through. The box then pays the tutorial's diamonds, pays the base reward,
// or offers the big one in a popup.
void GiftBox::BoxTouched() {
    if (status != Status::World)
        return;
    const GiftBoxParametersData& parameters = *Parameters();
    if (Ftue()) {
        // Comes before the payout, so the status has left World by the time listeners hear of the
        // reward.
        StartCollect(kHideAfterCollect);
        const int diamonds = parameters.bigRewardDiamondsAmount;
        OverlayText::DisplayText(UIParameters::Instance()->diamondIcon,
                                 WithAmount(diamondsEarnedKeyID, std::to_string(diamonds)));
        PlayerData::Instance()->AddDiamonds(diamonds, kOrigin);
        PlayerData::Instance()->SaveData();
        collectVFX->Play();
        onFTUERewardCollected.Raise(*this);
        return;
    }
    if (!parameters.RandomizeBigReward()) {
        StartCollect(kHideAfterCollect);
        CollectBaseReward();
        return;
    }
    // Rolled before SetStatus opens the popup, or those it tells would still find the last box's
    // reward.
    CacheNewBigRewardType();
    SetWavesVFXVisibility(false);
    sphereCollider->SetEnabled(false);
    // The quaternion's first number is w, so this is no rotation: the box turns to face straight
    // on.
    LerpToPosition(parameters.GetPopupPosition(), Base::Quat(1, 0, 0, 0), parameters.toPopupPositionLerpCurve);
    SetStatus(Status::Popup);
}

void GiftBox::CollectBaseReward() {
    CollectGoldAmount(Parameters()->GetBaseRewardAmount(WorldManager::Instance()->WorldGoldValue()));
    if (TLEManager::LootActive())
        CollectTLECurrencyAmount(Parameters()->GetBaseRewardTLECurrencyAmount());
    collectVFX->Play();
    CountOpening();
    onBaseRewardCollected.Raise(*this);
    onGiftboxActionAnalytics.Raise("base_reward_gold", "taken", PlayerData::Instance()->GoldenGiftBox());
}

// Borrows the box to deliver a purchase. A box in flight is used up by it: the delayed hide takes
// the view home and starts a new wait.
void GiftBox::PlayShopOfferPurchasedAnim() {
    // A box waiting in its popup stays there; it only bursts.
    if (status != Status::Popup) {
        // A spawn or a glide still running would pull the box away from the delivery.
        spawnRoutine.Stop();
        lerpRoutine.Stop();
        // Before MoveView, because Show starts the trail in the world and the move to the stage
        // stops it.
        Show();
        MoveView(true);
        Owner().SetLocalPosition(Parameters()->GetShopOfferPosition());
        Owner().SetLocalEulerAngles(Parameters()->GetWorldRotation());
        StartCollect(kHideAfterCollect);
    }
    collectVFX->Play();
    onShopOfferCollected.Raise(*this);
}

void GiftBox::CollectGoldAmount(const BigInteger& amount) {
    OverlayText::DisplayText(UIParameters::Instance()->goldIcon, WithAmount(goldEarnedKeyID, Clean(amount)));
    // Gift gold is a present, not earnings: it stays out of the lifetime gold statistic.
    PlayerData::Instance()->AddGold(amount);
    PlayerData::Instance()->SaveData();
}

void GiftBox::CollectTLECurrencyAmount(int amount) {
    // Raised before the currency is added, so a listener that reads the balance here gets the old
    // one.
    onTleRewardCollected.Raise(*this, amount);
    PlayerData::Instance()->AddTLECurrency(amount, kOrigin);
    PlayerData::Instance()->SaveData();
}

void GiftBox::LerpToPosition(Vec3 position, Base::Quat rotation, const Base::Curve& curve) {
    // Kept in fields, not passed to Glide, because EndLerpToPosition needs them too.
    targetPosition = position;
    targetRotation = rotation;
    RestartRoutine(lerpRoutine, Glide(curve));
}

void GiftBox::EndLerpToPosition() {
    lerpRoutine.Stop();
    // Sets the target itself, so the box ends exactly there whatever value the curve ends on.
    Owner().SetLocalPosition(targetPosition);
    Owner().SetLocalRotation(targetRotation);
}

// The curve is taken by value: the routine outlives the call that starts it, and a reference could
// be left dangling. With a duration of zero the loop is skipped and the box goes straight to its
// target.
Engine::Routine GiftBox::Glide(Base::Curve curve) {
    const float duration = curve.Duration();
    const Vec3 startPosition = Owner().LocalPosition();
    const Base::Quat startRotation = Owner().LocalRotation();
    for (float time = 0; time < duration;) {
        time += Engine::Time::Delta();
        const float along = curve.Evaluate(time / duration);
        Owner().SetLocalPosition(startPosition + (targetPosition - startPosition) * Base::Clamp01(along));
        Owner().SetLocalRotation(glm::slerp(startRotation, targetRotation, along));
        co_await NextFrame{};
    }
    EndLerpToPosition();
}

std::string GiftBox::RewardTypeName() const {
    switch (cachedBigRewardType) {
    case BigRewardType::Gold: return "gold";
    case BigRewardType::Diamonds: return "diamonds";
    case BigRewardType::Eggs: return "eggs";
    }
    // For a value outside the enum, which the switch lets through.
    return "gold";
}

void GiftBox::OnDeclineButtonClicked() {
    if (status != Status::Popup)
        return;
    // A target below 1 turns the swelling into a shrinking: to 0.8 in 0.2 seconds, then to nothing
    // in another 0.2. The status stays Popup until the delayed hide.
    RestartRoutine(popRoutine, Pop(1, 0.8f, 0.2f));
    HideDelayed(kHideAfterCollect);
    onGiftboxActionAnalytics.Raise(RewardTypeName(), "declined", PlayerData::Instance()->GoldenGiftBox());
}

// Reports the choice alone; the payout starts with OnGiftBoxPopupRewardGet.
void GiftBox::OnUIAdButtonClicked(AdsManager::AdType type) {
    if (type == AdsManager::AdType::GiftBox)
        onGiftboxActionAnalytics.Raise(RewardTypeName(), "taken", PlayerData::Instance()->GoldenGiftBox());
}

void GiftBox::OnGiftBoxPopupRewardGet() {
    StartRoutine(CollectBigReward(kBigRewardDelay));
}

Engine::Routine GiftBox::CollectBigReward(float delay) {
    co_await NextFrame{};
    const GiftBoxParametersData& parameters = *Parameters();
    Show();
    SetWavesVFXVisibility(false);
    LerpToPosition(parameters.GetPopupCollectPosition(), Base::FromEuler(parameters.GetWorldRotation()),
                   parameters.toBigRewardPositionLerpCurve);
    co_await Seconds(kGlideToCollect);
    StartCollect(kHideAfterBigReward);
    co_await Seconds(delay);

    // Read after the waits, so its value at the moment of payout is the one that counts.
    const int multiplier = Popup_GiftBox::doubleReward ? 2 : 1;
    switch (cachedBigRewardType) {
    case BigRewardType::Eggs: parameters.CollectEggsReward(multiplier); break;
    case BigRewardType::Diamonds: {
        // Diamonds are never doubled.
        const int diamonds = parameters.bigRewardDiamondsAmount;
        OverlayText::DisplayText(UIParameters::Instance()->diamondIcon,
                                 WithAmount(diamondsEarnedKeyID, std::to_string(diamonds)));
        PlayerData::Instance()->AddDiamonds(diamonds, kOrigin);
        PlayerData::Instance()->IncreaseDailyDiamondsGiftBoxesOpened();
        PlayerData::Instance()->SaveData();
        break;
    }
    case BigRewardType::Gold:
        // Based on the current world's gold: a reward of 500 becomes 1000 when doubled.
        CollectGoldAmount(parameters.GetBigGoldRewardAmount(WorldManager::Instance()->WorldGoldValue()) * multiplier);
        break;
    }
    if (TLEManager::LootActive())
        CollectTLECurrencyAmount(parameters.GetBigRewardTLECurrencyAmount() * multiplier);
    collectVFX->Play();
    CountOpening();
    onBigRewardCollected.Raise(*this);
}

void GiftBox::RefreshMaterial() {
    mesh->material = PlayerData::Instance()->GoldenGiftBox() ? goldenMaterial : defaultMaterial;
}

void GiftBox::OnGameLoaded() {
    RefreshMaterial();
    // Made once; a later load keeps the same rays.
    if (!godraysRenderer)
        godraysRenderer = Engine::Ref<Engine::RectTransform>(&godraysTemplate->Instantiate<Engine::RectTransform>(
            Engine::Ref<Engine::SceneObject>(&abovePopupLayer->Owner())));
    const PlayerData& player = *PlayerData::Instance();
    // While travelling in time no box comes, whatever the tutorial's state. Otherwise a later
    // state starts the timer, the box's own state spawns it at once, and an earlier one falls
    // through to a hidden wait. The comparison relies on the states being declared in the
    // tutorial's order.
    if (!player.IsTimeTravel()) {
        if (player.CurrentFTUEState() > FTUEState::CollectGiftBox)
            return StartSpawnTimer();
        if (player.CurrentFTUEState() == FTUEState::CollectGiftBox) {
            Spawn();
            if (WorldData::Instance()->IsWorldBoss()) {
                // In a boss's world the tutorial's box skips the flight in and starts at the
                // middle, where Update holds it.
                Vec3 position = Owner().LocalPosition();
                position.x = 0;
                Owner().SetLocalPosition(position);
            }
            return;
        }
    }
    SetStatus(Status::WaitForSpawn);
    Hide();
}

void GiftBox::OnFTUEStateChanged(FTUEState state) {
    // A box already in flight is left to finish, as its tap or its miss starts the timer anyway.
    if (state == FTUEState::Complete && status != Status::World)
        StartSpawnTimer();
    else if (state == FTUEState::CollectGiftBox)
        Spawn();
}

void GiftBox::OnTLEFTUEStateChanged(TLE_FTUEState state) {
    // In World or Popup the box is still in play and comes back to the timer by itself.
    if (state == TLE_FTUEState::COMPLETE && (status == Status::WaitForSpawn || status == Status::Collect))
        StartSpawnTimer();
}

void GiftBox::OnTimeTravelStarted() {
    // A timer left running would spawn a box in the middle of the journey.
    spawnRoutine.Stop();
    SetStatus(Status::WaitForSpawn);
    Hide();
}

void GiftBox::OnShowPages(int) {
    // The status stays World, which is how OnHidePages knows there is a flight to take up again.
    if (status == Status::World)
        Hide();
}

void GiftBox::OnHidePages(int) {
    // With a popup still open the box stays hidden, and OnPopupClosed shows it later.
    if (status == Status::World && !PopupManager::Instance()->AnyPopupVisible())
        Show();
}

void GiftBox::OnPopupOpening(Popup& popup) {
    // A burst plays on under a new popup, and the box's own popup must not freeze the box it
    // presents.
    if (status == Status::Collect || dynamic_cast<Popup_GiftBox*>(&popup))
        return;
    // A flying box halts where it is until the popup has gone.
    Freeze();
    if (status == Status::WaitForSpawn)
        Hide();
}

void GiftBox::OnPopupClosing(Popup& popup) {
    if (status != Status::Popup || dynamic_cast<Popup_GiftBox*>(&popup))
        return;
    // Another popup has closed over the box's own. Show is not used, since it would also restart
    // the trail and turn on the collider, which a box in its popup has off.
    view->SetActive(true);
    body->SetActive(true);
    localDotsVFX->Play();
}

void GiftBox::OnPopupClosed(Popup&) {
    // CantShow looks at all popups, so with two open the box waits for the last to go.
    if (status == Status::World && !CantShow())
        Show();
}

void GiftBox::OnTimeSkipStart() {
    Freeze();
}

void GiftBox::OnTimeSkipDone() {
    if (status == Status::World && !CantShow())
        Show();
}

void GiftBox::OnPlayerDataDeleted() {
    // No new timer starts here; a game load or a step of the tutorial brings the next box.
    SetStatus(Status::WaitForSpawn);
    Hide();
    spawnRoutine.Stop();
}

}  // namespace Game
