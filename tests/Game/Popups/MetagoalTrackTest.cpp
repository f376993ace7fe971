#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/GameTest.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Effects/UISquareGlowDrawer.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Game/Meta/Metagoals/MetagoalRewardData.h"
#include "Game/Meta/Metagoals/MetagoalRewardDataContainer.h"
#include "Game/Meta/Metagoals/MetagoalRewardSprites.h"
#include "Game/Meta/Metagoals/UIMetagoalFocusedReward.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanel.h"
#include "Game/Meta/Metagoals/UIMetagoalRewardPanelReward.h"
#include "Game/Meta/Metagoals/UIMetagoalSeparator.h"
#include "Game/Meta/Metagoals/UI_UnlockFeaturePanel.h"
#include "Game/Meta/Rewards/MetaReward.h"
#include "Game/Popups/Metagoals/Popup_Metagoal.h"
#include "Game/Popups/PopupManager.h"
#include "Game/PowerUps/Runes/RunesList.h"
#include "Game/UI/Widgets/InfoButton.h"
#include "Game/UI/Widgets/InfoPanel.h"

namespace Game {
namespace {

class MetagoalTrackTest : public GameTest {
protected:
    MetagoalTrackTest() { SkipTutorial(); }

    Popup_Metagoal& Open() {
        auto& popup = PopupManager::Instance()->OpenPopup<Popup_Metagoal>();
        RunSeconds(1.5);
        return popup;
    }

    static const UIMetagoalRewardPanel& Row(int tier) {
        for (const auto& row : Engine::Scene::FindAll<UIMetagoalRewardPanel>())
            if (row->MetagoalReward().tier == tier)
                return *row;
        throw std::runtime_error("no row of tier " + std::to_string(tier));
    }
    static float Middle(int tier) { return Row(tier).GetRectTransform().WorldRect().Center().y; }

    // The glows that a milestone's row plays, by their templates' names: second keys', then third keys'.
    static std::vector<std::string> GlowsFor(const MetagoalRewardData& metagoal) {
        std::vector<std::string> names;
        if (metagoal.HasRewardType(MetaRewardType::Keys02))
            names.emplace_back("MilestoneKeys02Glow");
        if (metagoal.HasRewardType(MetaRewardType::Keys03))
            names.emplace_back("MilestoneKeys03Glow");
        return names;
    }
    // What stands, in order, between the row's frame glow and its edge, which is where the glows are drawn.
    static std::vector<std::string> GlowsOf(const UIMetagoalRewardPanel& row) {
        std::vector<std::string> names;
        bool behind = false;
        for (const Engine::SceneObject* child : row.Owner().Children()) {
            if (child->Name() == "frame_Edge")
                return names;
            if (behind)
                names.push_back(child->Name());
            behind |= child->Name() == "frame_Glow";
        }
        throw std::runtime_error("the row has no edge");
    }
    // The frames among a feature tile's children, in order, by their templates' names.
    static std::vector<std::string> FramesOf(const UI_UnlockFeaturePanel& tile) {
        std::vector<std::string> names;
        for (const Engine::SceneObject* child : tile.Owner().Children())
            if (child->Name().starts_with("MilestoneFeatureFrame"))
                names.push_back(child->Name());
        return names;
    }
    static std::string FrameOf(UI_UnlockFeaturePanel::Feature feature) {
        using enum UI_UnlockFeaturePanel::Feature;
        switch (feature) {
        case PowerUp: return "MilestoneFeatureFramePowerUp";
        case Biome: return "MilestoneFeatureFrameBiome";
        case RunePowerUp: return "MilestoneFeatureFrameRunePowerUp";
        case DailyDeal: return "MilestoneFeatureFrameDailyDeal";
        }
        throw std::logic_error("no such feature");
    }
    static std::vector<float> Heights(UISquareGlowDrawer& glow) {
        std::vector<float> ys;
        for (const auto& square : glow.Owner().GetAllInChildren<Engine::RectTransform>())
            ys.push_back(square->AnchoredPosition().y);
        return ys;
    }
};

// Rows differ in height (the claimable one is taller), so the gauge goes by where the rows stand, not by their count.
TEST_F(MetagoalTrackTest, TheGaugeStandsBetweenTheMiddlesOfTheRowsThatFrameTheTier) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    Popup_Metagoal& popup = Open();
    ASSERT_TRUE(popup.AnyMetagoalRewardClaimable());

