#include "Base/Errors.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Host/Offscreen.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Rendering/Atlas.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_Credit.h"
#include "Game/Popups/System/Popup_Language.h"
#include "Game/Popups/System/Popup_Waiting.h"
#include "Support/Engine/EngineTest.h"

#include <algorithm>
#include <thread>
#include <typeinfo>

namespace {

using namespace Game;

// Counts its close actions, as one that pays on closing would.
class Popup_Paying : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TierSkip; }

    static inline int payments = 0;
    bool isDelayed = false;

private:
    bool ShouldUseCloseButtonDelay() const override { return isDelayed; }
    void OnCloseButtonClicked() override {
        ++payments;
        HidePopup();
    }
};

class Popup_Stacking : public Popup_Paying {};

// Stays on screen beneath the popups that open over it, as the milestone track does.
class Popup_Staying : public Popup_Paying {
    void OnPopupOpening(Popup&) override {}
    void OnPopupClosing(Popup&) override {}
};

// Counts its creations, and carries a mark that a fresh one does not have.
class Popup_Marked : public Popup_Paying {
public:
    static inline int creations = 0;
    int mark = 0;

private:
    void OnCreate() override {
        Popup_Paying::OnCreate();
        ++creations;
    }
};

// Its template's pictures are rendered ahead.
class Popup_Picturing : public Popup_Paying {
    bool RenderAhead() override { return RenderTemplateImagesAhead(); }
};

// One picture at more sizes than a few.
class Popup_PicturingMuch : public Popup_Picturing {};

// Built ahead in parts, each taking three eighths of an idle frame's share of time; the part `failingPart` throws.
class Popup_Building : public Popup_Paying {
public:
    static constexpr int kParts = 8;
    static inline int partsBuilt = 0;  // by all of them
    static inline int failingPart = -1;
    int builtAtCreation = -1;

private:
    void OnCreate() override {
        Popup_Paying::OnCreate();
        builtAtCreation = built;
    }
    bool BuildAhead() override {
        if (Popup_Paying::BuildAhead())
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(PopupManager::kBuildAheadPerFrame) * 3 / 8);
        if (built == failingPart)
            throw Base::Error("no room for the part");
        ++built;
        ++partsBuilt;
        return built < kParts;
    }

    int built = 0;
};
// Shows a picture that fails to render.
class Popup_PicturingBroken : public Popup_Picturing {};
// Has no template.
class Popup_Unwritten : public Popup_Paying {};

REGISTER(Popup_Paying)
REGISTER(Popup_Stacking)
REGISTER(Popup_Staying)
REGISTER(Popup_Marked)
REGISTER(Popup_Picturing)
REGISTER(Popup_PicturingMuch)
REGISTER(Popup_Building)
REGISTER(Popup_PicturingBroken)
REGISTER(Popup_Unwritten)

struct PopupTest : Testing::EngineTest {
    PopupTest() {
        WriteAsset("templates/Popup_Paying.xml", R"(<Popup_Paying extends="Dialog"/>)");
        WriteAsset("templates/Popup_Stacking.xml", R"(<Popup_Stacking extends="Dialog" stackable="true"/>)");
        WriteAsset("templates/Popup_Staying.xml", R"(<Popup_Staying extends="Dialog"/>)");
        WriteAsset("templates/Popup_Marked.xml", R"(<Popup_Marked extends="Dialog"/>)");
        WriteAsset("templates/Popup_Picturing.xml", R"(<Popup_Picturing extends="Dialog">
                                                         <Image sprite="counted" size="300 150"/>
                                                         <Image sprite="counted" size="500 250"/>
                                                       </Popup_Picturing>)");
        WriteAsset("templates/Popup_PicturingMuch.xml", R"(<Popup_PicturingMuch extends="Dialog">
                                                             <Image sprite="counted" size="300 150"/>
                                                             <Image sprite="counted" size="500 250"/>
                                                             <Image sprite="counted" size="700 350"/>
                                                           </Popup_PicturingMuch>)");
        WriteAsset("templates/Popup_Building.xml", R"(<Popup_Building extends="Dialog"/>)");
        WriteAsset("templates/Popup_PicturingBroken.xml", R"(<Popup_PicturingBroken extends="Dialog">
                                                               <Image sprite="broken" size="300 150"/>
                                                             </Popup_PicturingBroken>)");
        Restart();
        Popup_Paying::payments = 0;
        Popup_Building::partsBuilt = 0;
        Popup_Building::failingPart = -1;
        Popup_Marked::creations = 0;
        canvas = Build(R"(<Canvas><PopupManager with="RectTransform"/><Toast/></Canvas>)");
        manager = PopupManager::Instance();
    }

