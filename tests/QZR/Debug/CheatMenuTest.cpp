#include "CheatFixtures.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Controls/Button.h"
#include "QZR/Debug/BaseCheatManager.h"
#include "QZR/Debug/CallBuilder.h"
#include "QZR/Debug/CheatMessages.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

// Classes of their own assembly for a cheat that asks for a class.
namespace CheatTypes {

struct Vehicle {
    virtual ~Vehicle() = default;
    DESCRIBE(Vehicle, void)
};
struct Alpha : Vehicle {
    DESCRIBE(Alpha, Vehicle)
};
struct Apple : Vehicle {
    DESCRIBE(Apple, Vehicle)
};
struct Beta : Vehicle {
    DESCRIBE(Beta, Vehicle)
};
struct Bravo : Vehicle {
    DESCRIBE(Bravo, Vehicle)
};
struct Cargo : Vehicle {
    DESCRIBE(Cargo, Vehicle)
};

struct Garage {
    static inline std::vector<std::string> parked;
    static void Park(QZR::TypeFilter<Vehicle> kind) { parked.emplace_back(kind.type ? kind.type->Name() : "none"); }
};

REGISTER(Vehicle)
REGISTER(Alpha)
REGISTER(Apple)
REGISTER(Beta)
REGISTER(Bravo)
REGISTER(Cargo)
MARK_STATIC(Garage, Park, QZR::CheatFunctionAttribute("Garage"), "kind")

}  // namespace CheatTypes

namespace QZR {
namespace {

using Engine::Key;
namespace Feed = Engine::Input::Feed;

// A menu that lets itself show, as a developer's would.
class OpenMenu : public BaseCheatManager {
protected:
    bool AllowsShowing() const override { return true; }
};

class CheatMenu : public Testing::EngineTest {
protected:
    void Open(std::string_view settings = R"({"assemblyNames": ["CheatFixtures"]})") {
        WriteAsset("data/CheatSettings.json", settings);
        Restart();
        CheatFixtures::Tools::calls.clear();
        menu = &Spawn<OpenMenu>();
        menu->ListenInputs(true);
        menu->SetShow(true);
        RunFrames(2);
    }

    void Press(Key key) {
        Feed::KeyPress(key);
        RunFrames(1);
    }

    std::string Focused() const { return menu->ItemSelector()->FocussedItem()->Node; }

    OpenMenu* menu = nullptr;
};

TEST_F(CheatMenu, TheTreeHoldsACategoryAPathSegmentAndTheManagementButtons) {
    Open();
    EXPECT_EQ(menu->ItemSelector()->Dump(), "Data\n\tPick\n"
                                            "Global\n\tBlank\n\tSlashes\n"
                                            "Gold\n\tAdd\n\t\tPlain\n"
                                            "P\n\tBadPopulate\n\tPopulated\n"
                                            "Tools\n\tOther\n\t\tReset\n\tThird\n\t\tReset\n\tGive\n\tReset\n"
                                            "a\n\tb\n\t\tGaps\n"
                                            "<color=#cc0000>Close Menu</color>\n+\n-\n");
}

TEST_F(CheatMenu, TheArrowKeysMoveTheFocusRoundRings) {
    Open();
    // A fresh menu focuses the first active item after the first.
    EXPECT_EQ(Focused(), "Global");
    Press(Key::Up);
    Press(Key::Up);
    EXPECT_EQ(Focused(), "-");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Data");
    Press(Key::Left);
    EXPECT_EQ(Focused(), "Data");

    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Add");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Plain");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Plain");
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "Gold");
    // The category remembers the child that had the focus below it.
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Plain");
}

TEST_F(CheatMenu, ACategoryWhoseCheatsAreAllHiddenIsSteppedOver) {
    // Data holds only Pick, which shows while Tools.flag reads true.
    CheatFixtures::Tools::flag = "no";
    Open();
    Press(Key::Up);
    EXPECT_EQ(Focused(), "-");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Global");
    CheatFixtures::Tools::flag = "TRUE";
}

TEST_F(CheatMenu, ShiftWithTheArrowsScrollsWithoutMovingTheFocus) {
    Open();
    Feed::KeyDown(Key::Shift);
    RunFrames(1);
    const Base::Vec2 before = menu->ScrollPos();
    Press(Key::Down);
    RunFrames(1);
    EXPECT_EQ(Focused(), "Global");
    EXPECT_FLOAT_EQ(menu->ScrollPos().y - before.y, 50);
    Feed::KeyUp(Key::Shift);
}