    const Engine::RectTransform& row = Row(11).GetRectTransform();
    const Base::Rect well = row.Owner().Parent()->Get<Engine::RectTransform>()->WorldRect();
    const float halfway = (Middle(11) + Middle(13)) / 2;
    EXPECT_NEAR(popup.GaugeFill(), (halfway - well.min.y) / well.size.y, 1e-3);
}

// Below the first milestone, nothing claimed, it rises from the bottom of the well to the first row's middle.
TEST_F(MetagoalTrackTest, BelowTheFirstMilestoneTheGaugeRisesTowardsItsRow) {
    Statistics().SetHighestTierReached(1);
    Popup_Metagoal& popup = Open();
    const Engine::RectTransform& row = Row(3).GetRectTransform();
    const Base::Rect well = row.Owner().Parent()->Get<Engine::RectTransform>()->WorldRect();
    EXPECT_NEAR(popup.GaugeFill(), (Middle(3) - well.min.y) / 3 / well.size.y, 1e-3);
}

TEST_F(MetagoalTrackTest, TheNextMilestoneIsPointedAtWhileItsRowIsOutOfView) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    Popup_Metagoal& popup = Open();
    auto& next = *Engine::Scene::FindFirst<UIMetagoalFocusedReward>();
    EXPECT_EQ(next.TierCount(), 13);
    EXPECT_FALSE(next.IsShown());

    popup.FocusOnTier(200);
    RunSeconds(1.5);
    EXPECT_TRUE(next.IsShown());
    int asked = -1;
    next.OnClicked.Add(&listener, [&asked](int tier) { asked = tier; });
    next.OnClicked.Raise(next.TierCount());
    EXPECT_EQ(asked, 13);
    RunSeconds(1.5);
    EXPECT_FALSE(next.IsShown());
}

// The track opens on the player's next milestone and stays on it, through the tutorial's show too: it neither starts
// at the far end of the track nor travels there.
TEST_F(MetagoalTrackTest, TheTrackOpensOnThePlayersNextMilestone) {
    Statistics().SetHighestTierReached(10);
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        auto& popup = PopupManager::Instance()->OpenPopup<Popup_Metagoal>();
        if (tutorial)
            popup.FTUEShow();
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames(1);
            const Base::Rect view = popup.TrackContent().Owner().Parent()->Get<Engine::RectTransform>()->WorldRect();
            const float middle = Middle(11);
            ASSERT_GT(middle, view.min.y) << "frame " << frame;
            ASSERT_LT(middle, view.Max().y) << "frame " << frame;
        }
        PopupManager::Instance()->ClosePopup<Popup_Metagoal>();
        RunSeconds(1);
    }
}

// Once a higher tier moves the marker on to a later milestone, the row it stood for before no longer moves it.
TEST_F(MetagoalTrackTest, TheMarkerFollowsOnlyTheRowOfTheMilestoneItShows) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    Popup_Metagoal& popup = Open();
    auto& next = *Engine::Scene::FindFirst<UIMetagoalFocusedReward>();
    ASSERT_EQ(next.TierCount(), 13);
    Statistics().SetHighestTierReached(14);
    RunFrames(2);
    ASSERT_EQ(next.TierCount(), 20);

    bool found = false;
    for (const int tier : {22, 25, 27, 30, 33}) {
        popup.FocusOnTier(tier);
        RunSeconds(1.5);
        if (Row(13).CullGraphic().IsCulled() && !Row(20).CullGraphic().IsCulled()) {
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found) << "no view with the old row out and the new one in";
    EXPECT_FALSE(next.IsShown());
}

