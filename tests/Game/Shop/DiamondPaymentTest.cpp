/*
 * Checks the question that stands between a diamond price and its purchase. A request below the
 * threshold pays at once, a larger one waits for a yes in the confirmation popup, and one beyond
 * the player's diamonds leads to the diamond packs instead. The fixture's callbacks record each
 * paid price and count refusals, so the tests can tell which request an answer reached. The last
 * test covers the button that shows a price and reports presses.
 */
#include "Game/Shop/DiamondPayment.h"

#include "Engine/UI/Label.h"
#include "Game/Core/GameTest.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Popup_PaymentConfirmation.h"
#include "Game/Popups/Shop/Popup_HC_Offer.h"
#include "Game/Popups/System/Popup_Credit.h"
#include "Game/UI/UIParameters.h"
#include "Game/UI/Widgets/UI_HCButton.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DiamondPaymentTest : GameTest {
    DiamondPaymentTest() { Player().SetDiamonds(1000); }

    static DiamondPayment& NewRequester() { return Engine::SceneObject::Create("Requester").Add<DiamondPayment>(); }
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    // Needs a confirmation on screen, since the result is dereferenced at once.
    static Popup_PaymentConfirmation& Confirmation() { return *Popups().GetVisiblePopup<Popup_PaymentConfirmation>(); }

    bool Request(DiamondPayment& payment, int price) {
        return payment.Request(price, [this](int paid) { bought.push_back(paid); }, [this] { ++refusals; });
    }

    std::vector<int> bought;
    int refusals = 0;
};

TEST_F(DiamondPaymentTest, AsksFromTheThresholdUpAndOnlyWhatCanBePaid) {
    DiamondPayment& payment = NewRequester();
    EXPECT_FALSE(Request(payment, 1001));
    EXPECT_FALSE(payment.IsArmed());
    EXPECT_FALSE(Popups().IsPopupVisible<Popup_PaymentConfirmation>());
    // In its place, the diamond packs for what is missing.
    ASSERT_TRUE(Popups().IsPopupVisible<Popup_HC_Offer>());
    EXPECT_EQ(Popups().GetVisiblePopup<Popup_HC_Offer>()->DiamondsNeeded(), 1);
    Popups().CloseAllPopups();
    RunSeconds(1);

    // 199 and 200 lie on either side of the threshold: the first is paid without a question, the
    // second only after the yes.
    Request(payment, 199);
    EXPECT_THAT(bought, ElementsAre(199));
    Request(payment, 200);
    EXPECT_THAT(bought, ElementsAre(199));
    Confirmation().AcceptPayment();
    // A second yes to the same question must not buy again, so 200 appears once.
    Confirmation().AcceptPayment();
    EXPECT_THAT(bought, ElementsAre(199, 200));
}

TEST_F(DiamondPaymentTest, AYesBuysOnlyThePurchaseThatWasAskedAbout) {
    // Each ending befalls a first request for 500. Its requester hears one refusal when the
    // player, the popup or the missing diamonds end it, and none when the requester itself
    // cancels, is switched off or is destroyed.
    struct Ending {
        const char* name;
        std::function<void(DiamondPayment&)> happen;
        int refusals;
    };
    const Ending endings[] = {
        {"refused", [](auto&) { Confirmation().RefusePayment(); }, 1},
        {"hidden", [](auto&) { Popups().CloseAllPopups(); }, 1},
        {"still open", [](auto&) {}, 1},
        {"diamonds gone", [](auto&) { Player().SetDiamonds(499); }, 1},
        {"cancelled", [](auto& payment) { payment.Cancel(); }, 0},
        {"requester off", [](auto& payment) { payment.Owner().SetActive(false); }, 0},
        {"requester destroyed", [](auto& payment) { payment.Owner().Destroy(); }, 0},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // One ending lowers the diamonds to 499, so each case starts afresh. That 499 still covers
        // the 300 asked next.
        Player().SetDiamonds(1000);
        bought.clear();
        refusals = 0;
        DiamondPayment& first = NewRequester();
        Request(first, 500);
        ending.happen(first);

        Request(NewRequester(), 300);
        RunFrames(30);
        // This yes belongs to the second request. A 500 in the list would mean that the first one
        // had survived its ending.
        Confirmation().AcceptPayment();
        EXPECT_THAT(bought, ElementsAre(300));
        EXPECT_EQ(refusals, ending.refusals);
    }
}

TEST_F(DiamondPaymentTest, PressingTwicePaysOnceAtTheLastPrice) {
    DiamondPayment& payment = NewRequester();
    Request(payment, 500);
    Request(payment, 400);
    // Enough for the second price but not for the first, so the yes succeeds only if 400 has
    // replaced 500.
    Player().SetDiamonds(400);
    Confirmation().AcceptPayment();
    EXPECT_THAT(bought, ElementsAre(400));
}

TEST_F(DiamondPaymentTest, APopupThatClosesTakesItsQuestionAlong) {
    Popup& requester = Popups().OpenPopup<Popup_Credit>();
    Request(DiamondPayment::Of(requester), 500);
    RunFrames(30);
    EXPECT_EQ(Popups().VisiblePopupCount(), 2);
    // Hiding the requester must also take down the confirmation above it, without a purchase.
    requester.HidePopup();
    RunFrames(30);
    EXPECT_FALSE(Popups().AnyPopupVisible());
    EXPECT_THAT(bought, IsEmpty());
}

TEST_F(DiamondPaymentTest, AButtonIsRedAndMuteWhileDiamondsAreShort) {
    const Engine::Ref<Engine::SceneObject> root = Build(R"(<Canvas><DiamondButton price="50"/></Canvas>)");
    UI_HCButton& button = *root->GetInChildren<UI_HCButton>();
    const Engine::Label& price = *root->Find("priceText")->Get<Engine::Label>();
    int presses = 0;
    UI_HCButton::onHCButtonClicked.Add(&listener, [&] { ++presses; });

    Player().SetDiamonds(49);
    button.ButtonClicked();
    EXPECT_EQ(price.color, UIParameters::Instance()->textColorRed);
    EXPECT_EQ(presses, 0);

    // Holding exactly the price is enough: the text turns white and the press is reported.
    Player().SetDiamonds(50);
    button.ButtonClicked();
    EXPECT_EQ(price.color, Base::kWhite);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Game
