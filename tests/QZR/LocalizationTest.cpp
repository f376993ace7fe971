/*
 * Checks key lookup, language choice, colour markup and the table check against small XML tables
 * that the fixture writes. Loading is lazy: the fixture restarts the runtime and names the
 * languages and the folder, and the first text asked for reads the tables, so a test can still
 * change files, settings or the stored choice before that. A listener notes the text it sees at
 * each refresh, so its list tells both how often listeners were told and in which language. The
 * order of lookups, language changes and frames is therefore part of what a test expects.
 */
#include "QZR/Localization/Localization.h"

#include "Base/Text.h"
#include "Engine/Storage/Preferences.h"
#include "QZR/Localization/LocalizationEvents.h"
#include "QZR/Localization/TextTable.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

// Stands in for a label on screen: each refresh looks the key up anew, so one entry in shown is
// one notice, with the text current at that moment.
struct Sign : Base::Object {
    Sign() {
        // Adding the same handler twice must still give one call per notice, or the tests that
        // compare shown would see each text doubled.
        eventSystem.Listen({this, &Sign::Refresh});
        eventSystem.Listen({this, &Sign::Refresh});
    }
    void Refresh() { shown.push_back(Localization::Localize("hello")); }

    LocalizationEvents eventSystem;
    std::vector<std::string> shown;
};

class Texts : public Testing::EngineTest {
protected:
    Texts() {
        // The byte order mark and the stray word before the root must be skipped. The entry
        // without an id adds no key, the second EN of 'rich' loses to the first, and its escaped
        // and CDATA parts join into one text.
        WriteAsset("tables/a.xml", "\xEF\xBB\xBFjunk"
                                   R"(<localizationData>
            <loc><id>hello</id><EN>Hi</EN></loc>
            <loc><EN>No key</EN></loc>
            <loc><id>rich</id><EN>&lt;b&gt;a<![CDATA[</b>]]></EN><EN>second</EN>
                 <IW>&lt;b&gt;שלום 12&lt;/b&gt;&lt;br&gt;%c:gold%x%ce%</IW></loc></localizationData>)");
        // Repeats 'hello' from a.xml. In a lookup this later table wins, so English gives Hello
        // and not Hi, though Check reports the clash.
        WriteAsset("tables/b.xml",
                   "<localizationData><loc><id>hello</id><EN>Hello</EN><FR>Salut</FR></loc></localizationData>");
        Reset();
    }

    // The asset is set up after the restart, before anything has asked for a text. The default
    // 'de' is not a supported language, so a test that stores no choice starts in English.
    // ASSERT_TRUE returns from its function, which a constructor does not allow, hence a separate
    // void method.
    void Reset(const char* desktop = "de") {
        locale = desktop;
        Restart();
        ASSERT_TRUE(Localization::HasAsset());
        Asset().supportedLanguages = {Language::English, Language::French};
        Asset().localisationFilesPath = {"tables"};
    }

    // Static, so that a lambda without captures can call it, and it asks for the instance each
    // time instead of holding one across a restart.
    static Localization& Asset() { return *Localization::Instance(); }
};

TEST_F(Texts, ACapitalIsTheCurrentLanguages) {
    WriteAsset("tables/c.xml", "<localizationData><loc><id>pearl</id><EN>pearl</EN><TR>inci</TR><NL>parel</NL></loc>"
                               "</localizationData>");
    // Set before the first text, so the load already knows the three languages for which c.xml has
    // a text.
    Asset().supportedLanguages = {Language::English, Language::Turkish, Language::Dutch};
    const struct {
        Language language;
        std::string text, capital;
    } cases[] = {
        {Language::English, "inci", "Inci"},
        {Language::Turkish, "inci", "İnci"},
        {Language::Turkish, "ırmak", "Irmak"},
        {Language::English, "ärger über", "Ärger über"},
        {Language::English, "ßtraße", "Sstraße"},
        {Language::Dutch, "ijsvogel", "IJsvogel"},
        {Language::Turkish, "", ""},
    };
    // The language is asserted first, so that a refused change does not show up as a wrong
    // capital. The capital may be longer than the letter it replaces (ß gives Ss), Dutch raises
    // both letters of ij, and later words stay as they are.
    for (const auto& each : cases) {
        Asset().SetCurrentLanguage(each.language);
        ASSERT_EQ(Asset().CurrentLanguage(), each.language);
        EXPECT_EQ(Localization::Capitalize(each.text), each.capital) << each.text;
    }
}