TEST_F(MetagoalTrackTest, OnlyAClaimIsReportedAndOnlyOnceTheTrackHasHidden) {
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);
    std::vector<int> claimed;
    Popup_Metagoal::onMetagoalRewardClaimed.Add(&listener,
                                                [&claimed](const MetagoalRewardData& m) { claimed.push_back(m.tier); });

    Open().HidePopup();
    RunSeconds(1);
    EXPECT_TRUE(claimed.empty());

    Open();
    const_cast<UIMetagoalRewardPanel&>(Row(11)).ClaimReward();
    EXPECT_TRUE(claimed.empty());
    RunSeconds(1);
    EXPECT_EQ(claimed, std::vector<int>{11});
    Popup_Metagoal::onMetagoalRewardClaimed.RemoveAll(&listener);
}

// The backdrop's lines stand at their tier's share of the highest milestone tier; the top one has no line. Each writes
// its tier, which the look leaves unshown.
TEST_F(MetagoalTrackTest, SeparatorsStandAtTheirShareOfTheTrack) {
    Open();
    std::map<std::string, std::pair<float, bool>> seen;
    for (const auto& separator : Engine::Scene::FindAll<UIMetagoalSeparator>()) {
        Engine::SceneObject& object = separator->Owner();
        seen[object.GetInChildren<Engine::Label>(true)->PlainText()] = {
            object.Get<Engine::RectTransform>()->AnchorMin().y, object.GetInChildren<Engine::Image>()->IsEnabled()};
    }
    ASSERT_EQ(seen.count("500"), 1U);
    EXPECT_FLOAT_EQ(seen["500"].first, 0.5f);
    EXPECT_TRUE(seen["500"].second);
    ASSERT_EQ(seen.count("1 000"), 1U);
    EXPECT_FLOAT_EQ(seen["1 000"].first, 1);
    EXPECT_FALSE(seen["1 000"].second);
}

