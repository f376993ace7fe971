/*
 * Checks how marked static functions become a cheat panel: sorted into categories, built as rows,
 * run with typed or picked values and kept as favourites. A small set of cheats is registered
 * first, and the fixture scans it through CheatSettings before the center is built. Some tests
 * work through the whole center, others build one row alone with the fixture as its delegate.
 * Cheats that run write to Calls::made, while rows built alone report to told, so both the effect
 * and the report can be compared.
 */
#include "Game/Debug/CheatCenter.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Dropdown.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Label.h"
#include "Game/Debug/CheatCategoryButton.h"
#include "Game/Debug/DoubleIntInputCheatView.h"
#include "Game/Debug/EnumInputCheatView.h"
#include "Game/Debug/InputCheatView.h"
#include "Game/Debug/ValueListnputCheatView.h"
#include "QZR/Debug/CheatSettings.h"
#include "Support/Engine/UiTest.h"

#include <gmock/gmock.h>

// Cheats of every kind that the center sorts and builds rows for, in an assembly of their own.
namespace CenterCheats {

// The member names fill the dropdown of Pick.
enum class Level { Low = 0, High = 1 };

// The cheat bodies write here what ran and with which argument. It is static and outlives a test,
// so the fixture clears it each time.
struct Calls {
    static inline std::vector<std::string> made;
};

// Sources that the marks below refer to by text. Names returns a list, while Count returns a plain
// int and so leads to the error for a source that is no list.
struct Lists {
    static std::vector<std::string> Names() { return {"amber", "basalt", "cobalt"}; }
    static int Count() { return 3; }
};

// The path in the mark, not this type, decides the category: Plain ends up under Misc and Nowhere
// under Global.
struct Gold {
    static void Plain() { Calls::made.push_back("Plain"); }
    static void DoIt() { Calls::made.push_back("DoIt"); }
    static void Give(int amount) { Calls::made.push_back(fmt::format("Give {}", amount)); }
    static void GiveBig(int64_t amount) { Calls::made.push_back(fmt::format("GiveBig {}", amount)); }
    static void Scale(float factor) { Calls::made.push_back(fmt::format("Scale {}", factor)); }
    static void Note(std::string text) { Calls::made.push_back("Note " + text); }
    static void Secret() { Calls::made.push_back("Secret"); }
    static void Nowhere() {}
};

// Covers the parameter lists a row can be built for, and with Mixed, Triple and Flag three for
// which there is none.
struct Data {
    static void Pick(Level level) { Calls::made.push_back(fmt::format("Pick {}", static_cast<int>(level))); }
    static void Choose(std::string name) { Calls::made.push_back("Choose " + name); }
    static void ChooseLost(int value) { Calls::made.push_back(fmt::format("ChooseLost {}", value)); }
    static void ChooseCount(int value) { Calls::made.push_back(fmt::format("ChooseCount {}", value)); }
    static void Place(int x, int64_t y) { Calls::made.push_back(fmt::format("Place {} {}", x, y)); }
    static void Mixed(int, float) {}
    static void Triple(int, int, int) {}
    static void Flag(bool) {}
    static void Starred() { Calls::made.push_back("Starred"); }
};

using QZR::CheatFunctionAttribute;

// Within one type the tests expect cheats in the order of these marks, so moving a line changes
// the expected lists. The attribute takes the path first, then either true for a built-in
// favourite or the "Type.Method" text of a list of values. The names at the end are the
// parameters, which rows show as prompts and hints.
MARK_STATIC(Lists, Names, Base::Mark())
MARK_STATIC(Lists, Count, Base::Mark())
MARK_STATIC(Gold, Plain, CheatFunctionAttribute("Orbix"))
MARK_STATIC(Gold, DoIt, CheatFunctionAttribute("Gold/Add"))
MARK_STATIC(Gold, Give, CheatFunctionAttribute("Orbix/Gold"), "amount")
MARK_STATIC(Gold, GiveBig, CheatFunctionAttribute("Gold"), "amount")
MARK_STATIC(Gold, Scale, CheatFunctionAttribute("Gold"), "factor")
MARK_STATIC(Gold, Note, CheatFunctionAttribute("Gold"), "text")
MARK_STATIC(Gold, Secret, CheatFunctionAttribute("QZR/Hidden", true))
MARK_STATIC(Gold, Nowhere, CheatFunctionAttribute("///"))
MARK_STATIC(Data, Pick, CheatFunctionAttribute("Data"), "level")
MARK_STATIC(Data, Choose, CheatFunctionAttribute("Data", "Lists.Names"), "name")
MARK_STATIC(Data, ChooseLost, CheatFunctionAttribute("Data", "Lost.Names"), "value")
MARK_STATIC(Data, ChooseCount, CheatFunctionAttribute("Data", "Lists.Count"), "value")
MARK_STATIC(Data, Place, CheatFunctionAttribute("Data"), "x", "y")
MARK_STATIC(Data, Mixed, CheatFunctionAttribute("Data"), "x", "y")
MARK_STATIC(Data, Triple, CheatFunctionAttribute("Data"), "a", "b", "c")
MARK_STATIC(Data, Flag, CheatFunctionAttribute("Data"), "on")
MARK_STATIC(Data, Starred, CheatFunctionAttribute("Data", true))

}  // namespace CenterCheats

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Also acts as the delegate of rows made with View, so their reports land in told. Rows that the
// center builds do not report here.
class CheatCenterTest : public Testing::UiTest, public IBaseCheatViewEventDelegate {
protected:
    CheatCenterTest() {
        CenterCheats::Calls::made.clear();
        Scan("CenterCheats");
    }

