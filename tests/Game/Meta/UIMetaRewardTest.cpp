/*
 * Checks what a reward tile shows once Init has given it a reward: the glow's colour, the amount's
 * text, and which of the amount frame and the pet background is on. It also checks that a tap on
 * the pet art reaches the static click event. Each test has one tile from the RewardTile template
 * and calls Init on it again and again, so a state left over from an earlier reward would show up
 * in the later checks.
 */
#include "Game/Meta/Rewards/UIMetaReward.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/UI/UIParameters.h"

namespace Game {
namespace {

struct UIMetaRewardTest : GameTest {
    UIMetaReward& tile = Engine::Assets::Load<Engine::Template>("RewardTile").Instantiate<UIMetaReward>();

    template <class T>
    T& Part(std::string_view name) const {
        // The name is a path below the tile's root, with a slash between levels. The child and its
        // component must both exist, as both results are dereferenced at once.
        return *tile.Owner().Find(name)->Get<T>();
    }
};

TEST_F(UIMetaRewardTest, EachKindTakesItsColourAndAPetItsFrame) {
    const UIParameters& style = *UIParameters::Instance();
    struct Case {
        MetaReward reward;
        Base::Color glow;
        std::string amount;
    };
    // A shop deal slot has neither glow nor number: its colour has alpha 0 and its text is empty,
    // yet its amount frame stays active.
    const Case cases[] = {
        {MetaReward(MetaRewardType::HardCurrency, 50), style.metaRewardDiamondGlowColor,
         style.EncapsulateWithLightBlueTag("50")},
        {MetaReward(MetaRewardType::Keys03, 2), style.metaRewardKey03GlowColor, style.EncapsulateWithKey03Tag("2")},
        {MetaReward(MetaRewardType::DailyShopDealSlot, 1), {1, 1, 1, 0}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.reward.RewardType()));
        tile.Init(each.reward, false);
        EXPECT_EQ(Part<Engine::Image>("glow").GetColor(), each.glow);
        EXPECT_EQ(Part<Engine::Label>("rewardAmountFrame/rewardAmount").Text(), each.amount);
        EXPECT_TRUE(Part<Engine::Image>("rewardAmountFrame").Owner().IsActive());
        EXPECT_FALSE(Part<Engine::Image>("petFrameBackground").IsEnabled());
    }

    const auto pet = PetsList::Instance()->GetPetData(5);
    int asked = 0;
    // The event belongs to the class and not to the tile, so the handler counts a click just when
    // it carries this very pet.
    UIMetaReward::onPetButtonClicked.Add(
        &listener, [&asked, pet](Base::Ref<PetData> clicked) { asked += clicked == pet ? 1 : 0; });
    // Used twice over, it still asks once a tap.
    for (int time = 0; time < 2; ++time)
        tile.Init(MetaReward(MetaRewardType::UnlockPet, pet, 1), true);
    EXPECT_FALSE(Part<Engine::Image>("rewardAmountFrame").Owner().IsActive());
    EXPECT_TRUE(Part<Engine::Image>("petFrameBackground").IsEnabled());
    Part<Engine::Button>("petArtButton").onClick.Raise();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace Game
