/*
 * Checks the marks that fields carry for an inspector: labels, limits, conditions for showing a
 * field and methods that supply a text. A test builds a mark with the name of a field or method,
 * then gives it a type and a way to get the object, and the mark looks the name up by reflection.
 * A condition that cannot be evaluated mostly leaves the field shown, so a bad name does not hide
 * data. Panel offers one member for each outcome, and Stranger is an object of an unrelated class.
 */
#include "QZR/Reflection/InspectorAttributes.h"

#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "QZR/GameData/GameDatasDictionary.h"
#include "QZR/GameData/ScriptableGameData.h"
#include "QZR/Localization/Localization.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace QZR {
namespace {

// Counts calls of Panel::Open, so a test can tell that a method was skipped and not merely that
// the answer was true.
int asked = 0;

// A record whose fields an inspector would show or hide.
class Panel : public Base::Object {
public:
    bool Open() const {
        ++asked;
        return open;
    }
    static bool Locked() { return false; }
    // This method and the next two are the faulty conditions: one throws, one returns an int, one
    // wants an argument.
    bool Broken() const { throw std::runtime_error("the hinge is off"); }
    int Count() const { return 3; }
    bool Bolt(int) const { return true; }
    std::string Status() const { return "ajar"; }
    // Holds no text at all, which the caller must be able to tell from a text.
    std::optional<std::string> Note() const { return std::nullopt; }
    static std::string Report() { return "fine"; }

    bool open = true;
    int size = 2;
    std::string title;