    // Has to run before the first call of Center(), which builds the panel from the cheats found
    // here. The settings asset is written first, then the engine restarts, and Setup comes last so
    // that it works with the new settings.
    void Scan(std::string_view assembly) {
        // The doubled braces are how fmt writes a single one: the text becomes {"assemblyNames":
        // ["CenterCheats"]}.
        WriteAsset("data/CheatSettings.json", fmt::format(R"({{"assemblyNames": ["{}"]}})", assembly));
        Restart();
        Engine::Screen::SetSize(1000, 1000);
        QZR::CheatSettings::Setup();
    }

    // Builds the center on first use, which leaves a test time to store preferences or scan
    // another assembly beforehand.
    CheatCenter& Center() {
        if (!center)
            center = &CheatCenter::Init();
        return *center;
    }

    std::vector<std::string> Paths(std::string_view category) {
        std::vector<std::string> paths;
        for (const QZR::CheatInfo* cheat : Center().CheatsOf(category))
            paths.push_back(cheat->FullPathAndName());
        return paths;
    }

    // The rows on show, by name.
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        // Passing true also reaches rows that are not active, as the tests read them while the
        // center is closed.
        for (const auto& view : Center().Owner().GetAllInChildren<BaseCheatView>(true))
            names.push_back(view->Owner().Name());
        return names;
    }

    // Throws when the row is absent, so a test stops with the missing name instead of using a null
    // view.
    BaseCheatView& Row(std::string_view name) {
        for (const auto& view : Center().Owner().GetAllInChildren<BaseCheatView>(true)) {
            if (view->Owner().Name() == name)
                return *view;
        }
        throw std::runtime_error("no row " + std::string(name));
    }

    template <class T>
    T& In(BaseCheatView& row, std::string_view name) {
        // The name may be a path such as "_firstInput/hint". The child and its component must both
        // exist, as neither is checked.
        return *row.Owner().Find(name)->Get<T>();
    }

    // Finds only cheats of the assembly scanned last, by path and method name together, as in
    // "Orbix/Gold/Give".
    const QZR::CheatInfo& Cheat(std::string_view pathAndName) {
        for (const QZR::CheatInfo& info : QZR::CheatSettings::CheatInfos()) {
            if (info.FullPathAndName() == pathAndName)
                return info;
        }
        throw std::runtime_error("no cheat " + std::string(pathAndName));
    }

    // A row built alone, telling this test what happens.
    template <class T>
    T& View(std::string_view templateName, std::string_view pathAndName, bool isFavorite = false) {
        // The template name has to match T, since the view is fetched from the new instance by
        // that type. The flag stands for the stored favourite state, separate from the favourite
        // mark on the cheat.
        T& view = Engine::Assets::Load<Engine::Template>(templateName).Instantiate<T>();
        view.Init(Cheat(pathAndName), isFavorite, this);
        return view;
    }

    // Raises the button's event directly, without pointer input, so the row needs no place on the
    // screen.
    void Click(BaseCheatView& row) { In<Engine::Button>(row, "_btn").onClick.Raise(); }

    Vec2 CentreOf(const Engine::SceneObject& object) {
        const Base::Rect rect = object.Get<Engine::RectTransform>()->WorldRect();
        return rect.min + rect.size * 0.5f;
    }

    // Both callbacks write to one list, which keeps their order. A run is told by assembly, type
    // and method, as in "CenterCheats.Gold.Plain", while a star is told by path and new state, as
    // in "Orbix/Plain false".
    void OnCheatViewMethodExecuted(const std::string& cheatFullName) override { told.push_back(cheatFullName); }
    void OnCheatViewFavoriteStatusChanged(const std::string& path, bool favoriteStatus) override {
        told.push_back(fmt::format("{} {}", path, favoriteStatus));
    }

    // Null until Center() is called. After a Restart it must be set back to null, or Center()
    // would return the panel of the previous run.
    CheatCenter* center = nullptr;
    std::vector<std::string> told;
};