TEST_F(Texts, TheFirstOneLoadsTheTablesAndListenersFollowTheLanguage) {
    const Sign sign;
    // HasKey looks at loaded texts and loads nothing, so it is false here; IsKnownKey reads the
    // tables for their keys but tells no listener.
    EXPECT_FALSE(Localization::HasKey("hello"));
    EXPECT_TRUE(Localization::IsKnownKey("hello"));
    EXPECT_EQ(Localization::Localize("rich"), "<b>a</b>");
    EXPECT_THAT(sign.shown, testing::ElementsAre("Hello"));
    RunFrames(2);
    Asset().SetCurrentLanguage(Language::French);
    Asset().SetCurrentLanguage(Language::French);
    RunFrames(2);
    // The first load gives two notices, one at once and one within the next frames; the change to
    // French gives one, and setting French again gives none.
    EXPECT_THAT(sign.shown, testing::ElementsAre("Hello", "Hello", "Salut"));

    EXPECT_TRUE(Localization::HasKey("rich"));
    // A known key without a text in the current language gives an empty text and no warning; an
    // unknown key gives itself and one warning.
    EXPECT_EQ(Localization::Localize("rich"), "");
    EXPECT_EQ(Localization::Localize("nope"), "nope");
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning),
                testing::ElementsAre("[Localization] key not found: 'nope'"));
}

// Only the current language's texts are kept, so each change of language reads the tables again; the keys stay known
// whatever language they have a text in.
TEST_F(Texts, EachChangeOfLanguageGivesItsOwnTextsAndEveryKeyStaysKnown) {
    const Sign sign;
    EXPECT_EQ(Localization::Localize("hello"), "Hello");
    // French comes twice with English between, so a text left over from the language before would
    // show: 'rich' must be empty, then filled, then empty again.
    const std::tuple<Language, const char*, const char*> steps[] = {
        {Language::French, "Salut", ""}, {Language::English, "Hello", "<b>a</b>"}, {Language::French, "Salut", ""}};
    for (const auto& [language, hello, rich] : steps) {
        Asset().SetCurrentLanguage(language);
        EXPECT_EQ(Localization::Localize("hello"), hello);
        EXPECT_EQ(Localization::Localize("rich"), rich);
        for (const char* key : {"hello", "rich"}) {
            EXPECT_TRUE(Localization::IsKnownKey(key)) << key;
            EXPECT_TRUE(Localization::HasKey(key)) << key;
        }
        EXPECT_FALSE(Localization::IsKnownKey("nope"));
        EXPECT_NO_THROW(Localization::RequireKnownKey("rich"));
        EXPECT_THROW(Localization::RequireKnownKey("nope"), Base::ArgumentError);
    }
    EXPECT_THAT(Asset().LocalizationKeys(), testing::ElementsAre("hello", "rich"));
    RunFrames(2);
    // The first text and the three changes each refresh at once. The fifth entry is the first
    // load's later notice, which reads the language current when it arrives, so it shows Salut and
    // not Hello.
    EXPECT_THAT(sign.shown, testing::ElementsAre("Hello", "Salut", "Hello", "Salut", "Salut"));
    EXPECT_THAT(Testing::Logged(Base::Log::Level::Warning), testing::IsEmpty());
}