    template <class T>
    Engine::Ref<T> OpenFully() {
        const Engine::Ref<T> popup = manager->OpenPopup<T>();
        RunSeconds(0.5);
        return popup;
    }

    void PressBack() {
        Engine::Input::Feed::KeyPress(Engine::Key::Back);
        RunFrames();
    }

    // A template whose plan takes more than half an idle frame's share is planned in a frame of its own and built in
    // the next, as a slow machine or a sanitized build plans even these small ones.
    void RunUntilPrepared(const std::type_info& type) {
        for (int frame = 0; frame < 2 && !manager->IsPrepared(type); ++frame)
            RunFrames();
    }

    static float Alpha(const Engine::Component& shown) { return shown.Owner().Get<Engine::CanvasGroup>()->alpha; }

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<PopupManager> manager;
};

TEST_F(PopupTest, AClosingPopupIgnoresTheBackKeyAndIsThenDestroyed) {
    const Engine::Ref<Popup_Paying> popup = manager->OpenPopup<Popup_Paying>();
    PressBack();
    EXPECT_EQ(Popup_Paying::payments, 0) << "it was still opening";
    RunSeconds(0.5);
    PressBack();
    PressBack();
    popup->Owner().GetInChildren<Engine::Button>()->onClick.Raise();
    EXPECT_EQ(Popup_Paying::payments, 1);
    EXPECT_TRUE(manager->IsPopupVisible(PopupTypeEnum::Popup_TierSkip));
    RunSeconds(0.5);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(manager->AnyPopupVisible());
}

TEST_F(PopupTest, APopupIsPushedOutAndComesBackUnlessTheNewOneStacks) {
    const auto lower = OpenFully<Popup_Paying>();
    OpenFully<Popup_Stacking>();
    EXPECT_EQ(Alpha(*lower), 1);
    manager->ClosePopup<Popup_Stacking>();

    const auto upper = OpenFully<Popup_Language>();
    EXPECT_EQ(Alpha(*lower), 0);
    EXPECT_EQ(manager->VisiblePopupCount(), 2);
    upper->HidePopup();
    RunSeconds(0.5);
    EXPECT_FALSE(upper);
    EXPECT_EQ(Alpha(*lower), 1);

    OpenFully<Popup_Language>();
    GameManager::onTimeTravelStarted.Raise();
    RunSeconds(0.5);
    EXPECT_FALSE(manager->AnyPopupVisible());
}

TEST_F(PopupTest, TheBackKeyClosesOnlyThePopupOnTop) {
    // Pushed out beneath the upper one, or staying on screen beneath it: either way one press closes one popup.
    for (const bool staysBeneath : {false, true}) {
        SCOPED_TRACE(staysBeneath ? "stays beneath" : "pushed out");
        const auto lower = staysBeneath ? Engine::Ref<Popup>(OpenFully<Popup_Staying>())
                                        : Engine::Ref<Popup>(OpenFully<Popup_Paying>());
        const auto upper = OpenFully<Popup_Language>();
        PressBack();
        RunSeconds(0.5);
        EXPECT_FALSE(upper);
        ASSERT_TRUE(lower);
        EXPECT_EQ(Popup_Paying::payments, 0);
        PressBack();
        RunSeconds(0.5);
        EXPECT_FALSE(lower);
        EXPECT_EQ(Popup_Paying::payments, 1);
        Popup_Paying::payments = 0;
    }
}

TEST_F(PopupTest, APopupThatRefusesTheBackKeyKeepsItFromThoseBeneath) {
    const auto lower = OpenFully<Popup_Paying>();
    const auto waiting = OpenFully<Popup_Waiting>();
    PressBack();
    RunSeconds(0.5);
    EXPECT_TRUE(lower);
    EXPECT_EQ(Alpha(*waiting), 1);

    // Shown again over the waiting one, the lower popup is the top and takes the key.
    manager->OpenPopup<Popup_Paying>();
    RunSeconds(0.5);
    PressBack();
    RunSeconds(0.5);
    EXPECT_FALSE(lower);
    EXPECT_EQ(Popup_Paying::payments, 1);
}

