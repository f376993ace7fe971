/*
 * Checks how XML templates and JSON data assets become live objects. The fixture writes a style
 * sheet, data files and templates, and kLamp combines them: inclusion, parameters, slots,
 * repetition, styles, references and event handlers. The tests build it, build it once without
 * keeping a plan, copy it, and compare the messages for mistakes. Oil, Wick and Lamp stand for the
 * asset and component types that such files fill in by described name.
 */
#include "Engine/Assets/Template.h"

#include "Base/Errors.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Blueprint.h"
#include "Engine/Scene/Scene.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// spare may point at another Oil by name, or hold one written in place, and so the references can
// form a circle.
struct Oil : Asset {
    int litres = 0;
    Color tint;
    OptionalRef<Oil> spare;

    DESCRIBE(Oil, Asset, litres, tint, spare)
};

// onLit carries an int to whichever handler the XML names. The attribute color reaches m_Color, as
// the prefix is dropped.
struct Wick : Component {
    std::string label;
    Color m_Color;
    OptionalRef<Oil> oil;
    Base::Event<int> onLit;

    DESCRIBE(Wick, Component, label, m_Color, oil, onLit)
};

struct Lamp : Component {
    struct Stage {
        int level = 0;
        Ref<Wick> wick;

        DESCRIBE_RECORD(Stage, level, wick)
    };

    void Add(int amount) { total += amount; }

    // A plain Ref must be filled, and a lamp without glass is refused; an OptionalRef, as in Wick,
    // may stay empty.
    Ref<SceneObject> glass;
    std::vector<Ref<Wick>> wicks;
    std::vector<Stage> stages;
    int total = 0;

    DESCRIBE(Lamp, Component, glass, wicks, stages, total, Add)
};

REGISTER(Oil)
REGISTER(Wick)
REGISTER(Lamp)

struct TemplateTest : Testing::EngineTest {
    TemplateTest() {
        // Wick.hotter builds on hot, so it brings the colour and label of hot along with its own
        // scale.
        WriteAsset("styles/lamps.xml", R"(<styles><values flame="#FF0000"/>
            <style name="hot" color="@flame" label="styled"/><style name="Wick.hotter" style="hot" scale="2"/></styles>)");
        WriteAsset("data/Oil.json", R"({"litres": 2, "tint": "@flame", "spare": "Reserve"})");
        // The file name is not that of a type, so the type is stated inside. Its inner spare leads
        // back to Oil.
        WriteAsset("data/deep/Reserve.json", R"({"type": "Oil", "spare": {"litres": 9, "spare": "Oil"}})");
        // The ids fill the fields of the including component: glass becomes Lamp::glass, and this
        // Wick the first entry of wicks.
        WriteAsset("templates/Holder.xml", R"(<Object><param name="title" default="plain"/><param name="extra"/>
            <Object id="glass" slot="content"><Wick id="wicks" label="$title!"/></Object>
            <Object name="foot" slot="foot"/><Object name="extra" if="$extra"/></Object>)");
        WriteAsset("templates/Loop.xml", "<Object>\n<Loop/></Object>");
    }

    // The stage refers to w2, which is made further down by the repeat, so references have to be
    // resolved after the elements are built. The wick named fixed has no id and stays out of
    // wicks.
    static constexpr std::string_view kLamp = R"xml(<Lamp extends="Holder" title="tall">
        <stages><item level="2" wick="w2"/></stages>
        <Wick id="wicks" name="w$number" repeat="2" style="hotter" label="own" oil="Oil" onLit="Add"/>
        <Wick name="fixed" into="foot" onLit="Add(100)"/></Lamp>)xml";
};

TEST_F(TemplateTest, IncludesStylesAndBinds) {
    auto& lamp = *Build(kLamp).Get<Lamp>();
    // One wick from Holder and two from the repeat.
    ASSERT_EQ(lamp.wicks.size(), 3u);
    const Wick& last = *lamp.wicks[2];
    EXPECT_EQ(lamp.wicks[0]->label, "tall!");
    EXPECT_EQ(last.Owner().Path(), "Test/glass/w2");
    // An attribute on the element wins over the label that its style sets.
    EXPECT_EQ(last.label, "own");
    EXPECT_EQ(last.m_Color, (Color{1, 0, 0}));
    EXPECT_EQ(last.Owner().LocalScale(), Vec3(2));
    EXPECT_EQ(last.oil->litres, 2);
    EXPECT_TRUE(lamp.stages.at(0).wick == &last);
    // The parameter extra was not given, so the condition drops the object.
    EXPECT_FALSE(lamp.Owner().Find("extra"));

    last.onLit.Raise(7);
    lamp.Owner().Find("foot/fixed")->Get<Wick>()->onLit.Raise(7);
    // A bare Add receives the raised 7, while Add(100) ignores it and passes its own number: 7 +
    // 100.
    EXPECT_EQ(lamp.total, 107);
}