TEST_F(CheatMenu, AFocusedItemBelowTheScreenScrollsByItsOvershootAtTheMenusScale) {
    Open();
    menu->SetMenuScale(2);
    BaseCheatManager::BaseMenuItemSelector& selector = *menu->ItemSelector();
    auto* item = selector.Make<BaseCheatManager::CustomMenuItem>("probe", [] { return false; });
    // 50 x 40 at scale 2 is 100 x 80, whose centre, scaled again, lands on the screen's bottom edge.
    const float screenHeight = Engine::Screen::Size().y;
    item->_currentPosition = {{0, screenHeight / 2 - 40}, {50, 40}};
    selector.ChangeFocusTo(item);
    EXPECT_EQ(selector.FocussedItem(), item);
    EXPECT_FLOAT_EQ(selector.scrollDirection.y, 40);
    EXPECT_FLOAT_EQ(selector.scrollDirection.x, 0);
}

TEST_F(CheatMenu, ParametersAreAskedForOneAfterTheOtherAndEscapeCancels) {
    Open();
    for (const Key key : {Key::Down, Key::Down, Key::Down, Key::Right, Key::Down, Key::Down})
        Press(key);
    ASSERT_EQ(Focused(), "Give");
    Press(Key::Enter);
    ASSERT_TRUE(menu->Builder());
    RunFrames(2);
    Feed::Text("1.5");
    RunFrames(1);
    Press(Key::Enter);
    // Not a whole number: the field keeps asking, with the text as typed.
    ASSERT_TRUE(menu->Builder());
    EXPECT_EQ(menu->Builder()->StringParam(), "1.5");
    RunFrames(2);
    // A key pressed in two frames in a row is a key held; a player's taps have frames between them.
    for (int erase = 0; erase < 3; ++erase) {
        Press(Key::Backspace);
        RunFrames(1);
    }
    Feed::Text("12");
    RunFrames(1);
    EXPECT_EQ(menu->Builder()->StringParam(), "12");
    Press(Key::Enter);
    EXPECT_EQ(menu->Builder()->GatheredParameters().size(), 1u);
    RunFrames(2);
    Press(Key::Enter);
    RunFrames(1);
    EXPECT_FALSE(menu->Builder());
    ASSERT_THAT(CheatFixtures::Tools::calls, testing::ElementsAre("Give 12 "));
    EXPECT_EQ(CheatMessages::Messages().back().text, "Tools.Give(12, )");

    // Escape drops a call, and the last completed one still repeats.
    Press(Key::Enter);
    ASSERT_TRUE(menu->Builder());
    RunFrames(1);
    Press(Key::Back);
    EXPECT_FALSE(menu->Builder());
    BaseCheatManager::RepeatLastCheat();
    EXPECT_THAT(CheatFixtures::Tools::calls, testing::ElementsAre("Give 12 ", "Give 12 "));

    // The next menu's start, after a soft restart, makes the registry anew: the kept call still repeats.
    CheatSettings::Setup();
    BaseCheatManager::RepeatLastCheat();
    EXPECT_THAT(CheatFixtures::Tools::calls, testing::ElementsAre("Give 12 ", "Give 12 ", "Give 12 "));
    EXPECT_EQ(CheatMessages::Messages().back().text, "Tools.Give(12, )");
}

TEST_F(CheatMenu, AnEnumerationIsPickedFromItsMembers) {
    Open();
    Press(Key::Up);
    Press(Key::Right);
    ASSERT_EQ(Focused(), "Pick");
    Press(Key::Enter);
    RunFrames(1);
    // As in any fresh list, the focus starts on the second item.
    Press(Key::Enter);
    RunFrames(1);
    EXPECT_THAT(CheatFixtures::Tools::calls, testing::ElementsAre("Pick 1"));
}

TEST_F(CheatMenu, AClassIsPickedFromGroupsOfItsFirstLetter) {
    Open(R"({"assemblyNames": ["CheatTypes"]})");
    CheatTypes::Garage::parked.clear();
    // The cheat closes the menu, as the ones with a path do.
    const auto park = [&] {
        menu->SetShow(true);
        RunFrames(1);
        Press(Key::Enter);
        RunFrames(1);
        ASSERT_TRUE(menu->Builder());
    };
    Press(Key::Up);
    Press(Key::Right);
    ASSERT_EQ(Focused(), "Park");
    // Alpha and Apple make "A...", Beta and Bravo "B...", and Cargo stands alone; a fresh list focuses "B...".
    park();
    Press(Key::Enter);
    RunFrames(1);
    Press(Key::Down);
    RunFrames(1);
    Press(Key::Enter);
    RunFrames(2);
    EXPECT_FALSE(menu->Builder());
    EXPECT_EQ(CheatMessages::Messages().back().text, "Garage.Park(TypeFilter<CheatTypes.Vehicle>)");

    park();
    Press(Key::Down);
    RunFrames(1);
    Press(Key::Enter);
    RunFrames(2);
    EXPECT_FALSE(menu->Builder());
    EXPECT_THAT(CheatTypes::Garage::parked, testing::ElementsAre("Bravo", "Cargo"));

    park();
    Press(Key::Back);
    EXPECT_FALSE(menu->Builder());
    EXPECT_EQ(CheatTypes::Garage::parked.size(), 2u);
}