TEST_F(PopupTest, DeletingTheProfileClosesEveryPopup) {
    OpenFully<Popup_Paying>();
    OpenFully<Popup_Language>();
    OpenFully<Popup_Waiting>();
    PlayerData::onPlayerDataDeleted.Raise(*PlayerData::Instance());
    RunSeconds(0.5);
    EXPECT_FALSE(manager->AnyPopupVisible());
}

TEST_F(PopupTest, APopupBuiltAheadStartsAtItsOpeningAndEveryOpeningIsFresh) {
    manager->PrepareAhead({&Base::TypeOf<Popup_Marked>()});
    RunUntilPrepared(typeid(Popup_Marked));
    ASSERT_TRUE(manager->IsPrepared(typeid(Popup_Marked)));
    EXPECT_EQ(Popup_Marked::creations, 0);
    EXPECT_FALSE(Engine::Scene::FindFirst<Popup_Marked>()) << "out of the scene's sight until it opens";

    const auto first = OpenFully<Popup_Marked>();
    EXPECT_EQ(Popup_Marked::creations, 1);
    EXPECT_TRUE(first->Owner().Parent() == &manager->Owner());
    EXPECT_FALSE(manager->IsPrepared(typeid(Popup_Marked))) << "no second one while it is open";
    first->mark = 7;
    PressBack();
    RunSeconds(0.5);
    EXPECT_FALSE(first);
    RunUntilPrepared(typeid(Popup_Marked));
    ASSERT_TRUE(manager->IsPrepared(typeid(Popup_Marked)));

    const auto again = OpenFully<Popup_Marked>();
    EXPECT_EQ(again->mark, 0);
    EXPECT_EQ(Popup_Marked::creations, 2);
    again->Owner().GetInChildren<Engine::Button>()->onClick.Raise();
    EXPECT_EQ(Popup_Paying::payments, 2) << "its close button answers";
}

// A frame builds three parts at the most, as a sleep is never shorter than asked, and one at least once the template is
// planned; it waits while a popup opens or one of the class is up; one opened midway has the rest built before its
// first hook, and one opened once all are built builds none.
TEST_F(PopupTest, APopupBuiltAheadInPartsTakesFramesWithinTheirShareAndOpensWholeWhenOpenedMidway) {
    const auto runFrame = [&] {
        const int before = Popup_Building::partsBuilt;
        RunFrames();
        EXPECT_LE(Popup_Building::partsBuilt - before, 3) << "no more than its share of time a frame";
        return Popup_Building::partsBuilt - before;
    };
    manager->PrepareAhead({&Base::TypeOf<Popup_Building>()});
    const auto& other = manager->OpenPopup<Popup_Paying>();
    while (other.IsOpening())
        EXPECT_EQ(runFrame(), 0) << "nothing while another popup opens";
    // Its template may be planned in a frame of its own before the first part is built.
    for (int frame = 0; runFrame() == 0; ++frame)
        ASSERT_LT(frame, 1);
    EXPECT_FALSE(manager->IsPrepared(typeid(Popup_Building))) << "parts are left";
    const int soFar = Popup_Building::partsBuilt;
    ASSERT_LT(soFar, Popup_Building::kParts);

    const Engine::Ref<Popup_Building> midway = &manager->OpenPopup<Popup_Building>();
    EXPECT_EQ(midway->builtAtCreation, Popup_Building::kParts);
    EXPECT_EQ(Popup_Building::partsBuilt, Popup_Building::kParts);
    manager->CloseAllPopups();
    while (manager->IsPopupVisible<Popup_Building>())
        EXPECT_EQ(runFrame(), 0) << "the next waits until this one has closed";
    for (int frame = 0; !manager->IsPrepared(typeid(Popup_Building)); ++frame) {
        ASSERT_LT(frame, 30);
        EXPECT_GE(runFrame(), 1) << "a part at least in every idle frame";
    }
    const int built = Popup_Building::partsBuilt;
    EXPECT_EQ(built, 2 * Popup_Building::kParts);
    EXPECT_EQ(OpenFully<Popup_Building>()->builtAtCreation, Popup_Building::kParts);
    EXPECT_EQ(Popup_Building::partsBuilt, built) << "its opening built nothing";
}