TEST_F(CheatCenterTest, SortsCheatsByTheirFirstSegmentAndOpensClosedOnTheFavourites) {
    // Favorites and Misc come first and exist even without cheats, as the scan of the framework
    // shows.
    EXPECT_THAT(Center().Categories(), ElementsAre("Favorites", "Misc", "Data", "Gold", "Global"));
    // The project's word is dropped; the framework's cheats are listed nowhere, even when marked favourite.
    EXPECT_THAT(Paths("Misc"), ElementsAre("Orbix/Plain"));
    // Give is listed here because its first segment, Orbix, is dropped and Gold is the next one.
    EXPECT_THAT(Paths("Gold"),
                ElementsAre("Gold/Add/DoIt", "Orbix/Gold/Give", "Gold/GiveBig", "Gold/Scale", "Gold/Note"));
    // A path of slashes alone has no segment to sort by, so the cheat goes to Global. The fourth
    // slash joins the path to the method name.
    EXPECT_THAT(Paths("Global"), ElementsAre("////Nowhere"));
    EXPECT_THAT(Paths("Favorites"), ElementsAre("Data/Starred"));
    EXPECT_THAT(Center().CheatsOf("QZR"), IsEmpty());

    // A tab a category, in order; closed, with the favourites already built.
    std::vector<std::string> tabs;
    for (const auto& tab : Center().Owner().GetAllInChildren<CheatCategoryButton>(true))
        tabs.push_back(tab->CategoryName());
    EXPECT_THAT(tabs, ElementsAre("Favorites", "Misc", "Data", "Gold", "Global"));
    EXPECT_FALSE(Center().IsOpen());
    EXPECT_TRUE(Center().Owner().Find("openButton")->IsActiveInHierarchy());
    EXPECT_EQ(Center().CurrentCategory(), "Favorites");
    EXPECT_THAT(Rows(), ElementsAre("Starred"));
    // Starred is a favourite by its mark, and shows no star to take it away.
    EXPECT_FALSE(Row("Starred").Owner().Find("_favoriteToggle")->IsActive());

    CheatCenter::ShowCategory("Gold");
    EXPECT_TRUE(Center().IsOpen());
    EXPECT_FALSE(Center().Owner().Find("openButton")->IsActiveInHierarchy());
    EXPECT_THAT(Rows(), ElementsAre("DoIt", "Give", "GiveBig", "Scale", "Note"));
}

TEST_F(CheatCenterTest, TheFrameworksCheatsLeaveOnlyTheTimeCategory) {
    // Replaces the constructor's scan; no center exists yet, so it is built from the framework's
    // cheats alone.
    Scan("QZR");
    EXPECT_THAT(Center().Categories(), ElementsAre("Favorites", "Misc", "Time"));
    EXPECT_THAT(Center().CheatsOf("Favorites"), IsEmpty());
    EXPECT_THAT(Center().CheatsOf("Misc"), IsEmpty());
    EXPECT_THAT(Paths("Time"), ElementsAre("Time/SpeedUpTime", "Time/SlowDownTime", "Time/SetTimeScale",
                                           "Time/PauseTime", "Time/ResetTime", "Time/ShowTimeHistory"));
    EXPECT_THAT(Rows(), IsEmpty());
    Center().Open("Time");
    EXPECT_EQ(Rows().size(), 6u);
    const auto fields = Center().Owner().GetAllInChildren<Engine::InputField>();
    // Of the six rows only SetTimeScale takes a typed value, so a second field would mean that a
    // row of the wrong kind was built.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_TRUE(fields[0]->Owner().IsWithin(Row("SetTimeScale").Owner()));
}

