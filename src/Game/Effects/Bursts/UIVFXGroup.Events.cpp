/*
 * Connects the game's events to the bursts that show their rewards. OnEnable subscribes to them
 * all, and each listener works out where the burst starts and how many particles it gets before
 * calling one of the Play methods. A place is either a Vec3 in the world or a Vec2 on the canvas;
 * SeenAt makes the second kind from something that a camera sees in the game world. The coin count
 * for a broken block is cached in tierCoinsCount, which is refreshed on load and whenever the tier
 * count changes.
 */
#include "Game/Effects/Bursts/UIVFXGroup.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipManager.h"
#include "Game/Data/Design/GemstonesParametersData.h"
#include "Game/Data/Design/GiftBoxParametersData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/WorldData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Offline/Popup_OfflineProgression.h"
#include "Game/Popups/Statistics/Popup_Statistics.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/Shop/Shop.h"
#include "Game/UI/Pages/BottomBarSlot.h"
#include "Game/UI/Pages/Page.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Shop/Page_Shop.h"
#include "Game/UI/Shop/Page_Shop_Caroussel.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Statistics/UIDailyMission.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/Voxels/ExtraVoxel.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/UI/SceneElements.h"

namespace Game {
namespace {

constexpr int kTiersPerCoin = 50;
constexpr int kGemsPerBlock = 4;

}  // namespace

void UIVFXGroup::OnEnable() {
    // Takes a member function where its parameters suit the event, and a lambda where arguments
    // have to be dropped, added or checked first. Every subscription goes through the one
    // subscriptions member, with this object as its owner.
    const auto listen = [this](auto& event, auto listener) { subscriptions.Add(event, this, listener); };
    listen(GameManager::onGameLoaded, &UIVFXGroup::RefreshTierCoinsCount);
    // The event carries a second argument that the handler has no use for.
    listen(TerrainVoxel::onTerrainVoxelDeath, [this](auto& voxel, auto) { OnTerrainVoxelDeath(voxel); });
    listen(WorldManager::onExtraVoxelDeath, [this](auto& voxel, auto) { PayCoinsFor(voxel); });
    listen(WorldManager::onWorldDestroyed, &UIVFXGroup::OnWorldDestroyed);
    listen(WorldCore::onWorldCoreExplosion, [this](auto& core, int, auto&) { OnWorldCoreExplosion(core); });
    listen(Page::onPageInitialized, &UIVFXGroup::OnPageInitialized);
    // OnPageHide gives the event currency bursts their usual icon as target again, after a
    // purchase in the shop may have sent them elsewhere.
    listen(PagesPanel::onHidePages, &UIVFXGroup::OnPageHide);
    listen(WorldData::onTierCountChanged, &UIVFXGroup::RefreshTierCoinsCount);
    listen(MetaReward::onMetaRewardDimaondCollected, &UIVFXGroup::OnDiamondsBought);
    listen(PlayerData::onTimeLimitedStarterPackPurchasedSet, &UIVFXGroup::OnTimeLimitedStarterPackPurchasedSet);
    // The popup supplies the target and the sprite for each burst, as the egg pool is built
    // without a target.
    listen(Popup_EggChestOpening::onChestEggBurst, [this](Base::Vec3 from, int amount, auto target, auto sprite) {
        PlayEggBurst(from, amount, target, sprite, false);
    });
    listen(Popup_EggChestOpening::onCancelBurst, &UIVFXGroup::CancelEggBurst);
    listen(PiggyBankParameters::onPiggyBankEggsCollected, &UIVFXGroup::OnDiamondsBought);
    // What a time skip brought flies from the middle of the screen once its summary has closed.
    listen(TimeSkipManager::onTimeSkipGoldBurst, [this] { PlayBigCoinsBurst(rootRectTransform->Size() / 2.0f); });
    // The tier count is read when the event arrives and not when this listener is added, so the
    // number of shards follows the player's progress.
    listen(TimeSkipManager::onTimeSkipShardBurst,
           [this] { PlayShardsBurst(rootRectTransform->Size() / 2.0f, WorldData::Instance()->TierCount()); });
    listen(TimeSkipManager::onTimeSkipTLEBurst,
           [this](int amount, bool) { PlayTleCurrencyBurst(rootRectTransform->Size() / 2.0f, amount); });
    listen(Shop::onAnyDiamondsOfferPurchased, &UIVFXGroup::OnDiamondsBought);
    // Event currency from the shop flies to the counter that the shop names, while that counter is on screen.
    listen(Shop::onTLECurrencyReceived, [this](int amount, bool) {
        // Null when no counter has been named, so that is tested before its owner is asked whether
        // it is active. In either case the last argument becomes true and the currency spreads out
        // without flying to a target.
        const auto target = Hollowpine::SceneElements::ParticlesTarget();
        PlayTleCurrencyBoughtFromShopBurst(Position(), amount, !target || !target->Owner().IsActiveInHierarchy());
    });
    listen(UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected,
           [this](auto&, const MetaRewards& rewards) { OnCalendarDayCollected(rewards); });
    // A record-book row's diamonds fly from the row itself, beside the big burst that every diamond reward makes.
    listen(UIAchievement::onRewardCollected, [this](const MetaReward& reward, Base::Vec3 from) {
        if (reward.Is(MetaRewardType::HardCurrency))
            PlayDiamondsBurst(from, reward.RewardAmount());
    });
    // Diamonds are shown at any time, but event currency only while the event's loot is active.
    listen(UIDailyMission::onRewardCollected, [this](const MetaReward& reward, Base::Vec3 from) {
        if (reward.Is(MetaRewardType::HardCurrency))
            PlayDiamondsBurst(from, reward.RewardAmount());
        else if (reward.Is(MetaRewardType::TLECurrency) && TLEManager::LootActive())
            PlayTleCurrencyBurst(from, reward.RewardAmount());
    });
    listen(Popup_Statistics::onDailyMissionsGlobalRewardCollected,
           [this](Base::Vec3 from) { PlayBigDiamondsBurst(from); });
    listen(Popup_Statistics::onDailyMissionsGlobalTleRewardCollected,
           [this](Base::Vec3 from, int amount) { PlayTleCurrencyBurst(from, amount); });
    // A multiplier of 1 leaves the earnings as they were, so there is nothing extra to show.
    listen(Popup_OfflineProgression::onOfflineProgressionEarningsMultiplied, [this](int multiplier) {
        if (multiplier >= 2)
            PlayBigCoinsBurst(Position());
    });
    listen(Page_Shop::onAnyGoldOfferPurchased, [this] { PlayBigCoinsBurst(Position()); });
    listen(Page_Shop::onFreeDiamondsOfferPurchased, &UIVFXGroup::OnDiamondsBought);
    // The event passes scene components, while the burst wants a world position to start from and
    // a scene object to fly to, so both are taken from their owners.
    listen(Page_Shop::onAnyEggsOfferPurchased, [this](auto& from, int amount, auto& target, auto sprite) {
        PlayChestPointBurst(from.Owner().Position(), amount, &target.Owner(), sprite, false);
    });
    listen(Page_Shop_Caroussel::onBoosterPackPurchased, [this](int) { PlayBigDiamondsBurst(Position()); });
    listen(GiftBox::onFTUERewardCollected, [this](const GiftBox& box) {
        PlayDiamondsBurst(SeenAt(box), GiftBox::Parameters()->bigRewardDiamondsAmount);
    });
    listen(GiftBox::onBaseRewardCollected, [this](const GiftBox& box) { PlayBigCoinsBurst(SeenAt(box)); });
    listen(GiftBox::onBigRewardCollected, &UIVFXGroup::OnGiftBoxBigRewardCollected);
    listen(GiftBox::onTleRewardCollected,
           [this](const GiftBox& box, int amount) { PlayTleCurrencyBurst(SeenAt(box), amount); });
}

void UIVFXGroup::RefreshTierCoinsCount() {
    // Whole-number division, plus one so that the first tiers pay a coin too: tiers 0 to 49 give
    // 1, tier 50 gives 2 and tier 120 gives 3.
    tierCoinsCount = WorldData::Instance()->TierCount() / kTiersPerCoin + 1;
}

void UIVFXGroup::OnTerrainVoxelDeath(const TerrainVoxel& voxel) {
    // By its type: a block's index is a place in the design data, which lists the rarest first.
    if (const GemstoneParameter* gemstone = voxel.GetGemstoneParameter())
        PlayGemstoneBurst(gemstone->gemstoneType, SeenAt(voxel.Center()), kGemsPerBlock);
    else
        PayCoinsFor(voxel);
}

void UIVFXGroup::PayCoinsFor(const BaseVoxel& voxel) {
    // On the gold biome the burst sends every particle it has cached, whatever the tier.
    PlayCoinsBurst(SeenAt(voxel.Center()), GameManager::Instance()->IsOnGoldBiome() ? kAll : tierCoinsCount);
}

void UIVFXGroup::OnWorldDestroyed(int /*worldCount*/, int tierCount, bool /*isBoss*/, int /*seconds*/) {
    // Worlds of other biomes end without this burst. Half the root's size is the middle of the
    // screen, in the same corner-based coordinates that SeenAt returns.
    if (GameManager::Instance()->IsOnShardsBiome())
        PlayShardsBurst(rootRectTransform->Size() / 2.0f, tierCount);
}

void UIVFXGroup::OnWorldCoreExplosion(const WorldCore& core) {
    PlayShardsBurst(SeenAt(core.Position()), WorldData::Instance()->TierCount());
}

void UIVFXGroup::OnPageInitialized(const Page& page) {
    // The shards burst is built without a target, because the icon it flies to belongs to this
    // page's slot in the bottom bar. Until the page is initialized, shards spread out and stay
    // untargeted. The pool must already hold its one instance here, since front() needs an
    // element.
    if (page.PageIndex() == PagesPanel::kTimeTravelPage)
        shardsBurst.instances.front()->SetTarget(&page.GetBottomBarSlot()->GetIconRectTransform()->Owner());
}

void UIVFXGroup::OnCalendarDayCollected(const MetaRewards& rewards) {
    const bool eventLoot = TLEManager::LootActive();
    // One day can hold several rewards, and each is shown by itself. The big diamonds pool has a
    // single instance, so a second diamond reward in the same day starts that burst over and does
    // not add another.
    for (const MetaReward& reward : rewards) {
        if (reward.Is(MetaRewardType::HardCurrency))
            PlayBigDiamondsBurst(Position());
        else if (reward.Is(MetaRewardType::TLECurrency) && eventLoot)
            PlayTleCurrencyBurst(Position(), reward.RewardAmount());
    }
}

// A big reward of eggs is shown by its own popup.
void UIVFXGroup::OnGiftBoxBigRewardCollected(const GiftBox& box) {
    // The kind of reward comes from a static of GiftBox and not from the box passed in, so it must
    // still describe this box when the event is raised. The box only gives the place.
    switch (GiftBox::CachedBigRewardType()) {
    case GiftBox::BigRewardType::Gold: PlayBigCoinsBurst(SeenAt(box)); break;
    case GiftBox::BigRewardType::Diamonds:
        PlayDiamondsBurst(SeenAt(box), GiftBox::Parameters()->bigRewardDiamondsAmount);
        break;
    case GiftBox::BigRewardType::Eggs: break;
    }
}

// The event reports the flag's new value, so clearing the flag must not play a burst.
void UIVFXGroup::OnTimeLimitedStarterPackPurchasedSet(bool isBought) {
    if (isBought)
        OnDiamondsBought();
}

// Through the screen and not the viewport: in a wide window the canvas is only a column of it.
Base::Vec2 UIVFXGroup::SeenAt(Base::Vec3 worldPoint) const {
    const Base::Vec2 pixel = Engine::Camera::Main()->WorldToScreenPoint(worldPoint);
    // Moves the origin from the root's pivot to the corner at its rect's minimum. In a root of
    // 1080 by 1920 with a centred pivot, the minimum is (-540, -960), so a point in the middle has
    // the local position (0, 0) and comes out as (540, 960), the same as half the root's size.
    return rootRectTransform->ToLocal(pixel) - rootRectTransform->GetRect().min;
}

Base::Vec2 UIVFXGroup::SeenAt(const GiftBox& box) const {
    // A box may be drawn by a camera of its own, and its pixel is right only when worked out with
    // that camera. The main one serves when the box has none.
    const Engine::Ref<Engine::Camera> camera = box.ViewCamera() ? box.ViewCamera() : Engine::Camera::Main();
    const Base::Vec2 pixel = camera->WorldToScreenPoint(box.Owner().Position());
    return rootRectTransform->ToLocal(pixel) - rootRectTransform->GetRect().min;
}

}  // namespace Game