// One whose building ahead fails is tried once, and opens from its template; the others are built ahead all the same.
TEST_F(PopupTest, APopupWhoseBuildingAheadFailsIsNotTriedAgain) {
    Testing::ExpectError("no room for the part");
    Popup_Building::failingPart = 5;
    manager->PrepareAhead({&Base::TypeOf<Popup_Building>(), &Base::TypeOf<Popup_Marked>()});
    RunSeconds(1);
    EXPECT_EQ(Popup_Building::partsBuilt, 5);
    EXPECT_FALSE(manager->IsPrepared(typeid(Popup_Building)));
    EXPECT_TRUE(manager->IsPrepared(typeid(Popup_Marked)));
    EXPECT_EQ(OpenFully<Popup_Building>()->builtAtCreation, 0);
}

// Nor is one whose template cannot be had, and it does not hold up those after it.
TEST_F(PopupTest, APopupWithoutATemplateIsTriedOnceAndTheOthersAreBuiltAhead) {
    Testing::ExpectError("Popup_Unwritten");
    manager->PrepareAhead({&Base::TypeOf<Popup_Unwritten>(), &Base::TypeOf<Popup_Marked>()});
    RunSeconds(1);
    EXPECT_TRUE(manager->IsPrepared(typeid(Popup_Marked)));
    const std::vector<std::string> errors = Testing::Logged(Base::Log::Level::Error);
    EXPECT_EQ(std::ranges::count_if(
                  errors, [](const std::string& error) { return error.find("Popup_Unwritten") != std::string::npos; }),
              1);
}

// Opened midway, one whose part left to build fails opens all the same, from its template, and is not tried again.
TEST_F(PopupTest, APopupWhosePartFailsAtItsOpeningOpensFromItsTemplate) {
    Testing::ExpectError("no room for the part");
    Popup_Building::failingPart = 5;
    manager->PrepareAhead({&Base::TypeOf<Popup_Building>()});
    // Its template may be planned in a frame of its own before any part is built.
    for (int frame = 0; Popup_Building::partsBuilt == 0; ++frame) {
        ASSERT_LT(frame, 2);
        RunFrames();
    }
    ASSERT_LT(Popup_Building::partsBuilt, 5);

    const Engine::Ref<Popup_Building> opened = &manager->OpenPopup<Popup_Building>();
    EXPECT_EQ(Popup_Building::partsBuilt, 5);
    EXPECT_EQ(opened->builtAtCreation, 0);
    EXPECT_EQ(manager->VisiblePopupCount(), 1);
    EXPECT_EQ(manager->Owner().GetAllInChildren<Popup_Building>(true).size(), 1U) << "the half-built one is gone";
    manager->CloseAllPopups();
    RunSeconds(1);
    EXPECT_EQ(Popup_Building::partsBuilt, 5);
    EXPECT_FALSE(manager->IsPrepared(typeid(Popup_Building)));
}

// At first each picture takes three eighths of an idle frame's share of time, so that a frame renders three of them at
// the most; at the end they take none, and a frame goes on to the next. A sleep is never shorter than asked, so the
// first bound holds however busy the machine is, and the second needs only four small pictures to fit in one share.
TEST_F(PopupTest, APopupBuiltAheadRendersItsPicturesInIdleFramesWithinTheirShareSoThatItsOpeningRendersNone) {
    Engine::Offscreen::EnsureContext();
    auto renderTime = std::chrono::microseconds(PopupManager::kRenderAheadPerFrame) * 3 / 8;
    int rendered = 0;
    Engine::Assets::Add("counted", std::make_unique<Engine::Sprite>(Base::Vec2(20, 10), [&](Base::Vec2Int size) {
                            ++rendered;
                            std::this_thread::sleep_for(renderTime);
                            return std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4);
                        }));
    // Returns how many it rendered in those frames, and counts those that rendered any.
    int busyFrames = 0;
    const auto runFrames = [&](int frames) {
        const int before = rendered;
        busyFrames = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const int start = rendered;
            RunFrames();
            if (renderTime > renderTime.zero())
                EXPECT_LE(rendered - start, 3) << "no more than its share of time a frame";
            busyFrames += rendered > start;
        }
        return rendered - before;
    };

    manager->PrepareAhead({&Base::TypeOf<Popup_Picturing>()});
    RunUntilPrepared(typeid(Popup_Picturing));
    ASSERT_TRUE(manager->IsPrepared(typeid(Popup_Picturing)));
    EXPECT_FALSE(manager->IsRenderedAhead(typeid(Popup_Picturing)));
    manager->OpenPopup<Popup_Paying>();
    while (manager->GetVisiblePopup<Popup_Paying>()->IsOpening())
        EXPECT_EQ(runFrames(1), 0) << "nothing while another popup opens";

    // Two sizes at rest, and the smaller that the first frames of the opening draw.
    EXPECT_EQ(runFrames(30), 4);
    EXPECT_TRUE(manager->IsRenderedAhead(typeid(Popup_Picturing)));
    manager->CloseAllPopups();
    RunSeconds(0.5);
    const int ahead = rendered;
    const auto& opening = manager->OpenPopup<Popup_Picturing>();
    do {
        RunFrames();
        Engine::Offscreen::Capture();
    } while (opening.IsOpening());
    EXPECT_EQ(rendered, ahead) << "its opening, drawn frame by frame, rendered nothing";

    manager->CloseAllPopups();
    RunSeconds(0.5);
    EXPECT_EQ(runFrames(30), 0) << "the one built ahead again finds them rendered";

    const int generation = Engine::Atlas::Generation();
    const std::vector<uint8_t> large(size_t{1030} * 1030 * 4);
    while (Engine::Atlas::Generation() == generation) {
        Engine::Atlas::Add(Base::Vec2Int(1030), large);
        Engine::Graphics::onBeforeFrame.Raise();
    }
    renderTime = {};
    EXPECT_EQ(runFrames(30), 4) << "an emptied atlas has lost them";
    EXPECT_LT(busyFrames, 4) << "more than one in a frame while its share lasts";
}

