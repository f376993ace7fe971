/*
 * Ties the game's events to sounds and music tracks. OnEnable runs the four Hear methods, and
 * their listeners all go through On, which records the event so that OnDisable can unsubscribe
 * from it; a listener added directly to an event would be missed there. PlayOn serves events whose
 * values don't matter, while On takes a closure where a value decides what is heard. Sounds leave
 * through Play, which asks the player's switches, whereas the music cues call PlaySelectedMusic
 * without asking them.
 */
#include "Game/Audio/AudioManager_Orbix.h"

#include "Game/Audio/AnimatorEventHolder.h"
#include "Game/Audio/ButtonSFX.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/TimeSkip/TimeSkipAnimationSequencer.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/PlayerStat.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetEvents.h"
#include "Game/Pets/Reveal/Popup_EggChestOpening.h"
#include "Game/Pets/Reveal/Popup_Pet.h"
#include "Game/Pets/Reveal/UIPetFrameReward.h"
#include "Game/Popups/Calendar/UIDailyConnectionRewardPanel.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/Popup.h"
#include "Game/Popups/Runes/Popup_Rune.h"
#include "Game/Popups/Statistics/Popup_Statistics.h"
#include "Game/Popups/TierSkip/Popup_TierSkip.h"
#include "Game/Popups/TimeSkip/Popup_TimeSkipSummary.h"
#include "Game/PowerUps/PowerUp.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/PowerUps/Runes/RuneStat.h"
#include "Game/PowerUps/TempBoostsManager.h"
#include "Game/PowerUps/Visuals/Meteor.h"
#include "Game/Shop/PiggyBankParameters.h"
#include "Game/UI/Mail/Page_Online.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Statistics/UIAchievement.h"
#include "Game/UI/Statistics/UIDailyMission.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/Boss/BossShield.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/Collectibles/Egg.h"
#include "Game/World/GiftBox/GiftBox.h"
#include "Game/World/Scenery/BiomeNameDisplay.h"
#include "Game/World/TimeTravel/Greatstone.h"
#include "Game/World/Voxels/TerrainVoxel.h"
#include "Game/World/WorldManager.h"