// A key asked for before the first text reads every language, whichever is loaded next.
TEST_F(Texts, AKeyAskedForFirstServesTheLanguageLoadedNext) {
    const Sign sign;
    // Stored before anything asks for the language, so the first load is already in French.
    Engine::Preferences::SetInt("chosenLanguage", 1);
    EXPECT_TRUE(Localization::IsKnownKey("rich"));
    EXPECT_FALSE(Localization::HasKey("rich"));
    EXPECT_EQ(Localization::Localize("hello"), "Salut");
    EXPECT_TRUE(Localization::IsKnownKey("rich"));
    RunFrames(2);
    // Two entries, as for a plain first load: asking for the key beforehand added no notice.
    EXPECT_THAT(sign.shown, testing::ElementsAre("Salut", "Salut"));
}

// The files are read again at a change of language; one that has broken since keeps the language and the texts shown,
// and is read once mended.
TEST_F(Texts, ABrokenFileAtAChangeOfLanguageKeepsTheTextsShown) {
    const Sign sign;
    EXPECT_EQ(Localization::Localize("hello"), "Hello");
    // The loc element is closed by the wrong tag on the second line, which is the line the error
    // must name.
    WriteAsset("tables/b.xml", "<localizationData>\n<loc></localizationData>");
    Testing::ExpectError("in line 2 of");
    Asset().SetCurrentLanguage(Language::French);
    EXPECT_EQ(Asset().CurrentLanguage(), Language::English);
    EXPECT_EQ(Localization::Localize("hello"), "Hello");
    EXPECT_TRUE(Localization::IsKnownKey("rich"));

    // A new French word, Bonjour for Salut, proves that the file was read again and not served
    // from memory.
    WriteAsset("tables/b.xml", "<localizationData><loc><id>hello</id><FR>Bonjour</FR></loc></localizationData>");
    Asset().SetCurrentLanguage(Language::French);
    EXPECT_EQ(Localization::Localize("hello"), "Bonjour");
    // The failed change told no listener, so Bonjour follows Hello directly.
    EXPECT_THAT(sign.shown, testing::ElementsAre("Hello", "Bonjour"));
}

// Read for one language, a table keeps every key, those without a text in it too, and no other language's text.
TEST_F(Texts, ATableReadForOneLanguageKeepsEveryKeyAndThatLanguageAlone) {
    const auto entries = TextTable::ParseEntries(R"(<localizationData>
        <loc><id>hello</id><EN>Hello</EN><FR>Salut</FR><FR>Bonjour</FR></loc>
        <loc><id>only_en</id><EN>Only</EN></loc></localizationData>)",
                                                 "loc", "FR");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id, "hello");
    // The whole map is compared, so this also shows that EN was left out and that the first of two
    // FR texts wins.
    EXPECT_EQ(entries[0].texts, (std::map<std::string, std::string, std::less<>>{{"FR", "Salut"}}));
    EXPECT_EQ(entries[1].id, "only_en");
    EXPECT_THAT(entries[1].texts, testing::IsEmpty());
}

TEST_F(Texts, TheFirstLanguageIsTheChosenOneOrElseTheDevices) {
    // The stored 1 is French and beats the device's 'en'. The stored 2 picks no supported
    // language, so the locale decides; with -1 and an unsupported 'de_DE', English is left.
    const std::tuple<int, const char*, Language> cases[] = {
        {1, "en", Language::French}, {2, "fr_FR.UTF-8", Language::French}, {-1, "de_DE", Language::English}};
    for (const auto& [chosen, locale, language] : cases) {
        Reset(locale);
        Engine::Preferences::SetInt("chosenLanguage", chosen);
        EXPECT_EQ(Asset().CurrentLanguage(), language) << chosen;
    }
    EXPECT_EQ(LocalizationHelpers::FromLocale("zh_TW.UTF-8"), Language::ChineseTraditional);
    EXPECT_EQ(LocalizationHelpers::FromLocale("C"), Language::Unknown);
    // A value outside the enumeration still gets a usable code, EN.
    EXPECT_EQ(LocalizationHelpers::ToIsoCode(Language(99)), "EN");
}

