#pragma once

#include "Base/BigInteger.h"
#include "Base/Curve.h"
#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Data/Player/FTUEState.h"
#include "Game/Events/TLE_FTUEevents.h"
#include "Game/Online/Adverts/AdsManager.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class SphereCollider;
class Template;
}  // namespace Engine

namespace Game {

class Popup;
struct TimeSkipInfo;

// The gift box that drifts across the world now and then. A tap pays a little gold, or opens the big offer of
// Popup_GiftBox; in the tutorial one box waits in the middle and gives diamonds. There is one box in a game, and its
// status is shared.
class GiftBox : public Engine::Behaviour {
public:
    enum class Status { WaitForSpawn, World, Popup, Collect };
    using BigRewardType = GiftBoxParameters::BigRewardType;

    static inline Base::Event<Status> onStatusChanged;
    static inline Base::Event<GiftBox&> onFTUERewardCollected;
    static inline Base::Event<GiftBox&> onBaseRewardCollected;
    static inline Base::Event<GiftBox&> onBigRewardCollected;
    static inline Base::Event<GiftBox&, int> onTleRewardCollected;  // just before the event currency is added
    static inline Base::Event<GiftBox&> onShopOfferCollected;       // the box delivered a shop offer
    // content, action, whether the player owns golden gift boxes
    static inline Base::Event<std::string, std::string, bool> onGiftboxActionAnalytics;

    static Status CurrentStatus() { return status; }
    static BigRewardType CachedBigRewardType() { return cachedBigRewardType; }
    static void CacheNewBigRewardType();
    static void SetCachedBigRewardType(BigRewardType type) { cachedBigRewardType = type; }
    static Engine::Ref<GiftBoxParametersData> Parameters();

    // The camera that draws the box, which is not the world's.
    const Engine::Ref<Engine::Camera>& ViewCamera() const { return UICamera; }

    void SetStatus(Status value);
    void StartSpawnTimer();
    void Spawn();
    void Show();
    void Hide();
    void HideDelayed(float seconds);
    // The tap; also the tutorial's stand-in button.
    void BoxTouched();
    void LerpToPosition(Base::Vec3 position, Base::Quat rotation, const Base::Curve& curve);
    void EndLerpToPosition();

    void CollectBaseReward();
    void CollectGoldAmount(const Base::BigInteger& amount);
    void CollectTLECurrencyAmount(int amount);
    // Gold, diamonds, a booster pack or a permanent offer bought in the shop come out of the box.
    void PlayShopOfferPurchasedAnim();

private:
    static inline Status status = Status::WaitForSpawn;
    static inline BigRewardType cachedBigRewardType = BigRewardType::Gold;

    // The status outlives the scene: a box that was flying when the game restarted must not fly over the new boot.
    void OnCreate() override { status = Status::WaitForSpawn; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // The box halts in the tutorial, and is not shown over pages, popups and time skips.
    bool Ftue() const;
    bool CantShow() const;
    void SetWavesVFXVisibility(bool visible);
    void Freeze();
    void StartCollect(float hideDelay);
    // A purchase is made on a page or in a popup, which the world's camera draws under: its delivery is shown on
    // deliveryStage, over them, and the box returns to the world when it hides.
    void MoveView(bool toDeliveryStage);
    void RefreshMaterial();
    void PlaceGodrays();
    void PlaceFTUEPointer();

    void OnGameLoaded();
    void OnPlayerDataDeleted();
    void OnGoldenGiftBoxSet(bool /*golden*/) { RefreshMaterial(); }
    void OnDeclineButtonClicked();
    void OnUIAdButtonClicked(AdsManager::AdType type);
    void OnShowPages(int page);
    void OnHidePages(int page);
    void OnPopupOpening(Popup& popup);
    void OnPopupClosing(Popup& popup);
    void OnPopupClosed(Popup& popup);
    void OnGiftBoxPopupRewardGet();
    void OnTimeTravelStarted();
    void OnTimeTravel() { StartSpawnTimer(); }
    void OnFTUEStateChanged(FTUEState state);
    void OnTLEFTUEStateChanged(TLE_FTUEState state);
    void OnTimeSkipStart();
    void OnTimeSkipDone();

    Engine::Routine SpawnAfterDelay();
    Engine::Routine HideAfter(float seconds);
    Engine::Routine Glide(Base::Curve curve);
    Engine::Routine CollectBigReward(float delay);
    Engine::Routine Pop(float from, float to, float seconds);
    std::string RewardTypeName() const;

    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::SphereCollider> sphereCollider;
    Engine::Ref<Engine::SceneObject> view;
    Engine::Ref<Engine::SceneObject> body;
    Engine::Ref<Engine::MeshRenderer> mesh;
    Engine::Ref<Engine::Material> defaultMaterial;
    Engine::Ref<Engine::Material> goldenMaterial;
    Engine::Ref<Engine::ParticleSystem> wavesVFX;
    Engine::Ref<Engine::ParticleSystem> localDotsVFX;
    Engine::Ref<Engine::ParticleSystem> worldSparklesVFX;  // left behind in the world as the box flies
    Engine::Ref<Engine::ParticleSystem> collectVFX;
    Engine::Ref<Engine::SceneObject> deliveryStage;  // under a Stage; one world unit of the box is its scale
    // The rays are made on the interface's layer above the popups when the game has loaded, since the box's camera
    // draws under every popup and the rays must shine over the box's own.
    Engine::Ref<Engine::Template> godraysTemplate;
    Engine::Ref<Engine::RectTransform> abovePopupLayer;
    Engine::Ref<Engine::RectTransform> godraysRenderer;
    // The tutorial's arrow, which points at the box in its step, from the side toward the screen's middle. It lies on
    // the interface under the pages; a forced step covers the box, and its stand-in button has an arrow of its own.
    Engine::Ref<Engine::RectTransform> ftuePointer;
    int layerMask = -1;
    std::string goldEarnedKeyID = "giftbox_gold_earned";
    std::string diamondsEarnedKeyID = "giftbox_diamonds_earned";

    Engine::RoutineHandle spawnRoutine;
    Engine::RoutineHandle lerpRoutine;
    Engine::RoutineHandle hideRoutine;
    Engine::RoutineHandle popRoutine;
    Base::Vec3 targetPosition{0};
    Base::Quat targetRotation{1, 0, 0, 0};

    // For scripts, which cannot read a static.
    Status CurrentStatusValue() const { return status; }
    bool Flying() const;

    DESCRIBE(GiftBox, Engine::Behaviour, UICamera, sphereCollider, view, body, mesh, defaultMaterial, goldenMaterial,
             wavesVFX, localDotsVFX, worldSparklesVFX, collectVFX, deliveryStage, godraysTemplate, abovePopupLayer,
             ftuePointer, layerMask, goldEarnedKeyID, diamondsEarnedKeyID, BoxTouched, CurrentStatusValue, Flying)
};

}  // namespace Game