// The track that waits built ahead is given its data at the opening, like one built then, also when it is opened before
// all its rows are built, and a show while it is up builds it anew; no row is left over from any.
TEST_F(MetagoalTrackTest, ATrackBuiltAheadShowsWhatOneBuiltAtTheOpeningShows) {
    PopupManager& manager = *PopupManager::Instance();
    for (int frame = 0; frame < 120 && !manager.IsPrepared(typeid(Popup_Metagoal)); ++frame)
        RunFrames();
    ASSERT_TRUE(manager.IsPrepared(typeid(Popup_Metagoal)));
    Statistics().SetHighestTierReached(12);
    Player().SafeSetHighestMetagoalRewardTierClaimed(5);

    // Each row by its tier: its cells, the "new" ribbons shown (pets of milestones not claimed yet), the cells that
    // take taps, and the info buttons and glows of keys shown.
    const auto look = [&](Popup_Metagoal& popup) {
        std::vector<std::tuple<int, size_t, int, int, size_t, size_t>> rows;
        for (const auto& row : Engine::Scene::FindAll<UIMetagoalRewardPanel>()) {
            const auto cells = row->Owner().GetAllInChildren<UIMetagoalRewardPanelReward>();
            int ribbons = 0, tappable = 0;
            for (const auto& cell : cells) {
                ribbons += cell->Owner().Find("new")->IsActive();
                tappable += cell->Owner().Find("icon")->Get<Engine::Button>()->IsInteractable();
            }
            rows.emplace_back(row->MetagoalReward().tier, cells.size(), ribbons, tappable,
                              row->Owner().GetAllInChildren<InfoButton>().size(),
                              row->Owner().GetAllInChildren<UISquareGlowDrawer>().size());
        }
        std::ranges::sort(rows);
        EXPECT_EQ(static_cast<int>(rows.size()), popup.RowCount());
        EXPECT_EQ(Engine::Scene::Count<UIMetagoalSeparator>(), 4U);
        return std::tuple(rows, popup.GaugeFill(), popup.AnyMetagoalRewardClaimable());
    };
    Popup_Metagoal& ahead = Open();
    const auto builtAhead = look(ahead);
    EXPECT_EQ(std::get<0>(builtAhead).size(),
              DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas.size());
    EXPECT_TRUE(std::get<2>(builtAhead));
    // The claims made after the track was built ahead show on it: a claimed pet has lost its ribbon, and the cells
    // given their pictures while the track waited switched off take taps; what was made there for the cells that
    // explain themselves and the rows that pay keys is shown.
    int ribbons = 0, unclaimedPets = 0, tappable = 0;
    size_t explaining = 0, glowing = 0;
    for (const auto& [tier, cells, rowRibbons, rowTappable, infoButtons, glows] : std::get<0>(builtAhead)) {
        ribbons += rowRibbons;
        tappable += rowTappable;
        explaining += infoButtons;
        glowing += glows;
    }
    for (const MetagoalRewardData& metagoal : DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas)
        if (!Player().IsMetagoalRewardClaimed(metagoal))
            for (const MetaReward& reward : metagoal.rewards)
                unclaimedPets += reward.Is(MetaRewardType::UnlockPet);
    EXPECT_GT(ribbons, 0);
    EXPECT_EQ(ribbons, unclaimedPets);
    EXPECT_GT(tappable, ribbons);
    EXPECT_GT(explaining, 0U);
    EXPECT_GT(glowing, 0U);
    ahead.ShowPopup(true);
    RunSeconds(1.5);
    EXPECT_EQ(look(ahead), builtAhead);

    // The next is built ahead a few rows a frame; opened midway, it has the rest built first.
    const Engine::Ref<Popup_Metagoal> shown = &ahead;
    ahead.HidePopup();
    const auto onShelf = [&] { return manager.Owner().GetAllInChildren<Popup_Metagoal>(true).size(); };
    for (int frame = 0; frame < 120 && (shown || onShelf() == 0); ++frame)
        RunFrames();
    ASSERT_EQ(onShelf(), 1U);
    ASSERT_FALSE(manager.IsPrepared(typeid(Popup_Metagoal)));
    Popup_Metagoal& midway = Open();
    EXPECT_EQ(look(midway), builtAhead);

    manager.PrepareAhead({});
    midway.HidePopup();
    RunSeconds(1);
    ASSERT_FALSE(manager.IsPrepared(typeid(Popup_Metagoal)));
    EXPECT_EQ(look(Open()), builtAhead);
}

// Rows that pay second or third keys glow, with the glow under the track, while the popup is up, and stop on its hide.
// The other rows have no glow at all, not even one switched off: a glow in every row was half the objects of the track.
TEST_F(MetagoalTrackTest, OnlyKeyRowsHaveAGlowAndItPlaysWhileTheTrackIsUp) {
    PopupManager& manager = *PopupManager::Instance();
    for (int frame = 0; frame < 120 && !manager.IsPrepared(typeid(Popup_Metagoal)); ++frame)
        RunFrames();
    ASSERT_TRUE(manager.IsPrepared(typeid(Popup_Metagoal)));
    size_t keyGlows = 0;
    for (const MetagoalRewardData& metagoal : DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas)
        keyGlows += GlowsFor(metagoal).size();
    ASSERT_GT(keyGlows, 0U);
    const auto playing = [] {
        return std::ranges::count_if(Engine::Scene::FindAll<UISquareGlowDrawer>(),
                                     [](const auto& glow) { return glow->isActive; });
    };

    Popup_Metagoal& popup = Open();
    EXPECT_EQ(playing(), keyGlows + 1);
    EXPECT_EQ(std::ranges::count_if(Engine::Scene::FindAll<UISquareGlowDrawer>(),
                                    [&popup](const auto& glow) { return glow->Owner().IsWithin(popup.Owner()); }),
              keyGlows + 1);
    std::vector<std::pair<Engine::Ref<UISquareGlowDrawer>, std::vector<float>>> keyRowGlows;
    for (const auto& row : Engine::Scene::FindAll<UIMetagoalRewardPanel>()) {
        SCOPED_TRACE(row->MetagoalReward().tier);
        EXPECT_EQ(GlowsOf(*row), GlowsFor(row->MetagoalReward()));
        for (const auto& glow : row->Owner().GetAllInChildren<UISquareGlowDrawer>(true)) {
            EXPECT_TRUE(glow->Owner().IsActiveInHierarchy());
            keyRowGlows.emplace_back(glow, Heights(*glow));
        }
    }
    ASSERT_EQ(keyRowGlows.size(), keyGlows);
    RunFrames(10);
    for (const auto& [glow, before] : keyRowGlows)
        EXPECT_NE(Heights(*glow), before) << glow->Owner().Path() << ": its squares rise";
    popup.HidePopup();
    EXPECT_EQ(playing(), 0);
}