// A template built once leaves no plan behind, and is built whole again from its file; one kept for builds stays.
TEST_F(TemplateTest, OneBuiltOnceKeepsNoPlanAndIsBuiltAgainTheSame) {
    WriteAsset("templates/TallLamp.xml", std::string(kLamp));
    Restart();
    const Template& source = Assets::Load<Template>("TallLamp");
    for (int round = 0; round < 2; ++round) {
        auto& lamp = source.InstantiateOnce<Lamp>();
        // The plan must be gone after each round, and the second round shows that the template can
        // still be built.
        EXPECT_FALSE(source.Source().plan) << round;
        ASSERT_EQ(lamp.wicks.size(), 3u) << round;
        EXPECT_EQ(lamp.wicks[2]->label, "own") << round;
        EXPECT_TRUE(lamp.stages.at(0).wick == lamp.wicks[2]) << round;
    }
    // Instantiate makes a plan and keeps it; a later single build must not throw it away.
    source.Instantiate();
    source.InstantiateOnce();
    EXPECT_TRUE(source.Source().plan);
}

TEST_F(TemplateTest, ACopyRefersToItsOwnInsides) {
    auto& lamp = *Build(kLamp).Get<Lamp>();
    lamp.total = 1;
    // The copy is placed inside the glass of the original, which is why the path below runs
    // through Test/glass twice.
    auto& copy = CloneOf(lamp, lamp.glass);
    copy.wicks[1]->onLit.Raise(5);
    EXPECT_EQ(lamp.total, 1);
    // The copied handler adds to the copy: it starts from the copied 1 and gains 5, while the
    // original stays at 1.
    EXPECT_EQ(copy.total, 6);
    EXPECT_EQ(copy.stages.at(0).wick->Owner().Path(), "Test/glass/Test/glass/w2");
    // Assets are shared between copies and not cloned.
    EXPECT_TRUE(copy.wicks[1]->oil == lamp.wicks[1]->oil);
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLineAndLeavesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Candle/>", "Test.xml:2: There is no template or registered component called 'Candle'"},
        {R"(<Wick colour="red"/>)", "Test.xml:2: 'Wick' has nothing called 'colour'"},
        {R"(<Wick color="reddish"/>)", "Test.xml:2: 'reddish' is not a colour"},
        {R"(<Wick color="@ash"/>)", "Test.xml:2: The style sheet has no value 'ash'"},
        {R"(<Wick style="cold"/>)", "Test.xml:2: There is no style 'cold'"},
        {R"(<Wick oil="Whale"/>)", "Test.xml:2: There is no Oil called 'Whale'"},
        {R"(<Wick onLit="Add"/>)", "Test.xml:2: No enclosing component describes the handler 'Add'"},
        {R"(<Wick label="$none"/>)", "Test.xml:2: Test has no parameter 'none'"},
        {"<Lamp/>", "Test.xml:2: Lamp needs 'glass'"},
        {R"(<Lamp glass="."><Object id="wicks"/></Lamp>)", "Test.xml:2: 'wicks' has no Wick"},
        {R"(<Holder><Wick into="lid"/></Holder>)", "Test.xml:2: There is no slot 'lid'"},
        {"<Loop/>", "assets/templates/Loop.xml:2: Loop includes itself"},
        {"<Wick label=/>", "Test.xml:2: "},
    };
    for (const auto& [element, message] : cases) {
        // The element goes on the second line, which the expected messages name. Loop is reported
        // in its own file instead, where the inclusion stands.
        const std::string xml = "<Object>\n" + element + "</Object>";
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<Base::FormatError>(HasSubstr(message)));
        // A build that fails halfway must remove the objects it had already made.
        EXPECT_TRUE(Scene::Roots().empty());
    }
}

TEST_F(TemplateTest, DataAssetsAreSharedCheckedByTypeAndMayReferInACircle) {
    WriteAsset("data/Spilt.json", R"({"type": "Oil", "liters": 1})");
    Oil& oil = Assets::Load<Oil>("Oil");
    EXPECT_EQ(oil.tint, (Color{1, 0, 0}));
    EXPECT_EQ(oil.spare->spare->litres, 9);
    // Following the circle ends at the very same object and not at a second load of it.
    EXPECT_TRUE(oil.spare->spare->spare == &oil);
    // The name exists, but as another type, which counts as not found.
    EXPECT_FALSE(Assets::Find<Template>("Reserve"));
    EXPECT_FALSE(Assets::Find<Oil>("Holder"));
    // A file that is present but faulty throws even from Find; an empty result is kept for what
    // does not exist as that type.
    EXPECT_THAT([] { Assets::Find<Oil>("Spilt"); },
                ThrowsMessage<Base::FormatError>(HasSubstr("assets/data/Spilt.json: Oil has no field 'liters'")));
}

}  // namespace