TEST_F(Texts, AnEmptyFileListCountsAsLoaded) {
    const Sign sign;
    Asset().localisationFilesPath.clear();
    EXPECT_EQ(Localization::Localize("hello"), "hello");
    RunFrames(2);
    // Two notices, the same as for a load from files, although there was nothing to read.
    EXPECT_EQ(sign.shown.size(), 2);
}

TEST_F(Texts, ABrokenFileSpoilsTheLoadAndTheNextTextTriesAgain) {
    const Sign sign;
    WriteAsset("tables/b.xml", "<localizationData>\n<loc></localizationData>");
    Testing::ExpectError("in line 2 of");
    // One broken file spoils the whole load: a.xml has a text for 'hello', yet the key itself
    // comes back and listeners hear nothing.
    EXPECT_EQ(Localization::Localize("hello"), "hello");
    RunFrames(2);
    EXPECT_THAT(sign.shown, testing::IsEmpty());

    WriteAsset("tables/b.xml", "<localizationData/>");
    // No restart is needed after the failure. With b.xml now empty, the text of a.xml shows.
    EXPECT_EQ(Localization::Localize("hello"), "Hi");
}

TEST_F(Texts, TablesMayBeAssetsWhichAnnounceNoLoad) {
    const Sign sign;
    Asset().fileSource = Localization::eLocalizationFilesSource::assets;
    WriteAsset("text/greetings.xml",
               "<localizationData><loc><id>hello</id><EN>Hello</EN><FR>Salut</FR></loc></localizationData>");
    // Loaded after greetings.xml is written, since that is where its texts come from.
    Asset().localisationFiles = {Engine::Assets::Load<TextTable>("common"),
                                 Engine::Assets::Load<TextTable>("greetings")};
    EXPECT_EQ(Localization::Localize("common_ok"), "OK");
    RunFrames(2);
    // One notice where a load from files gives two.
    EXPECT_EQ(sign.shown.size(), 1);

    // Their texts stay with them, so a change of language reads no file.
    WriteAsset("text/greetings.xml", "<localizationData>\n<loc></localizationData>");
    Asset().SetCurrentLanguage(Language::French);
    EXPECT_TRUE(Localization::IsKnownKey("common_ok"));
    EXPECT_THAT(sign.shown, testing::ElementsAre("Hello", "Salut"));
}

TEST_F(Texts, TheSupportedListNarrowsToTheGivenOrder) {
    Asset().supportedLanguages = {Language::English, Language::French, Language::German};
    const Language kept[] = {Language::German, Language::Japanese, Language::English};
    Asset().UpdateLanguageSystems(kept);
    // The order comes from the given list. Japanese falls out because it was not supported, French
    // because it was not given.
    EXPECT_EQ(Asset().supportedLanguages, (std::vector{Language::German, Language::English}));
}

TEST_F(Texts, RightToLeftOnesKeepTheirOrder) {
    Localization::UseRTLGetText = Localization::RemoveHTMLForRTL = true;
    // Both switches are on, but English is not right to left, so its bold tags stay.
    EXPECT_EQ(Localization::Localize("rich"), "<b>a</b>");
    Asset().SetCurrentLanguage(Language::Hebrew);
    // The bold tags go, while the line break and the colour stay; the letters and the 12 keep
    // their stored order.
    EXPECT_EQ(Localization::Localize("rich"), "שלום 12<br><color=#FFC93CFF>x</color>");
}

TEST_F(Texts, ColourTagsBecomeMarkup) {
    // A percent sign that belongs to no tag stays, even right before the closing one, and a tag
    // without a colour name gives white.
    EXPECT_EQ(Localization::ColorizeText("5% %c:gold%1%%ce%, %c:%2%ce%"),
              "5% <color=#FFC93CFF>1%</color>, <color=#FFFFFF>2</color>");
    // Left untouched: a capital in the name, nothing between the tags, a line break inside, and no
    // closing tag.
    for (const char* text : {"%c:Gold%1%ce%", "%c:gold%%ce%", "%c:gold%a\nb%ce%", "%c:gold"})
        EXPECT_EQ(Localization::ColorizeText(text), text);
}