// A row built again for another milestone has, and plays with the track, the glows of what that one pays and no other:
// one made late stands where the rows that are built with it have it, and must rise once it is played.
TEST_F(MetagoalTrackTest, ARowBuiltAgainGlowsForWhatItsNewMilestonePays) {
    const auto milestone = [](int tier) -> const MetagoalRewardData& {
        for (const MetagoalRewardData& metagoal : DesignData().GetMetagoalRewardDataContainer()->metagoalRewardDatas)
            if (metagoal.tier == tier)
                return metagoal;
        throw std::runtime_error("no milestone of tier " + std::to_string(tier));
    };
    // No milestone pays both kinds; one that did would have the two glows, second keys' under third keys'.
    const MetagoalRewardData both = [] {
        MetagoalRewardData metagoal;
        metagoal.tier = 999;
        metagoal.rewards = {MetaReward(MetaRewardType::Keys03, 1)};
        metagoal.secondaryRewards = {MetaReward(MetaRewardType::HardCurrency, 5),
                                     MetaReward(MetaRewardType::Keys02, 2)};
        return metagoal;
    }();
    Popup_Metagoal& popup = Open();
    auto& row = const_cast<UIMetagoalRewardPanel&>(Row(3));
    ASSERT_TRUE(GlowsOf(row).empty());

    // Tier 3 pays diamonds, 58 and 95 second keys, 245 third keys.
    for (const MetagoalRewardData* metagoal :
         {&milestone(58), &milestone(95), &milestone(245), &both, &milestone(58), &milestone(3)}) {
        SCOPED_TRACE(metagoal->tier);
        row.Build(*metagoal);
        popup.PlaySquaresVFX();
        RunFrames();
        EXPECT_EQ(GlowsOf(row), GlowsFor(*metagoal));
        const auto glows = row.Owner().GetAllInChildren<UISquareGlowDrawer>(true);
        ASSERT_EQ(glows.size(), GlowsFor(*metagoal).size());
        for (const auto& glow : glows) {
            ASSERT_TRUE(glow->Owner().IsActiveInHierarchy());
            EXPECT_TRUE(glow->isActive);
            const auto before = Heights(*glow);
            RunFrames(10);
            EXPECT_NE(Heights(*glow), before) << "its squares rise";
        }
    }
    popup.HidePopup();
    EXPECT_FALSE(std::ranges::any_of(Engine::Scene::FindAll<UISquareGlowDrawer>(),
                                     [](const auto& glow) { return glow->isActive; }));
}