// Each raster a popup renders ahead is kept until it is shown, however many one sprite takes: none gives way to the
// next, to be rendered again in every idle frame after.
TEST_F(PopupTest, APopupShowingOneSpriteAtManySizesFinishesRenderingItAhead) {
    Engine::Offscreen::EnsureContext();
    int rendered = 0;
    Engine::Assets::Add("counted", std::make_unique<Engine::Sprite>(Base::Vec2(20, 10), [&](Base::Vec2Int size) {
                            ++rendered;
                            return std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4);
                        }));
    manager->PrepareAhead({&Base::TypeOf<Popup_Picturing>(), &Base::TypeOf<Popup_PicturingMuch>()});
    RunSeconds(1);
    EXPECT_TRUE(manager->IsRenderedAhead(typeid(Popup_Picturing)));
    EXPECT_TRUE(manager->IsRenderedAhead(typeid(Popup_PicturingMuch)));
    const int ahead = rendered;
    EXPECT_EQ(ahead, 6) << "three sizes at rest and three in the opening, which the other popup shares";
    RunSeconds(1);
    EXPECT_EQ(rendered, ahead) << "nothing is rendered again";

    const auto drawOpening = [&](const Popup& opening) {
        do {
            RunFrames();
            Engine::Offscreen::Capture();
        } while (opening.IsOpening());
        manager->CloseAllPopups();
        RunSeconds(0.5);
    };
    drawOpening(manager->OpenPopup<Popup_PicturingMuch>());
    drawOpening(manager->OpenPopup<Popup_Picturing>());
    EXPECT_EQ(rendered, ahead) << "the openings, drawn frame by frame, rendered nothing";

    Engine::Screen::SetSize(1080, 1920);
    EXPECT_FALSE(manager->IsRenderedAhead(typeid(Popup_PicturingMuch))) << "a window of another size shows other sizes";
    RunSeconds(1);
    EXPECT_TRUE(manager->IsRenderedAhead(typeid(Popup_PicturingMuch)));
    EXPECT_EQ(rendered, ahead + 3) << "the sizes at rest, twice as large: those of the opening are in the atlas";
}

// The error is reported once, and the popups after it on the shelf are rendered all the same.
TEST_F(PopupTest, APopupWhosePictureFailsToRenderAheadIsTriedOnceAndNotTakenForReady) {
    Engine::Offscreen::EnsureContext();
    Testing::ExpectError("no model for the portrait");
    int attempts = 0;
    Engine::Assets::Add(
        "broken", std::make_unique<Engine::Sprite>(Base::Vec2(20, 10), [&](Base::Vec2Int) -> std::vector<uint8_t> {
            ++attempts;
            throw Base::FileError("There is no model for the portrait.");
        }));
    Engine::Assets::Add("counted", std::make_unique<Engine::Sprite>(Base::Vec2(20, 10), [](Base::Vec2Int size) {
                            return std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4);
                        }));
    manager->PrepareAhead({&Base::TypeOf<Popup_PicturingBroken>(), &Base::TypeOf<Popup_Picturing>()});
    RunSeconds(1);
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(manager->IsRenderedAhead(typeid(Popup_PicturingBroken)));
    EXPECT_TRUE(manager->IsRenderedAhead(typeid(Popup_Picturing)));
}