TEST_F(CheatCenterTest, RowsThatCannotBeBuiltAreWarnedAboutAndTheRestStand) {
    // Announced before Open, because the rows are built there and the error is logged at once.
    Testing::ExpectError("Lists.Count gives a int, not a list");
    Center().Open("Data");
    // ChooseCount and ChooseLost keep their rows although their lists fail. Mixed, Triple and Flag
    // get none: a pair needs two whole numbers, three parameters are too many and a bool has no
    // row.
    EXPECT_THAT(Rows(), ElementsAre("Pick", "Choose", "ChooseLost", "ChooseCount", "Place", "Starred"));
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::IsSupersetOf({"Cheat Mixed with 2 params cannot be built",
                                       "Cheat Triple with 3 params cannot be built",
                                       "cheat Flag with parameter type bool cannot be build"}));
}

TEST_F(CheatCenterTest, EachKindOfRowGathersItsValuesAndRunsItsCheat) {
    auto& plain = View<BaseCheatView>("BaseCheatView", "Orbix/Plain");
    EXPECT_THAT(plain.GetParams(), IsEmpty());
    EXPECT_EQ(In<Engine::Label>(plain, "label").Text(), "Plain");
    Click(plain);

    // One case: the cheat's path, the text typed and the call that must come of it.
    struct Typed {
        std::string path;
        std::string text;
        std::string call;
    };
    // 5000000000 does not fit in 32 bits, so that case fails if the text is read as an int on its
    // way to GiveBig.
    for (const Typed& each : std::vector<Typed>{{"Orbix/Gold/Give", "-12", "Give -12"},
                                                {"Gold/GiveBig", "5000000000", "GiveBig 5000000000"},
                                                {"Gold/Scale", "2.5", "Scale 2.5"},
                                                {"Gold/Note", "hello there", "Note hello there"}}) {
        auto& row = View<InputCheatView>("InputCheatView", each.path);
        In<Engine::InputField>(row, "_input").SetText(each.text);
        Click(row);
        EXPECT_EQ(CenterCheats::Calls::made.back(), each.call);
    }
    auto& give = View<InputCheatView>("InputCheatView", "Orbix/Gold/Give");
    EXPECT_EQ(In<Engine::Label>(give, "_prompt").Text(), "amount");

    auto& pick = View<EnumInputCheatView>("EnumInputCheatView", "Data/Pick");
    auto& members = In<Engine::Dropdown>(pick, "_dropdown");
    EXPECT_THAT(members.Options(), ElementsAre("Low", "High"));
    // The dropdown holds a position; position 1 is High, whose value is also 1, hence "Pick 1".
    members.SetValue(1);
    Click(pick);

    auto& choose = View<ValueListnputCheatView>("ValueListnputCheatView", "Data/Choose");
    auto& names = In<Engine::Dropdown>(choose, "_dropdown");
    EXPECT_THAT(names.Options(), ElementsAre("amber", "basalt", "cobalt"));
    // Here the entry itself is passed on: position 2 counts from zero and gives "cobalt".
    names.SetValue(2);
    Click(choose);

    auto& place = View<DoubleIntInputCheatView>("DoubleIntInputCheatView", "Data/Place");
    EXPECT_EQ(In<Engine::Label>(place, "_firstInput/hint").Text(), "x");
    EXPECT_EQ(In<Engine::Label>(place, "_secondInput/hint").Text(), "y");
    In<Engine::InputField>(place, "_firstInput").SetText("3");
    In<Engine::InputField>(place, "_secondInput").SetText("-40");
    Click(place);

    // One call for each click, in the order of the clicks. The second Give row only had its prompt
    // read, so it adds nothing.
    EXPECT_THAT(CenterCheats::Calls::made, ElementsAre("Plain", "Give -12", "GiveBig 5000000000", "Scale 2.5",
                                                       "Note hello there", "Pick 1", "Choose cobalt", "Place 3 -40"));
    EXPECT_THAT(told, ElementsAre("CenterCheats.Gold.Plain", "CenterCheats.Gold.Give", "CenterCheats.Gold.GiveBig",
                                  "CenterCheats.Gold.Scale", "CenterCheats.Gold.Note", "CenterCheats.Data.Pick",
                                  "CenterCheats.Data.Choose", "CenterCheats.Data.Place"));
}