// Of a row's cells only the power-up and deal-slot ones have an info button, over the cell and under its burst, and it
// tells what the unlock opens. The others have none, not even one switched off.
TEST_F(MetagoalTrackTest, FeatureCellsExplainTheirUnlock) {
    Open();
    int explained = 0;
    for (const auto& row : Engine::Scene::FindAll<UIMetagoalRewardPanel>()) {
        const MetagoalRewardData& metagoal = row->MetagoalReward();
        const auto explains = [](const MetaReward& reward) {
            return reward.Is(MetaRewardType::UnlockPowerUp) || reward.Is(MetaRewardType::DailyShopDealSlot);
        };
        const bool feature = std::ranges::any_of(metagoal.rewards, explains);
        SCOPED_TRACE(metagoal.tier);
        const auto buttons = row->Owner().GetAllInChildren<InfoButton>(true);
        ASSERT_EQ(buttons.size(), std::ranges::count_if(metagoal.rewards, explains) +
                                      std::ranges::count_if(metagoal.secondaryRewards, explains));
        for (const auto& each : buttons) {
            const Engine::SceneObject& object = each->Owner();
            EXPECT_TRUE(object.IsActiveInHierarchy());
            ASSERT_LT(object.SiblingIndex() + 1, object.Parent()->ChildCount());
            EXPECT_EQ(object.Parent()->Child(object.SiblingIndex() + 1).Name(), "_circleExplosion");
        }
        const auto button = row->Owner().GetInChildren<InfoButton>();
        ASSERT_EQ(static_cast<bool>(button), feature);
        if (!button)
            continue;
        button->InfoButtonClicked();
        EXPECT_EQ(InfoPanel::Instance()->Owner().GetInChildren<Engine::Label>()->Text(),
                  MetagoalProgression::Instance()->GetFeatureUnlockDescription(metagoal, true));
        ++explained;
    }
    EXPECT_GT(explained, 0);
}

// A tile has its kind's frame alone, under its picture, also when it is given another kind.
TEST_F(MetagoalTrackTest, ATileHasTheFrameOfItsKindAlone) {
    using enum UI_UnlockFeaturePanel::Feature;
    auto& tile = Engine::Assets::Load<Engine::Template>("MilestoneFeatureTile").Instantiate<UI_UnlockFeaturePanel>();
    EXPECT_TRUE(FramesOf(tile).empty());
    for (const auto feature : {PowerUp, Biome, Biome, DailyDeal, RunePowerUp}) {
        SCOPED_TRACE(static_cast<int>(feature));
        tile.SetFeature(feature, {});
        EXPECT_EQ(FramesOf(tile), std::vector{FrameOf(feature)});
        EXPECT_EQ(tile.Owner().Child(0).Name(), FrameOf(feature));
        EXPECT_TRUE(tile.Owner().Child(0).IsActiveInHierarchy());
    }
}

// Narrow or not, the tiles stand side by side from the same margin.
TEST_F(MetagoalTrackTest, FeatureTilesLineUpByTheirWidth) {
    auto& tile = Engine::Assets::Load<Engine::Template>("MilestoneFeatureTile").Instantiate<UI_UnlockFeaturePanel>();
    const float height = tile.GetRectTransform().SizeDelta().y;
    for (const auto& [shrink, width, x] : {std::tuple{true, 192.0f, 400.0f}, std::tuple{false, 256.0f, 528.0f}}) {
        tile.SetShrink(shrink, 2);
        EXPECT_EQ(tile.GetRectTransform().SizeDelta(), Base::Vec2(width, height));
        EXPECT_EQ(tile.GetRectTransform().AnchoredPosition(), Base::Vec2(x, 0));
    }
}

TEST_F(MetagoalTrackTest, RewardsThatOpenAFeatureAreToldApartFromTheRest) {
    using Feature = UI_UnlockFeaturePanel::Feature;
    using Unlock = UI_UnlockFeaturePanel::Unlock;
    const auto rune = [](RuneStatsEnum::RUNE id) { return MetaReward(MetaRewardType::UnlockRune, {}, 1, {}, 0, id); };
    const std::vector<std::pair<MetaReward, std::optional<Unlock>>> cases = {
        {MetaReward(MetaRewardType::UnlockPowerUp, {}, 1, {}, 0, {}, PowerUpID::GoldenTouch),
         Unlock{Feature::PowerUp, PowerUpID::GoldenTouch}},
        {MetaReward(MetaRewardType::UnlockBiome, {}, 1, {}, 9), Unlock{Feature::Biome}},
        {MetaReward(MetaRewardType::DailyShopDealSlot, {}, 1, {}, 1), Unlock{Feature::DailyDeal}},
        // The Telescope strengthens the meteor; the Titan strengthens the swipe, which is no feature of its own.
        {rune(RuneStatsEnum::RUNE::RuneStat_19_Telescope), Unlock{Feature::RunePowerUp, PowerUpID::Meteor}},
        {rune(RuneStatsEnum::RUNE::RuneStat_00_Titan), std::nullopt},
        {MetaReward(MetaRewardType::HardCurrency, 50), std::nullopt},
        {MetaReward(MetaRewardType::Keys02, 1), std::nullopt},
    };
    for (const auto& [reward, expected] : cases) {
        SCOPED_TRACE(Base::EnumName(reward.RewardType()));
        EXPECT_EQ(UI_UnlockFeaturePanel::FeatureOf(reward, *RunesList::Instance()), expected);
    }
}