    // Lists the fields and instance methods reflection can find. The static methods are missing
    // here and are made known through MARK_STATIC below.
    DESCRIBE(Panel, void, open, size, title, Open, Broken, Count, Bolt, Status, Note)
};

// Has nothing to ask: it stands for an object whose class does not match the type being inspected.
class Stranger : public Base::Object {
    DESCRIBE(Stranger, void)
};

// Two marks go on title and none on size, so the first test can check both a hit and a miss.
REGISTER(Panel)
REGISTER(Stranger)
MARK_STATIC(Panel, Locked, Base::Mark())
MARK_STATIC(Panel, Report, Base::Mark())
MARK_FIELD(Panel, title, Label("Heading"))
MARK_FIELD(Panel, title, MinValue(2.9f))

TEST(InspectorAttributes, AreMarksOfTheFieldsTheyStandOn) {
    const Base::Field* title = Base::TypeOf<Panel>().FindField("title");
    // Several marks can stand on one field, and FindMark picks by the mark's type.
    ASSERT_EQ(title->Marks().size(), 2u);
    ASSERT_NE(title->FindMark<Label>(), nullptr);
    EXPECT_EQ(title->FindMark<Label>()->label, "Heading");
    EXPECT_EQ(Base::TypeOf<Panel>().FindField("size")->FindMark<Label>(), nullptr);

    // Rounded towards zero both ways.
    EXPECT_EQ(title->FindMark<MinValue>()->minInt, 2);
    EXPECT_EQ(MaxValue(-2.9f).maxInt, -2);
    // Without an argument the value is -1; a given value is kept as it is.
    EXPECT_EQ(SelectedField().showFor, -1);
    EXPECT_EQ(SelectedField(6).showFor, 6);
    EXPECT_EQ(FieldSelectorAttribute().showFor, -1);

    // Where the game's own classes carry them.
    const Base::Type& localization = *Base::Type::Find(typeid(Localization));
    // The mark stores the method's name as text, so renaming the method in Localization without
    // changing the mark would break the link.
    EXPECT_EQ(
        localization.FindField("localisationFiles")->FindMark<ConditionalHideFunctionAttribute>()->ConditionalMethod,
        "SourceIsAssets");
    EXPECT_NE(localization.FindField("localisationFilesPath")->FindMark<ConditionalHideFunctionAttribute>(), nullptr);
    EXPECT_NE(Base::TypeOf<GameData::ScriptableGameData>().FindField("uniqueID")->FindMark<UniqueIDAttribute>(),
              nullptr);
    // A mark for a field the type does not have throws at once instead of being dropped.
    EXPECT_THROW(Base::AddFieldMark(Base::TypeOf<Panel>(), "missing", std::make_shared<OnCreateAttribute>()),
                 std::logic_error);
}

TEST(InspectorAttributes, AFieldConditionReadsABoolField) {
    Panel panel;
    // The condition reads the field through this place, so the change to panel.open below is seen
    // without making a new one.
    const Base::Place place = Base::PlaceOf(panel);
    EXPECT_TRUE(ConditionalHideAttribute("open").PropertyIsVisible(place));
    panel.open = false;
    // The second argument does not invert the condition: with open false the field stays hidden.
    EXPECT_FALSE(ConditionalHideAttribute("open", true).PropertyIsVisible(place));
    // An unknown field name leaves the field shown, but a field that exists and is no bool throws,
    // as the next check shows.
    EXPECT_TRUE(ConditionalHideAttribute("nothing").PropertyIsVisible(place));
    EXPECT_THROW(ConditionalHideAttribute("size").PropertyIsVisible(place), Base::CastError);
}

TEST(InspectorAttributes, AFunctionConditionAsksTheMethodOrAnswersTrue) {
    const Base::Type& type = Base::TypeOf<Panel>();
    Panel panel;
    panel.open = false;
    // The object is supplied by a callable. The three here give a fitting object, none, and one of
    // the wrong class.
    const auto givePanel = [&panel]() -> Base::Object* { return &panel; };
    const auto giveNothing = []() -> Base::Object* { return nullptr; };
    Stranger stranger;
    const auto giveStranger = [&stranger]() -> Base::Object* { return &stranger; };

    asked = 0;
    // The method answers false, so the field is hidden, and the counter proves that it was really
    // called once.
    EXPECT_FALSE(ConditionalHideFunctionAttribute("Open").GetConditionalHideAttributeResult(type, givePanel));
    EXPECT_EQ(asked, 1);
    // Without an object to ask, or with one of another class, the method is not called.
    EXPECT_TRUE(ConditionalHideFunctionAttribute("Open").GetConditionalHideAttributeResult(type, giveNothing));
    EXPECT_TRUE(ConditionalHideFunctionAttribute("Open").GetConditionalHideAttributeResult(type));
    EXPECT_TRUE(ConditionalHideFunctionAttribute("Open").GetConditionalHideAttributeResult(type, giveStranger));
    // Still 1: the three checks above answered true without calling Open.
    EXPECT_EQ(asked, 1);
    // A static method needs no object.
    EXPECT_FALSE(ConditionalHideFunctionAttribute("Locked").GetConditionalHideAttributeResult(type, giveNothing));
    EXPECT_TRUE(ConditionalHideFunctionAttribute("").GetConditionalHideAttributeResult(type, givePanel));
    // A name that matches no method leaves the field shown.
    EXPECT_TRUE(ConditionalHideFunctionAttribute("Unknown").GetConditionalHideAttributeResult(type, givePanel));
    // Instance and static methods are looked up separately, so Open is found by one search and not
    // by the other.
    EXPECT_NE(ConditionalHideFunctionAttribute("Open").GetInstanceMethod(type), nullptr);
    EXPECT_EQ(ConditionalHideFunctionAttribute("Open").GetStaticMethod(type), nullptr);

    // A method that throws, answers no bool or wants arguments is reported, and the field stays shown.
    for (const char* announced :
         {"Paye ton foutage de gueule", "the hinge is off", "answers no bool", "takes arguments"})
        Testing::ExpectError(announced);
    // The four texts are announced beforehand because these calls log errors: the first is common
    // to all three faults, and each of the others names one reason.
    for (const std::string faulty : {"Broken", "Count", "Bolt"}) {
        EXPECT_TRUE(ConditionalHideFunctionAttribute(faulty).GetConditionalHideAttributeResult(type, givePanel))
            << faulty;
        // The log line ends with the class and the method, for example Panel Broken, so a
        // maintainer can find the faulty condition.
        EXPECT_THAT(Testing::Logged(Base::Log::Level::Error),
                    testing::Contains(testing::AllOf(testing::StartsWith("Paye ton foutage de gueule "),
                                                     testing::EndsWith("Panel " + faulty))));
    }
}

TEST(InspectorAttributes, AnInformationMethodAnswersATextOrNone) {
    const Base::Type& type = Base::TypeOf<Panel>();
    Panel panel;
    const auto givePanel = [&panel]() -> Base::Object* { return &panel; };
    EXPECT_EQ(DisplayInfosAttribute("Status").GetInfosToDisplay(type, givePanel), "ajar");
    // An optional without a value comes through as nullopt and is not turned into a text.
    EXPECT_EQ(DisplayInfosAttribute("Note").GetInfosToDisplay(type, givePanel), std::nullopt);
    // Report is static, so no object has to be supplied.
    EXPECT_EQ(DisplayInfosAttribute("Report").GetInfosToDisplay(type), "fine");
    EXPECT_EQ(DisplayInfosAttribute("Status").GetInfosToDisplay(type), "");
    EXPECT_EQ(DisplayInfosAttribute("").GetInfosToDisplay(type, givePanel), "");
    // The exception is logged and does not reach the caller, so both parts of the message are
    // announced first.
    Testing::ExpectError("Paye ton foutage de gueule");
    Testing::ExpectError("the hinge is off");
    EXPECT_EQ(DisplayInfosAttribute("Broken").GetInfosToDisplay(type, givePanel), "");

    // The dictionary of design values explains what is wrong with it.
    GameData::GameDatasDictionaryScriptable dictionary;
    const Base::Type& dictionaryType = Base::TypeOf<GameData::GameDatasDictionaryScriptable>();
    // The mark is taken from the dictionary's own field, so the method name written there is
    // tested along with the method.
    const auto* infos = dictionaryType.FindField("infos")->FindMark<DisplayInfosAttribute>();
    ASSERT_NE(infos, nullptr);
    const auto giveDictionary = [&dictionary]() -> Base::Object* { return &dictionary; };
    // A dictionary without entries counts as correct.
    EXPECT_EQ(infos->GetInfosToDisplay(dictionaryType, giveDictionary), DisplayInfosAttribute::OKMessage);
    // Resizing adds two default-made pairs. Just the second gets a key, so the message must name
    // index 0 and say nothing of index 1.
    dictionary.keyValuePairs.resize(2);
    dictionary.keyValuePairs[1].key = "gold";
    EXPECT_EQ(infos->GetInfosToDisplay(dictionaryType, giveDictionary),
              DisplayInfosAttribute::redSigns + "<color=red>\nKey [0] cannot be null or empty!</color>");
}

}  // namespace
}  // namespace QZR
