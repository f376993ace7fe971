/*
 * Runs localized labels and language buttons against a small string table that the fixture writes
 * itself, so an expected text can be traced back to a row of it. The tests build templates, run
 * frames so that the components catch up, and then read back text, direction, button sprites and
 * the stored language. The Localization instance is shared state: it must be pointed at the table
 * before a label is built, and a language set on it reaches labels that already stand.
 */
#include "Engine/Assets/Template.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/UI/Text/LanguageButton.h"
#include "Game/UI/Text/TextLocalizer_QX.h"
#include "QZR/Localization/Localization.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using Engine::Label;
using QZR::Language;
using QZR::Localization;

class LocalizedLabels : public Testing::EngineTest {
protected:
    LocalizedLabels() {
        // The markup is escaped in the table so that it reaches the label as text rather than as
        // XML elements. The row "blank" has an id and no text in either language, which is a
        // different case from a key with no row.
        WriteAsset("tables/a.xml", R"(<localizationData>
            <loc><id>offer</id><EN>%n% %what%%gone%, %n%!</EN><IW>&lt;i>קנה&lt;/i> %n% %what%</IW></loc>
            <loc><id>eggs</id><EN>eggs</EN><IW>ביצים</IW></loc>
            <loc><id>blank</id></loc></localizationData>)");
        // "egsg" matches no id in the table above, so this template must fail its check.
        WriteAsset("templates/Typo.xml", R"(<Label with="TextLocalizer_QX" key="egsg"/>)");
        Restart();
        Localization::HasAsset();
        // Set after the restart, on the instance the tests will use. English alone is listed as
        // supported, yet the tests still reach the Hebrew texts through a button or
        // SetCurrentLanguage.
        Localization::Instance()->supportedLanguages = {Language::English};
        Localization::Instance()->localisationFilesPath = {"tables"};
    }
};

TEST_F(LocalizedLabels, FollowTheirKeyTheirReplacementsAndTheLanguageButtons) {
    auto& root = Build(R"(<Canvas>
        <Label with="TextLocalizer_QX" key="offer">
          <replacements>
            <item toReplace="%n%" replaceWith="&lt;b>12&lt;/b>"/>
            <item toReplace="" replaceWith="x"/>
            <item toReplace="%what%" replaceWith="eggs" isLocalizedKey="true"/>
            <item toReplace="%gone%"/>
          </replacements>
        </Label>
        <Image repeat="2" with="LanguageButton" buttonImage="." buttonCyanSprite="diamond" buttonOrangeSprite="coin"/>
      </Canvas>)");
    const Label& label = *root.GetInChildren<Label>();
    const auto buttons = root.GetAllInChildren<LanguageButton>();
    const auto lookOf = [&](int index) {
        return buttons[index]->Owner().Get<Engine::Image>()->GetSprite()->AssetName();
    };
    // Set before the first frame. Button 0 keeps its default and stands for English, so it wears
    // the orange sprite "coin" of the current language and button 1 the cyan "diamond".
    buttons[1]->language = Language::Hebrew;
    RunFrames(2);
    // From "%n% %what%%gone%, %n%!": both %n% become the bold 12, %what% is looked up as the key
    // "eggs", and %gone%, which has no replacement text, vanishes. The item with an empty
    // toReplace leaves no trace.
    EXPECT_EQ(label.Text(), "<b>12</b> eggs, <b>12</b>!");
    EXPECT_EQ(lookOf(0) + lookOf(1), "coindiamond");
    // A click on the language already in use stores no choice.
    buttons[0]->ButtonClicked();
    EXPECT_FALSE(Engine::Preferences::HasKey("Language"));

    buttons[1]->ButtonClicked();
    // The localized replacement is looked up again in the new language, so %what% turns Hebrew
    // along with the sentence around it.
    EXPECT_EQ(label.Text(), "<i>קנה</i> <b>12</b> ביצים");
    EXPECT_TRUE(label.IsRightToLeft());
    EXPECT_EQ(lookOf(0) + lookOf(1), "diamondcoin");
    EXPECT_EQ(Engine::Preferences::GetInt("Language"), 17);

    buttons[0]->ButtonClicked();
    EXPECT_FALSE(label.IsRightToLeft());
    auto& localizer = *root.GetInChildren<TextLocalizer_QX>();
    EXPECT_TRUE(localizer.HasReplacements());
    // Assigning the list does not redo the text, hence the ForceLocalize. Placeholders without an
    // item now stay as written.
    localizer.replacements = {{"%n%", "7"}};
    localizer.ForceLocalize();
    EXPECT_EQ(label.Text(), "7 %what%%gone%, 7!");
    localizer.replacements.clear();
    EXPECT_FALSE(localizer.HasReplacements());
    // The order matters: "eggs" puts up the text that the blank and the unknown key must then
    // leave standing.
    for (const char* key : {"eggs", "blank", "unknown"}) {
        root.GetInChildren<TextLocalizer_QX>()->SetKey(key);
        EXPECT_EQ(label.Text(), "eggs") << key;
    }
}

TEST_F(LocalizedLabels, CatchUpWithALoadBeforeTheirFirstFrame) {
    Localization::Instance()->SetCurrentLanguage(Language::English);
    RunFrames(2);
    const Label& label = *Build(R"(<Label with="TextLocalizer_QX" key="eggs"/>)").Get<Label>();
    EXPECT_EQ(label.Text(), "eggs");
    // The language changes between the build and the label's first frame, so a label that took its
    // text at the build must still notice the change.
    Localization::Instance()->SetCurrentLanguage(Language::Hebrew);
    RunFrames();
    EXPECT_EQ(label.Text(), "ביצים");
}

// A language whose table has broken since the first text leaves the one shown, its direction and the stored choice.
TEST_F(LocalizedLabels, AButtonForALanguageThatCannotBeReadChangesNothing) {
    auto& root = Build(R"(<Canvas>
        <Label with="TextLocalizer_QX" key="eggs"/>
        <Image with="LanguageButton" buttonImage="." buttonCyanSprite="diamond" buttonOrangeSprite="coin"/>
      </Canvas>)");
    auto& button = *root.GetInChildren<LanguageButton>();
    button.language = Language::Hebrew;
    RunFrames(2);
    // The table breaks after the English texts were read. The closing tag on its second line does
    // not match the open <loc>, which is where the expected error points.
    WriteAsset("tables/a.xml", "<localizationData>\n<loc></localizationData>");
    Testing::ExpectError("in line 2 of");
    button.ButtonClicked();
    EXPECT_EQ(Localization::Instance()->CurrentLanguage(), Language::English);
    EXPECT_FALSE(Engine::Preferences::HasKey("Language"));
    EXPECT_EQ(button.Owner().Get<Engine::Image>()->GetSprite()->AssetName(), "diamond");

    // A label built after the failure still finds its English text, so the failed load has not
    // thrown away what was there.
    const Label& later = *Build(R"(<Label with="TextLocalizer_QX" key="eggs"/>)").Get<Label>();
    RunFrames();
    EXPECT_EQ(later.Text(), "eggs");
    EXPECT_FALSE(later.IsRightToLeft());
}

TEST_F(LocalizedLabels, AnUnknownKeyFailsTheTemplatesCheck) {
    EXPECT_THAT([] { Engine::Assets::Load<Engine::Template>("Typo").Check(); },
                testing::ThrowsMessage<Base::Error>(testing::HasSubstr("egsg")));
}

}  // namespace
}  // namespace Game