// A row shows a tile for each feature it opens, with the picture of what it opens, ticked once it is claimed.
TEST_F(MetagoalTrackTest, RowsShowTheTilesOfTheFeaturesTheyOpen) {
    Statistics().SetHighestTierReached(20);
    Player().SafeSetHighestMetagoalRewardTierClaimed(11);
    Open();
    const auto& sprites = Engine::Assets::Load<MetagoalRewardSprites>("MetagoalRewardSprites");
    const auto tiles = [](int tier) { return Row(tier).FeatureTiles(); };
    const auto ticked = [](const UI_UnlockFeaturePanel& tile) {
        return tile.Owner().Find("checkmark")->Get<Engine::Image>()->IsEnabled();
    };

    ASSERT_EQ(tiles(11).size(), 1u);
    const UI_UnlockFeaturePanel& meteor = *tiles(11).front();
    EXPECT_EQ(meteor.ShownFeature(), UI_UnlockFeaturePanel::Feature::PowerUp);
    EXPECT_EQ(meteor.Owner().Find("picture")->Get<Engine::Image>()->GetSprite().Get(),
              sprites.powerUpIcons.at(static_cast<size_t>(PowerUpID::Meteor)).Get());
    EXPECT_TRUE(ticked(meteor));

    ASSERT_EQ(tiles(20).size(), 1u);
    EXPECT_EQ(tiles(20).front()->ShownFeature(), UI_UnlockFeaturePanel::Feature::Biome);
    EXPECT_FALSE(ticked(*tiles(20).front()));
    const_cast<UIMetagoalRewardPanel&>(Row(20)).SetClaimedDisplay();
    EXPECT_TRUE(ticked(*tiles(20).front()));

    int shown = 0;
    for (const auto& row : Engine::Scene::FindAll<UIMetagoalRewardPanel>())
        for (const auto& tile : row->FeatureTiles()) {
            EXPECT_EQ(FramesOf(*tile), std::vector{FrameOf(*tile->ShownFeature())}) << row->MetagoalReward().tier;
            ++shown;
        }
    EXPECT_GT(shown, 10);

    EXPECT_TRUE(tiles(3).empty()) << "diamonds open nothing";
    EXPECT_TRUE(tiles(7).empty()) << "the Titan rune strengthens no feature";
    EXPECT_EQ(tiles(17).front()->ShownFeature(), UI_UnlockFeaturePanel::Feature::RunePowerUp);
}

// The interface is a portrait column narrower than the fixed wide-screen width, so the track spans it at any aspect.
TEST_F(MetagoalTrackTest, ANarrowViewKeepsTheTrackSpanningItWhateverTheAspect) {
    for (const float ratio : {0.5f, 1.8f}) {
        SCOPED_TRACE(ratio);
        GameManager::Instance()->SetAspectRatio(ratio);
        Popup_Metagoal& popup = Open();
        const Engine::RectTransform& content = popup.TrackContent();
        EXPECT_EQ(content.AnchorMin(), Base::Vec2(0, 0));
        EXPECT_EQ(content.AnchorMax(), Base::Vec2(1, 0));
        popup.HidePopup();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace Game