TEST_F(CheatMenu, RepeatWithNothingToRepeatSaysSo) {
    Open();
    BaseCheatManager::RepeatLastCheat();
    EXPECT_EQ(CheatMessages::Messages().back().text, "No previous cheat");
}

TEST_F(CheatMenu, ShortcutsFireAndAnUnknownOneSaysSoAtEachPress) {
    Open(R"({"assemblyNames": ["CheatFixtures"],
             "cheatShortcuts": [{"key": "F5", "name": "Tools.Reset"}, {"key": "F6", "name": "Tools.Nothing"}]})");
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Contains("Shortcut Tools.Nothing (F6) refers to an unknown function"));
    Press(Key::F5);
    EXPECT_THAT(CheatFixtures::Tools::calls, testing::ElementsAre("Tools.Reset"));
    EXPECT_FALSE(menu->Show());
    Press(Key::F6);
    Press(Key::F6);
    EXPECT_EQ(std::ranges::count_if(CheatMessages::Messages(),
                                    [](const auto& message) {
                                        return message.text.find("linked to unknown function") != std::string::npos;
                                    }),
              2);
}

TEST_F(CheatMenu, ScaleAndPositionAreKeptPerDisplayResolution) {
    Engine::Screen::SetDisplaySize(Base::Vec2Int(1080, 2400));
    menu = &Spawn<OpenMenu>();
    EXPECT_EQ(BaseCheatManager::KeyForCurrentResolution(BaseCheatManager::MenuScaleKey), "CM_Scale21080x2400");
    EXPECT_NEAR(BaseCheatManager::DefaultScale(), 3.95f, 0.01f);
    BaseCheatManager::MoveUp();
    EXPECT_EQ(Engine::Preferences::GetFloat("MenuItemPosY1080x2400"), -10);
    menu->UserRescaleMenu(0.05f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("CM_Scale21080x2400"), BaseCheatManager::DefaultScale() + 0.05f);
    Engine::Screen::SetDisplaySize(Base::Vec2Int(1920, 1080));
    EXPECT_FLOAT_EQ(BaseCheatManager::DefaultScale(), 1);
}

TEST_F(CheatMenu, MessagesStackAtTheBottomAndTheButtonClearsThem) {
    Open();
    menu->SetShow(false);
    CheatMessages::Display("older");
    CheatMessages::Display("newer");
    RunFrames(1);
    EXPECT_EQ(CheatMessages::Messages().size(), 2u);
    // The clear button sits at the right edge, level with the top of the older message.
    const Base::Vec2 screen = Engine::Screen::Size();
    const float height = CheatMessages::MessageStyle().CalcHeight("newer", screen.x);
    const float side = CheatMessages::ButtonStyle().CalcSize("X").y;
    const Base::Vec2 clear(screen.x - side / 2, 2 * height - side / 2);
    Feed::TouchDown(1, clear);
    RunFrames(1);
    Feed::TouchUp(1, clear);
    RunFrames(1);
    EXPECT_TRUE(CheatMessages::Messages().empty());
}

TEST_F(CheatMenu, ASecondMenuDestroysItself) {
    Open();
    const Engine::Ref<Engine::SceneObject> second = Spawn<OpenMenu>().Owner();
    RunFrames(1);
    EXPECT_EQ(BaseCheatManager::Instance(), menu);
    EXPECT_FALSE(second);
}

// The game's screens lie under the menu: a tap that lands on one of their buttons is the menu's while it shows.
TEST_F(CheatMenu, WhileTheMenuShowsTheGamesButtonsTakeNoTouch) {
    Open();
    Engine::Screen::SetSize(1000, 1000);
    Engine::SceneObject& canvas = Build(R"(<Canvas referenceSize="1000">
                                             <Engine.Button name="play" size="200" position="300 -300"/>
                                           </Canvas>)");
    int clicks = 0;
    canvas.Find("play")->Get<Engine::Button>()->onClick.Add(&canvas, [&] { ++clicks; });
    const auto tap = [&] {
        const Base::Vec2 button(800, 200);
        Feed::TouchDown(0, button);
        RunFrames(1);
        Feed::TouchUp(0, button);
        RunFrames(2);
    };
    tap();
    EXPECT_EQ(clicks, 0);
    menu->SetShow(false);
    tap();
    EXPECT_EQ(clicks, 1);
    menu->SetShow(true);
    tap();
    EXPECT_EQ(clicks, 1);
    // A menu that stops listening is no longer drawn, and gives the screens back.
    menu->ListenInputs(false);
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(CheatMenu, TheMenuAsItStandsNeverShowsNorListens) {
    Restart();
    BaseCheatManager& plain = Spawn<BaseCheatManager>();
    RunFrames(1);
    EXPECT_FALSE(plain.IsEnabled());
    plain.SetShow(true);
    EXPECT_FALSE(plain.Show());
    EXPECT_FALSE(plain.CanCheat());
}

}  // namespace
}  // namespace QZR