TEST_F(PopupTest, OneThatIsReopenedDuringItsHideIsOpenAgain) {
    const auto popup = OpenFully<Popup_Paying>();
    popup->HidePopup();
    EXPECT_TRUE(OpenFully<Popup_Paying>() == popup);
    OpenFully<Popup_Language>();
    EXPECT_TRUE(popup) << "pushed out, not destroyed";
}

TEST_F(PopupTest, AnEarlyHideNeverBrightens) {
    auto& popup = manager->OpenPopup<Popup_Paying>();
    const float shown = Alpha(popup);
    popup.HidePopup();
    EXPECT_LE(Alpha(popup), shown);
    EXPECT_LT(shown, 0.5f);
}

TEST_F(PopupTest, ALateReportOfAnOldInstanceLeavesTheNewOneRegistered) {
    const auto old = OpenFully<Popup_Paying>();
    OpenFully<Popup_Stacking>();
    auto& fresh = manager->OpenPopup<Popup_Paying>();
    Popup::onPopupClosed.Raise(*old);
    EXPECT_TRUE(old != &fresh);
    EXPECT_TRUE(manager->GetVisiblePopup<Popup_Paying>() == &fresh);
}

TEST_F(PopupTest, ADelayedCrossAppearsAndWorksAfterThreeSeconds) {
    manager->GetPopup<Popup_Paying>().isDelayed = true;
    manager->GetPopup<Popup_Paying>().ShowPopup(false);
    const auto cross = canvas->GetInChildren<Engine::Button>();
    RunSeconds(3);
    PressBack();
    EXPECT_EQ(Alpha(*cross), 0);
    EXPECT_EQ(Popup_Paying::payments, 0);
    RunSeconds(1);
    EXPECT_EQ(Alpha(*cross), 1);
    PressBack();
    EXPECT_EQ(Popup_Paying::payments, 1);
}

TEST_F(PopupTest, SlotsWaitForAFreeScreenAndGoByPriorityThenInTurn) {
    std::string served;
    OpenFully<Popup_Paying>();
    for (const auto& [priority, name] : {std::pair{3, 'a'}, {9, 'b'}, {3, 'c'}, {0, 'd'}})
        manager->ScheduleOpeningSlot(priority, [&served, name] { served += name; });
    manager->ScheduleOpeningSlot(5, nullptr);
    RunSeconds(1);
    EXPECT_EQ(served, "");
    EXPECT_TRUE(manager->HasAlreadyScheduledSlot(9));
    manager->CloseAllPopups();
    RunSeconds(1);
    EXPECT_EQ(served, "bacd");
}

TEST_F(PopupTest, AWaitTimesOutEvenWhenItsCallbackThrowsAndNotOnceClosed) {
    manager->OpenPopup<Popup_Waiting>().StartAutoTimeout([] { ADD_FAILURE(); }, 0.05f);
    manager->ClosePopup<Popup_Waiting>();
    RunSeconds(1);

    Testing::ExpectError("too late");
    manager->OpenPopup<Popup_Waiting>().StartAutoTimeout([] { throw Base::Error("too late"); });
    RunSeconds(29);
    EXPECT_TRUE(manager->AnyPopupVisible());
    RunSeconds(2);
    EXPECT_FALSE(manager->AnyPopupVisible());
}

TEST_F(PopupTest, TheCreditsEndWithThanks) {
    const auto rows = OpenFully<Popup_Credit>()->Owner().Find("content");
    EXPECT_EQ(rows->Children().back()->GetInChildren<Engine::Label>()->Text(), "Thank you for playing!");
}

TEST_F(PopupTest, AToastReplacesTheLastAndGoesAway) {
    const auto toast = canvas->GetInChildren<OverlayText>();
    OverlayText::DisplayText("first");
    OverlayText::DisplayText("second", 2);
    RunSeconds(0.5);
    EXPECT_EQ(toast->Owner().GetInChildren<Engine::Label>()->Text(), "second");
    EXPECT_EQ(Alpha(*toast), 1);
    RunSeconds(1);
    EXPECT_EQ(Alpha(*toast), 0);
}

}  // namespace