namespace Game {
namespace {

constexpr int kMainMusic = 0;
constexpr int kTimeTravelMusic = 1;
// Indexed by the numeric value of PetRarity, so the order here has to follow that enum. A new
// rarity needs its own entry.
constexpr std::array kRevealSounds{Sound::RevealCommon, Sound::RevealRare, Sound::RevealEpic, Sound::RevealLegendary};

}  // namespace

void AudioManager_Orbix::HearInterface() {
    PlayOn(ButtonSFX::onButtonClicked, Sound::Click);
    PlayOn(Popup::onPopupOpening, Sound::Open);
    PlayOn(Popup::onPopupClosing, Sound::Close);
    PlayOn(PagesPanel::onShowPages, Sound::Open);
    PlayOn(PagesPanel::onHidePages, Sound::Close);
    // The animation's sound enum is separate from the manager's Sound. A new value in it stays
    // silent until it gets a branch here.
    On(AnimatorEventHolder::onSoundRequest, [this](AnimatorEventHolder::Sound sound) {
        if (sound == AnimatorEventHolder::Sound::GiftBoxBounce)
            Play(Sound::GiftBoxBounce);
    });
}

void AudioManager_Orbix::HearWorld() {
    // A critical hit is heard as two sounds, the block hit and the critical one on top.
    // IsCriticalHit is also true for UltraCrit, so both severities sound the same.
    On(WorldManager::onVoxelHit, [this](DestructibleVoxel&, const AttackHit& hit, Base::Vec3) {
        Play(Sound::BlockHit);
        if (hit.m_AttackDamage.IsCriticalHit())
            Play(Sound::CriticalHit);
    });
    // A gemstone block adds its sound to the normal break and doesn't replace it.
    On(TerrainVoxel::onTerrainVoxelDeath, [this](TerrainVoxel& block, AttackHit::Origin) {
        Play(Sound::BlockBreak);
        if (block.IsGemstoneBlock())
            Play(Sound::Gemstone);
    });
    PlayOn(TerrainVoxel::onTerrainVoxelRespawned, Sound::BlockRespawn);
    PlayOn(WorldManager::onGoldenTouchWorldFeedback, Sound::GoldenTouch);
    PlayOn(BiomeNameDisplay::onBiomeNameDisplay, Sound::BiomeName);

    PlayOn(BossShield::onHit, Sound::ShieldHit);
    PlayOn(Greatstone::onGreastoneHit, Sound::StoneTap);
    PlayOn(Greatstone::onGreastoneExplosion, Sound::StoneExplosion);
    PlayOn(BossShield::onShatter, Sound::ShieldShatter);
    PlayOn(BossShield::onRespawn, Sound::ShieldReturn);
    PlayOn(WorldCore::onWorldCoreExplosion, Sound::CoreExplosion);
    // All power-ups share one start sound; DragonKing gets the roar as well.
    On(PowerUpsManager::onPowerUpStart, [this](PowerUp& powerUp) {
        Play(Sound::PowerUp);
        if (powerUp.ID() == PowerUpID::DragonKing)
            Play(Sound::DragonRoar);
    });
    PlayOn(Meteor::onMeteorImpact, Sound::MeteorImpact);
    PlayOn(TempBoostsManager::onTempBoostDurationExtended, Sound::Boost);

    // The status changes often enough to need a filter: just the change to World is heard as the
    // arrival, and other values pass in silence.
    On(GiftBox::onStatusChanged, [this](GiftBox::Status status) {
        if (status == GiftBox::Status::World)
            Play(Sound::GiftBoxArrive);
    });
    PlayOn(GiftBox::onFTUERewardCollected, Sound::GiftBoxReward);
    PlayOn(GiftBox::onBaseRewardCollected, Sound::GiftBoxReward);
    PlayOn(GiftBox::onBigRewardCollected, Sound::GiftBoxReward);
    PlayOn(GiftBox::onShopOfferCollected, Sound::GiftBoxReward);

    PlayOn(PetEvents::onPetProjectileFired, Sound::PetShot);
    PlayOn(PetEvents::onPetAttackHit, Sound::PetHit);
    PlayOn(Egg::onEggShine, Sound::EggShine);
    // The event covers collectibles of other types too, and those make no sound here.
    On(CollectibleItem::onCollectibleCollected, [this](CollectibleItem& item) {
        if (item.CollectibleType() == CollectibleItem::CollectibleTypeEnum::Egg)
            Play(Sound::EggCollect);
    });
}

void AudioManager_Orbix::HearProgress() {
    // Builds a listener for the two upgrade events, whose values have the same shape apart from
    // the first, hence the const auto&. The inner closure copies the sound and the manager's
    // pointer because it outlives this method; a reference to the parameter would dangle. Upgrades
    // flagged as automatic stay silent.
    const auto unlessAutomatic = [this](Sound sound) {
        return [this, sound](const auto&, int, bool isAutomatic, const std::string&) {
            if (!isAutomatic)
                Play(sound);
        };
    };
    On(PlayerStat::onPlayerStatUpgraded, unlessAutomatic(Sound::Upgrade));
    On(RuneStat::onRuneUpgraded, unlessAutomatic(Sound::RuneUpgrade));
    PlayOn(Popup_Rune::onRunesBulkUpgrade, Sound::RuneUpgrade);
    PlayOn(RuneStat::onRuneUnlocked, Sound::RuneUnlock);
    PlayOn(PiggyBankParameters::onPiggyBankEggsCollected, Sound::Diamonds);
    On(UIDailyConnectionRewardPanel::onDailyConnectionRewardCollected,
       [this](UIDailyConnectionRewardPanel&, const MetaRewards& rewards) {
           // Asks for the sound once per matching reward: a list with two HardCurrency entries
           // calls Play twice.
           for (const MetaReward& reward : rewards) {
               if (reward.Is(MetaRewardType::HardCurrency))
                   Play(Sound::Diamonds);
           }
       });
    On(Page_Online::onMailGiftsCollected, [this](const Mail& mail) {
        using enum MetaRewardType;
        // Unlike the daily rewards above, a mail asks for one sound however many gifts match:
        // HardCurrency together with Keys01 still gives a single Diamonds. A mail with no such
        // gift, or with no gifts, is silent.
        if (std::ranges::any_of(mail.gifts, [](const MetaReward& gift) {
                return gift.Is(HardCurrency) || gift.Is(Keys01) || gift.Is(Keys02) || gift.Is(Keys03);
            }))
            Play(Sound::Diamonds);
    });
    PlayOn(WorldData::onTierSkipped, Sound::Warp);
    PlayOn(GameManager::onWarp, Sound::Warp);
    PlayOn(Popup_TierSkip::onTierSkipPopupFillStart, Sound::GaugeFilling);
    PlayOn(Popup_TierSkip::onTierSkipPopupFillEnd, Sound::GaugeFull);
    // Claiming a metagoal asks for both sounds at once. The closure names the event's value
    // although it doesn't use it; one without parameters would do as well.
    On(Popup_Metagoal::onMetagoalRewardClaimed, [this](const MetagoalRewardData&) {
        Play(Sound::Diamonds);
        Play(Sound::Milestone);
    });
    PlayOn(TimeSkipAnimationSequencer::onTimeJumpFadeInStart, Sound::TimeSkip);
    PlayOn(UI_TimeSkipSummaryCurrency::onCurrencyDisplay, Sound::SummaryRow);
    PlayOn(UI_TimeSkipSummaryPet::onPetDisplay, Sound::SummaryRow);

    // The rarity's number picks the entry, so value 2 plays RevealEpic. With four entries, at()
    // throws std::out_of_range for 4 or more instead of reading past the array.
    const auto playReveal = [this](PetRarity rarity) { Play(kRevealSounds.at(static_cast<size_t>(rarity))); };
    On(Popup_Pet::onRarityDisplay, playReveal);
    On(Popup_EggChestOpening::onRarityDisplay, playReveal);
    PlayOn(Popup_Pet::onEggGaugeFilled, Sound::GaugeFull);
    PlayOn(Popup_EggChestOpening::onEggGaugeFilled, Sound::GaugeFull);
    PlayOn(Popup_Pet::onPetLevelUpgraded, Sound::PetLevelUp);
    PlayOn(UIPetFrameReward::onUIPetFrameRewardLevelUp, Sound::PetLevelUp);
    PlayOn(UIPetFrameReward::onUIPetFrameRewardShow, Sound::EggReward);

    // One closure serves achievements and daily missions. Rewards that are neither eggs nor hard
    // currency make no sound, and the position that comes with the event is ignored.
    const auto playReward = [this](const MetaReward& reward, Base::Vec3) {
        if (reward.Is(MetaRewardType::Eggs))
            Play(Sound::EggReward);
        else if (reward.Is(MetaRewardType::HardCurrency))
            Play(Sound::Diamonds);
    };
    On(UIAchievement::onRewardCollected, playReward);
    On(UIDailyMission::onRewardCollected, playReward);
    PlayOn(Popup_Statistics::onDailyMissionsGlobalRewardCollected, Sound::Diamonds);
}

void AudioManager_Orbix::HearMusicCues() {
    // A biome without music of its own gets the main track, so that the previous biome's music
    // doesn't run on into it.
    On(WorldManager::onBiomeSet, [this](Biome& biome, bool) {
        if (biome.biomeMusic)
            PlaySelectedMusic(*biome.biomeMusic);
        else
            PlaySelectedMusic(kMainMusic);
    });
    // A loaded game that is in the middle of a time travel gets that track, since
    // onTimeTravelStarted belongs to the moment of starting. Otherwise the music is left as it is.
    On(GameManager::onGameLoaded, [this] {
        if (PlayerData::Instance()->IsTimeTravel())
            PlaySelectedMusic(kTimeTravelMusic);
    });
    On(GameManager::onTimeTravelStarted, [this] { PlaySelectedMusic(kTimeTravelMusic); });
    // Ends what onTimeTravelStarted began: the travel sound is played and the music goes back to
    // the main track.
    On(GameManager::onTimeTravel, [this] {
        Play(Sound::TimeTravel);
        PlaySelectedMusic(kMainMusic);
    });
    // Deleting the player's data may happen during a time travel, so the main track is put back
    // here too.
    On(PlayerData::onPlayerDataDeleted, [this] { PlaySelectedMusic(kMainMusic); });
}

}  // namespace Game
