/*
 * Checks the descriptions that types give of their own fields, through the three things built on
 * them: enumerator names, JSON and property access. Quest gathers the kinds of field under test,
 * including a described base, nested records and a value reached by getter and setter. The JSON
 * cases cover what is tolerated, how a refusal names its place, and the depth at which both the
 * throwing and the quiet parser stop. The last test edits a live Quest through its properties.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Describe.h"
#include "Base/Reflection/Json.h"
#include "Base/Reflection/Property.h"
#include "Support/Base/ExpectedLog.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gaps and the negative number make sure that names are looked up by value and not by
// position.
enum class Mood { Unknown = -1, Calm, Wild = 58 };

struct Step {
    int goal = 1;
    std::optional<float> chance;

    DESCRIBE_RECORD(Step, goal, chance)
};

struct Named {
    std::string m_Name = "none";

    DESCRIBE_RECORD(Named, m_Name)
};

// _gold and fired are left out of the description, so reflection can reach the gold only through
// Gold and SetGold, and fired not at all.
struct Quest : Named {
    int Gold() const { return _gold; }
    void SetGold(int value, bool fireEvent) {
        _gold = value;
        // Records the flag so that a test can tell a call of the setter from a direct write to the
        // field.
        fired = fireEvent;
    }

    Mood mood = Mood::Calm;
    std::vector<Step> steps;
    std::vector<bool> flags;
    Base::Vec2 spot;
    int _gold = 5;
    bool fired = false;

    DESCRIBE(Quest, Named, mood, steps, flags, spot, Gold, SetGold)
};

TEST(Reflection, KnowsEnumeratorsByNameAndNumber) {
    EXPECT_EQ(Base::EnumName(Mood::Unknown), "Unknown");
    // A number without an enumerator is given as its digits.
    EXPECT_EQ(Base::EnumName(static_cast<Mood>(7)), "7");
    // Parsing ignores case and also takes the number as text.
    EXPECT_EQ(Base::TryParseEnum<Mood>("wild"), Mood::Wild);
    EXPECT_EQ(Base::TryParseEnum<Mood>("58"), Mood::Wild);
    EXPECT_EQ(Base::TryParseEnum<Mood>("Tame"), std::nullopt);
}

TEST(Reflection, ReadsAndWritesJsonByFieldName) {
    // The input leans on each tolerance: 3.0 is whole and fits an int, null and missing fields
    // keep their defaults, the unknown x is skipped, and spot is read from an array. Writing
    // differs from reading: mood comes out as its number and spot as one text.
    const auto quest = Base::FromJson<Quest>(
        R"({"mood":"Wild","steps":[{"chance":0.1},{"goal":3.0}],"flags":[false,true],"spot":[1,2],"m_Name":null,"x":1})");
    EXPECT_EQ(Base::ToJson(quest), R"({"m_Name":"none","mood":58,"steps":[{"goal":1,"chance":0.1},)"
                                   R"({"goal":3,"chance":null}],"flags":[false,true],"spot":"1 2"})");
}

TEST(Reflection, RefusesJsonThatDoesNotFitAndSaysWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"steps":[{},{"goal":3000000000}]})", "steps[1].goal"},
        {R"({"steps":[{"goal":1.5}]})", "steps[0].goal"},
        {R"({"steps":{}})", "steps: A list"},
        {R"({"mood":"Tame"})", "none of Unknown, Calm, Wild"},
        {"{\n\"mood\":}", "line 2"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&json] { Base::FromJson<Quest>(json); }, ThrowsMessage<Base::FormatError>(HasSubstr(message)));
}

// Arrays `levels` deep, and within the deepest an object `{"a": 1}` that is one level more.
std::string Nested(int levels, bool withObject = false) {
    // Converted once because std::string counts in size_t while levels is an int.
    const auto count = static_cast<size_t>(levels);
    return std::string(count, '[') + (withObject ? R"({"a":1})" : "") + std::string(count, ']');
}

TEST(Reflection, JsonNestedBeyondTheBoundIsRefusedBeforeAnyCopy) {
    const int bound = Base::kDeepestJson;
    // Both texts are exactly as deep as allowed, since the object counts as a level: 63 arrays and
    // one object make 64.
    const std::string deepest[] = {Nested(bound), Nested(bound - 1, true)};
    for (const std::string& text : deepest) {
        EXPECT_EQ(Base::ParseJson(text).dump(), text);
        EXPECT_EQ(Base::ParseJson<nlohmann::ordered_json>(text).dump(), text);
        const auto parsed = Base::ParseJsonQuietly(text);
        EXPECT_FALSE(parsed.IsRefused()) << parsed.refusal;
        EXPECT_EQ(parsed.value.dump(), text);
    }
    // 100,000 deep ran a copy, a comparison or a print out of stack.
    const std::string tooDeep[] = {Nested(bound + 1), Nested(bound, true), Nested(100'000),
                                   R"({"values":{"a":"1","b":)" + Nested(100'000) + "}}"};
    for (const std::string& text : tooDeep) {
        EXPECT_THAT([&] { (void)Base::ParseJson(text); }, ThrowsMessage<Base::FormatError>(HasSubstr("too deeply")));
        EXPECT_THROW((void)Base::ParseJson<nlohmann::ordered_json>(text), Base::FormatError);
        // The quiet parser reports through its result instead of throwing: the value is discarded,
        // refusal holds the reason, and isTooDeep separates depth from a plain syntax error.
        const auto parsed = Base::ParseJsonQuietly(text);
        EXPECT_TRUE(parsed.value.is_discarded());
        EXPECT_TRUE(parsed.isTooDeep);
        EXPECT_EQ(parsed.refusal, "nested more than 64 levels deep");
        EXPECT_TRUE(Base::ParseJsonQuietly<nlohmann::ordered_json>(text).isTooDeep);
    }
    // A bound of the caller's own, as the service's for requests.
    EXPECT_FALSE(Base::ParseJsonQuietly(Nested(20), 20).IsRefused());
    // The message quotes the bound that was passed in, not the default.
    EXPECT_EQ(Base::ParseJsonQuietly(Nested(21), 20).refusal, "nested more than 20 levels deep");
    const auto broken = Base::ParseJsonQuietly("[1,");
    EXPECT_TRUE(broken.value.is_discarded());
    EXPECT_EQ(broken.refusal, "no JSON");
    EXPECT_FALSE(broken.isTooDeep);
    // The caller tells the refusal, naming what it read.
    EXPECT_TRUE(Testing::Logged(Base::Log::Level::Warning).empty());
}

TEST(Reflection, APropertyGoesThroughItsSetterOrElseItsField) {
    Quest quest;
    // The place refers to quest itself, so the edits below show up in it.
    const Base::Place place = Base::PlaceOfValue(quest);
    // Finds the Gold and SetGold pair under the name gold. The edit makes 5 into 6, and fired
    // turns true because the result goes back through the setter.
    Base::Property::Find(*place.type, "gold")->Edit(place, [](Base::Place gold) { *gold.TryGet<int>() += 1; });
    // The name leaves out the m_ prefix. There is no setter here, so the field is changed
    // directly.
    Base::Property::Find(*place.type, "name")->Edit(place, [](Base::Place name) {
        *name.TryGet<std::string>() = "Ada";
    });
    EXPECT_EQ(quest.Gold(), 6);
    EXPECT_TRUE(quest.fired);
    EXPECT_EQ(quest.m_Name, "Ada");
    EXPECT_FALSE(Base::Property::Find(*place.type, "fired"));
}

}  // namespace