TEST_F(Texts, TheCheckFindsClashesAndGaps) {
    // Both faults must be in one message, so Check gathers what it finds before it throws.
    EXPECT_THAT([] { Asset().Check(); }, testing::ThrowsMessage<Base::FormatError>(
                                             testing::AllOf(testing::HasSubstr("b.xml: 'hello' stands twice"),
                                                            testing::HasSubstr("'rich' has no text in FR"))));
}

TEST_F(Texts, TheCheckHoldsEveryTranslationToTheMarkupOfTheFirstLanguage) {
    // Emptied, so that each message expected below comes from b.xml.
    WriteAsset("tables/a.xml", "<localizationData/>");
    // In a raw string \n is two characters, a mark like the others. 'kept' must pass: marks may
    // change order, and German is not supported, so its text is not checked.
    WriteAsset("tables/b.xml", R"(<localizationData>
        <loc><id>kept</id><EN>+%amount%% at %c:gold%tier {value}%ce%&lt;br&gt;\n</EN>
             <FR>\n&lt;br&gt;%c:gold%niveau {value}%ce% : +%amount%%</FR><DE>unused</DE></loc>
        <loc><id>blank</id><EN>Hi</EN><FR></FR></loc>
        <loc><id>absent</id><EN>Hi</EN></loc>
        <loc><id>lost</id><EN>%amount% gold</EN><FR>de l'or</FR></loc>
        <loc><id>doubled</id><EN>%amount% gold</EN><FR>%amount% or %amount%</FR></loc>
        <loc><id>renamed</id><EN>%amount% gold</EN><FR>%montant% or</FR></loc>
        <loc><id>numbered</id><EN>{0} of 50%</EN><FR>{1} sur 50%</FR></loc>
        <loc><id>unclosed</id><EN>%c:gold%10%ce%</EN><FR>%c:gold%10%ce</FR></loc>
        <loc><id>capital</id><EN>%c:gold%10%ce%</EN><FR>%c:Gold%10%ce%</FR></loc>
        <loc><id>empty</id><EN>%c:gold%10%ce%</EN><FR>10%c:gold%%ce%</FR></loc>
        <loc><id>crossed</id><EN>%c:gold%a%ce% %c:red%b%ce%</EN><FR>%c:gold%a %c:red%b%ce%%ce%</FR></loc>
        <loc><id>english</id><EN>%ce%10%c:gold%</EN><FR>%ce%10%c:gold%</FR></loc>
    </localizationData>)");
    Reset();
    std::string message;
    try {
        Asset().Check();
    } catch (const Base::FormatError& error) {
        // Copied out, because the error ends with this block. If nothing is thrown the message
        // stays empty and the comparison below fails.
        message = error.what();
    }
    // The order is free but the list is complete. 'crossed' and 'empty' have the same marks as
    // English and fail on nesting and on an empty span alone.
    EXPECT_THAT(Base::Split(message, "\n"),
                testing::UnorderedElementsAre(
                    "b.xml: 'blank' has no text in FR", "b.xml: 'absent' has no text in FR",
                    "b.xml: 'lost' has nothing in FR where EN has %amount%",
                    "b.xml: 'doubled' has %amount% %amount% in FR where EN has %amount%",
                    "b.xml: 'renamed' has %montant% in FR where EN has %amount%",
                    "b.xml: 'numbered' has {1} in FR where EN has {0}",
                    "b.xml: 'unclosed' has broken colour tags in FR",
                    "b.xml: 'unclosed' has %c:gold% in FR where EN has %c:gold% %ce%",
                    "b.xml: 'capital' has broken colour tags in FR",
                    "b.xml: 'capital' has %ce% in FR where EN has %c:gold% %ce%",
                    "b.xml: 'empty' has broken colour tags in FR", "b.xml: 'crossed' has broken colour tags in FR",
                    "b.xml: 'english' has broken colour tags in EN", "b.xml: 'english' has broken colour tags in FR"));
}

}  // namespace

}  // namespace QZR
