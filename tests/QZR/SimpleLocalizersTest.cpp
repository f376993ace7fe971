/*
 * Exercises the two localizers, Localization and SimpleLocalization, together with the components
 * that put their text on labels. The fixture writes tables, a greeting and a colour list and
 * restarts the runtime, so each test begins with the same assets and a German locale. The tests
 * then change language, device or user setting and read the resulting text, including what appears
 * when an instance, a table or a key is absent.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Label.h"
#include "Hollowpine/Core/GlobalData.h"
#include "QZR/Localization/Localization.h"
#include "QZR/Localization/SimpleLocalization.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

using Engine::Label;

class SimpleLocalizers : public Testing::EngineTest {
protected:
    // Assets and locale are set before Restart so that start-up sees them. Nothing here has German
    // text, so the tests begin in English and have to ask for French.
    SimpleLocalizers() {
        WriteAsset("tables/a.xml", R"(<localizationData><loc><id>tap</id><EN>Tap</EN><FR>Touchez</FR></loc>
                                      <loc><id>click</id><EN>Click</EN><FR>Cliquez</FR></loc></localizationData>)");
        WriteAsset("data/Greeting.json", R"({"type": "LocalizedText", "textEN": "Hello", "textFR": "Salut"})");
        WriteAsset("data/Reds.json", R"({"type": "TextColors", "colorNames": [{"Name": "red", "Color": "#F00"}]})");
        locale = "de";
        Restart();
    }

    // Adds the table in memory under a name, so that markup can refer to it, and returns it for
    // calls that take the asset itself.
    static Engine::TextAsset& Table(std::string name, std::string xml) {
        auto& table = Engine::Assets::Add<Engine::TextAsset>(std::move(name));
        table.text = std::move(xml);
        return table;
    }
};

TEST_F(SimpleLocalizers, OneTableServesOneLanguageAtATime) {
    // The id "a" occurs twice and the later entry wins over "Old". It has no French text, while
    // "b" has nothing but French. Red is in the colour list, so #F00 becomes FF0000FF. Blue is
    // not, and falls back to FFFFFF.
    Table("Table", R"(<localizationData>
        <localization><id>a</id><English>Old</English><French/></localization>
        <localization><id>a</id><English>%c:red%Hot%ce% %c:blue%Cold%ce%</English></localization>
        <localization><id>b</id><French>Bé</French></localization></localizationData>)");
    auto& root =
        Build(R"(<SimpleLocalization supportedLanguages="French" localisationFile="Table" textColors="Reds"/>)");
    SimpleLocalization& simple = *root.Get<SimpleLocalization>();
    EXPECT_TRUE(root.IsKeptAcrossScenes());
    EXPECT_EQ(SimpleLocalization::Localize("a"), "<color=#FF0000FF>Hot</color> <color=#FFFFFF>Cold</color>");

    // Counts the language changes that are announced. Setting French a second time changes nothing
    // and must not raise the count to 2.
    int loads = 0;
    SimpleLocalization::OnLanguageChanged.Add(&root, [&] { ++loads; });
    simple.SetCurrentLanguage(Language::French);
    simple.SetCurrentLanguage(Language::French);
    EXPECT_EQ(loads, 1);
    // The keys belong to the current language, so "a" drops out under French and is then returned
    // as its own text.
    EXPECT_THAT(simple.LocalizationKeys(), testing::ElementsAre("b"));
    EXPECT_EQ(SimpleLocalization::Localize("a"), "a");
    // The tags are left unclosed, and broken XML must throw instead of passing as an empty table.
    EXPECT_THROW(SimpleLocalization::UpdateLocalizationFile(Table("Torn", "<a><b>")), Base::FormatError);
}

TEST_F(SimpleLocalizers, WithoutAnInstanceOrATableTheKeyIsTheText) {
    EXPECT_EQ(SimpleLocalization::Localize("a"), "a");
    // The newer instance replaces the older one. RunFrames lets the removal finish, after which
    // the ref to the older reads as empty.
    const Base::Ref<SimpleLocalization> older = Spawn<SimpleLocalization>();
    const Base::Ref<SimpleLocalization> newer = Spawn<SimpleLocalization>();
    RunFrames();
    EXPECT_FALSE(older);
    EXPECT_EQ(SimpleLocalization::Instance(), newer);
    EXPECT_EQ(SimpleLocalization::Localize("a"), "a");
    // Each lookup leaves exactly one warning, in this order: the first finds no instance, the
    // second finds an instance but no such key.
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::ElementsAre("Localization instance is null", "Localization key not found: 'a'"));
}

TEST_F(SimpleLocalizers, ALabelTakesTheKeyOfItsDeviceAndFollowsTheLanguage) {
    Localization::Instance()->supportedLanguages = {Language::English};
    Localization::Instance()->localisationFilesPath = {"tables"};
    // Without touch support the label takes the pc key, hence "Click". The markup asks for italic
    // alone, so the bold checked below must be added without clearing the italic.
    const Label& label = *Build(R"(<Label italic="true" with="MultiPlatformTextLocalizer" localizationId="tap"
                                          pcLocalizationId="click"/>)")
                              .Get<Label>();
    EXPECT_EQ(label.Text(), "Click");
    EXPECT_TRUE(label.IsBold() && label.italic);
    // Touch is switched on before the language changes, because the change is what makes the label
    // choose its key again. It moves from "click" to "tap" and reads "Touchez", even though French
    // is not in the supported list.
    Engine::Input::Feed::SetSupportsTouch(true);
    Localization::Instance()->SetCurrentLanguage(Language::French);
    EXPECT_EQ(label.Text(), "Touchez");
}

TEST_F(SimpleLocalizers, TheToolkitsTextIsEnglishUnlessItsLanguageIsFrench) {
    auto& sign = Build(R"(<Label with="SimpleLocalizedText" localizedText="Greeting"/>)");
    // German has no text in the greeting and falls back to English.
    for (const auto& [language, text] : {std::pair(Language::French, "Salut"), {Language::German, "Hello"}}) {
        Hollowpine::GlobalData::Instance()->userLanguage = language;
        // Switching the object off and on makes it read the user's language again, so the language
        // has to be set first.
        sign.SetActive(false);
        sign.SetActive(true);
        EXPECT_EQ(sign.Get<Label>()->Text(), text);
    }
}

}  // namespace
}  // namespace QZR
