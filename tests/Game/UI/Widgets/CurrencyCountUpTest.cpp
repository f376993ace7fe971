/*
 * Checks how a displayed amount moves to a new balance: a pause of about half a second, then a
 * jump or a gradual count. CountTo starts the change, and RunSeconds lets time pass between looks
 * at the figure.
 */
#include "Game/UI/Widgets/CurrencyCountUp.h"

#include "Engine/UI/Label.h"
#include "Support/Engine/UiTest.h"

namespace Game {
namespace {

// The figure of the event's frame and the shop's event tab, hosted by the label it writes.
class CurrencyCountUpTest : public Testing::UiTest {
protected:
    CurrencyCountUpTest() {
        Show(R"(<Label name="figure" with="RectTransform"/>)");
        counter.Show(Figure(), 120);
    }

    Engine::Label& Figure() const { return The<Engine::Label>("figure"); }
    void CountTo(int target, bool instant = false) {
        counter.CountTo(Figure(), Engine::Ref<Engine::Label>(&Figure()), target, 1, instant);
    }

    CurrencyCountUp counter;
};

TEST_F(CurrencyCountUpTest, OneMoreJumpsAfterThePauseAndMoreCountsUpOverTheDuration) {
    CountTo(121);
    RunSeconds(0.45);
    EXPECT_EQ(Figure().Text(), "120");
    RunSeconds(0.1);
    EXPECT_EQ(Figure().Text(), "121");

    CountTo(1620);
    // At 0.55 s a steady count from 121 would stand near 196, and at 1.05 s near 945, so the
    // bounds below leave room for an uneven pace.
    RunSeconds(0.55);
    EXPECT_LT(counter.Shown(), 400) << "the count starts after half a second";
    RunSeconds(0.5);
    EXPECT_GT(counter.Shown(), 700);
    EXPECT_LT(counter.Shown(), 1620);
    RunSeconds(0.6);
    EXPECT_EQ(Figure().Text(), "1 620");
}

TEST_F(CurrencyCountUpTest, ANewBalanceStartsFromTheFigureOnDisplay) {
    CountTo(1120);
    RunSeconds(1);
    // One second is the pause plus about half of the count, so the figure is caught between both
    // balances.
    const int midway = counter.Shown();
    ASSERT_GT(midway, 120);
    ASSERT_LT(midway, 1120);

    CountTo(100, true);
    RunSeconds(0.45);
    EXPECT_EQ(counter.Shown(), midway) << "the new count waits, from where the old one stopped";
    RunSeconds(0.1);
    EXPECT_EQ(Figure().Text(), "100");
}

TEST_F(CurrencyCountUpTest, AHostOutOfSightShowsTheBalanceAtOnce) {
    Named("figure").SetActive(false);
    // No time passes before the check, so the figure has to be written within this call.
    CountTo(5000);
    EXPECT_EQ(Figure().Text(), "5 000");
}

}  // namespace
}  // namespace Game