TEST_F(CheatCenterTest, AFieldThatDoesNotReadStopsTheClickAndAListThatCannotBeMadeIsEmpty) {
    // An empty field, a word and a number beyond the int limit of 2147483647 are all refused.
    // Every click logs its own error, so one is announced in each round.
    for (const std::string text : {"", "twelve", "99999999999"}) {
        Testing::ExpectError("Gold.Give was not run");
        auto& give = View<InputCheatView>("InputCheatView", "Orbix/Gold/Give");
        In<Engine::InputField>(give, "_input").SetText(text);
        Click(give);
    }
    auto& place = View<DoubleIntInputCheatView>("DoubleIntInputCheatView", "Data/Place");
    // Only the first field is filled; the empty second one is enough to stop the whole call.
    In<Engine::InputField>(place, "_firstInput").SetText("3");
    Testing::ExpectError("Data.Place was not run");
    Click(place);

    // A source that cannot be found gives a warning, whereas one that returns something other than
    // a list gives an error. Both leave the dropdown empty.
    auto& lost = View<ValueListnputCheatView>("ValueListnputCheatView", "Data/ChooseLost");
    EXPECT_THAT(In<Engine::Dropdown>(lost, "_dropdown").Options(), IsEmpty());
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::Contains("Cheat Data.ChooseLost lists its values with Lost.Names, which does not exist"));
    Testing::ExpectError("Lists.Count gives a int, not a list");
    auto& count = View<ValueListnputCheatView>("ValueListnputCheatView", "Data/ChooseCount");
    EXPECT_THAT(In<Engine::Dropdown>(count, "_dropdown").Options(), IsEmpty());
    // An empty dropdown has no value to pass on, so the click ends in an error and the cheat does
    // not run.
    Testing::ExpectError("Data.ChooseCount was not run");
    Click(count);

    EXPECT_THAT(CenterCheats::Calls::made, IsEmpty());
    // The delegate hears only of cheats that really ran.
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(CheatCenterTest, TheStarShowsTheStoredStateAndTellsOnlyThePlayersChanges) {
    auto& on = View<BaseCheatView>("BaseCheatView", "Orbix/Plain", true);
    auto& star = In<Engine::Toggle>(on, "_favoriteToggle");
    EXPECT_TRUE(star.IsOn());
    // Setting the star while the row is built must stay silent, or showing a row would count as a
    // change by the player.
    EXPECT_THAT(told, IsEmpty());
    star.SetIsOn(false);
    EXPECT_THAT(told, ElementsAre("Orbix/Plain false"));

    // The stored state is left at false here, so it is the cheat's own mark that hides the star.
    auto& starred = View<BaseCheatView>("BaseCheatView", "Data/Starred");
    EXPECT_FALSE(starred.Owner().Find("_favoriteToggle")->IsActive());
}

TEST_F(CheatCenterTest, FavouritesFollowTheStarAndOutliveARestart) {
    // Stored before the first call of Center(), which reads it. Of the three paths only DoIt is
    // shown: Secret belongs to the framework and Gone/Cheat matches no cheat.
    Engine::Preferences::SetString(CheatCenter::FAV_CHEAT_KEY, "Gold/Add/DoIt,QZR/Hidden/Secret,Gone/Cheat");
    // In the registry's order, which lists Data before Gold.
    EXPECT_THAT(Paths("Favorites"), ElementsAre("Data/Starred", "Gold/Add/DoIt"));
    // A favourite without a cheat is still remembered, so it is not lost when the list is saved
    // again.
    EXPECT_TRUE(Center().IsFavorite("Gone/Cheat"));

    Testing::ExpectError("Lists.Count gives a int, not a list");
    Center().Open("Data");
    In<Engine::Toggle>(Row("Place"), "_favoriteToggle").SetIsOn(true);
    // A newly starred cheat goes to the end, although the registry has Place before DoIt. The
    // registry's order returns only when the center is built anew, as after the restart below.
    EXPECT_THAT(Paths("Favorites"), ElementsAre("Data/Starred", "Gold/Add/DoIt", "Data/Place"));
    // Starred is missing from the text, since its mark makes it a favourite without being stored.
    EXPECT_EQ(Engine::Preferences::GetString(CheatCenter::FAV_CHEAT_KEY),
              "Gold/Add/DoIt,QZR/Hidden/Secret,Gone/Cheat,Data/Place");

    // Unstarred while the favourites are on show, a row leaves them at once.
    Center().Open("Favorites");
    EXPECT_THAT(Rows(), ElementsAre("Starred", "DoIt", "Place"));
    In<Engine::Toggle>(Row("DoIt"), "_favoriteToggle").SetIsOn(false);
    EXPECT_THAT(Rows(), ElementsAre("Starred", "Place"));
    // Taking one row away must leave the stars of the others as they were.
    EXPECT_TRUE(In<Engine::Toggle>(Row("Place"), "_favoriteToggle").IsOn());
    RunFrames();

    // The settings asset is already written, so Setup is enough here and Scan is not needed.
    Restart();
    center = nullptr;
    QZR::CheatSettings::Setup();
    // Favorites() gives the stored paths in stored order, shown or not, while the category lists
    // only cheats that exist.
    EXPECT_THAT(Center().Favorites(), ElementsAre("QZR/Hidden/Secret", "Gone/Cheat", "Data/Place"));
    EXPECT_THAT(Paths("Favorites"), ElementsAre("Data/Place", "Data/Starred"));
    for (const std::string path : {"QZR/Hidden/Secret", "Gone/Cheat", "Data/Place"})
        Center().RemoveFavorite(path);
    // Removing the last favourite leaves the key in place with an empty text instead of deleting
    // it.
    EXPECT_TRUE(Engine::Preferences::HasKey(CheatCenter::FAV_CHEAT_KEY));
    EXPECT_EQ(Engine::Preferences::GetString(CheatCenter::FAV_CHEAT_KEY), "");

    // The empty text holds no favourite.
    Restart();
    center = nullptr;
    QZR::CheatSettings::Setup();
    EXPECT_THAT(Center().Favorites(), IsEmpty());
    EXPECT_THAT(Paths("Favorites"), ElementsAre("Data/Starred"));
}

TEST_F(CheatCenterTest, TheOpenButtonIsDraggedAsideWithoutOpeningAndATapOpens) {
    Center();
    RunFrames(2);
    Engine::SceneObject& open = *Center().Owner().Find("openButton");
    const Vec2 start = CentreOf(open);
    // The pointer goes down on the button, moves and is released at the new place. As the button
    // follows it, the release happens over the button and still must not count as a tap.
    Pull(start, start + Vec2(300, 400));
    Up(start + Vec2(300, 400));
    EXPECT_FALSE(Center().IsOpen());
    // The button's centre may be off by up to 2 units from where the pointer let go.
    EXPECT_NEAR(glm::distance(CentreOf(open), start + Vec2(300, 400)), 0, 2);

    Tap(CentreOf(open));
    EXPECT_TRUE(Center().IsOpen());
    // The slider fades the panel; opening again makes it whole.
    Center().Owner().Find("alpha")->Get<Engine::Slider>()->SetValue(0.4f);
    // The slider acts on the group around the content, so the whole panel fades at once.
    EXPECT_FLOAT_EQ(Center().Owner().Find("content")->Get<Engine::CanvasGroup>()->Alpha(), 0.4f);
    Center().Owner().Find("closeButton")->Get<Engine::Button>()->onClick.Raise();
    EXPECT_FALSE(Center().IsOpen());
    Center().Open();
    EXPECT_FLOAT_EQ(Center().Owner().Find("content")->Get<Engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(CheatCenterTest, AnUnknownCategoryOrAMissingCenterIsWarnedAboutAndChangesNothing) {
    // No center has been built yet at this point, so the static call can only warn; it does not
    // create one.
    CheatCenter::ShowCategory("Gold");
    Center().Open("Gold");
    Center().Open("Silver");
    // The failed request for Silver leaves the category that was open before.
    EXPECT_EQ(Center().CurrentCategory(), "Gold");
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::IsSupersetOf(
                    {"No cheat center in the scene to show Gold", "The cheat center has no category Silver"}));
}

}  // namespace
}  // namespace Game
