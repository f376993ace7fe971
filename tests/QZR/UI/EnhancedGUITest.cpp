/*
 * Compares the styles offered by the QZR and Hollowpine helpers with the skin they are derived
 * from. The fixture installs a skin with unusual values, and one table lists what each style
 * should change and what it should leave alone. Further checks show that a style is a copy made at
 * each read, and that the layout options and the override colour agree between the two helpers.
 */
#include "Hollowpine/UI/EnhancedGUI.h"

#include "QZR/UI/EnhancedGUI.h"

#include <gmock/gmock.h>

namespace QZR {
namespace {

namespace Gui = Engine::Gui;
using Gui::Anchor;

// A skin of its own, so that a style that does not start from the current skin shows.
class EnhancedGUITest : public testing::Test {
protected:
    // The sizes 31 and 33 tell a copy of the label from a copy of the button. The button's
    // alignment is left unset, which is why the toolkit's richButton is expected at UpperLeft
    // while centeredButton sets its own.
    EnhancedGUITest() {
        skin.label.name = "label";
        skin.label.fontSize = 31;
        skin.label.normal.text = Base::Color::Parse("#B9B5EE");
        skin.label.alignment = Anchor::LowerRight;
        skin.button.name = "button";
        skin.button.fontSize = 33;
        skin.button.lip = Base::Color::Parse("#262355");
        Gui::SetSkin(&skin);
    }
    // Gui is given a pointer to a member of this fixture. The destructor's body runs before
    // members are destroyed, so the pointer is cleared while the skin still exists.
    ~EnhancedGUITest() override { Gui::SetSkin(nullptr); }

    Gui::Skin skin;
};

TEST_F(EnhancedGUITest, EachStyleIsTheSkinsWithItsOwnChanges) {
    using Style = Gui::Style;
    // Each row names a style, the skin entry it starts from and the values it should end with.
    // LowerRight and 31 in a label row mean the style must not touch them, whereas
    // categoryTitleStyle replaces both with MiddleCenter and 14. The two helpers are not
    // interchangeable: centeredTextStyle has rich text in the toolkit and not in QZR.
    const struct {
        const char* property;
        // A plain function pointer is enough because the styles are read through static functions.
        // The style is therefore built inside the loop, after the skin is installed.
        Style (*read)();
        const char* from;
        bool richText;
        bool wordWrap;
        Anchor alignment;
        float fontSize;
    } cases[] = {
        {"richText", &EnhancedGUI::richText, "label", true, false, Anchor::LowerRight, 31},
        {"labelWrapStyle", &EnhancedGUI::labelWrapStyle, "label", false, true, Anchor::LowerRight, 31},
        {"richLabelWrapStyle", &EnhancedGUI::richLabelWrapStyle, "label", true, true, Anchor::LowerRight, 31},
        {"categoryTitleStyle", &EnhancedGUI::categoryTitleStyle, "label", true, false, Anchor::MiddleCenter, 14},
        {"centeredTextStyle", &EnhancedGUI::centeredTextStyle, "label", false, false, Anchor::MiddleCenter, 31},
        {"centeredWrapTextStyle", &EnhancedGUI::centeredWrapTextStyle, "label", true, true, Anchor::MiddleCenter, 31},
        {"centeredButton", &EnhancedGUI::centeredButton, "button", false, false, Anchor::MiddleCenter, 33},
        {"toolkit centeredTextStyle", &Hollowpine::EnhancedGUI::centeredTextStyle, "label", true, false,
         Anchor::MiddleCenter, 31},
        {"toolkit centeredWrapTextStyle", &Hollowpine::EnhancedGUI::centeredWrapTextStyle, "label", true, true,
         Anchor::MiddleCenter, 31},
        {"toolkit richButton", &Hollowpine::EnhancedGUI::richButton, "button", true, false, Anchor::UpperLeft, 33},
        {"toolkit categoryTitleStyle", &Hollowpine::EnhancedGUI::categoryTitleStyle, "label", true, false,
         Anchor::MiddleCenter, 14},
    };
    for (const auto& expected : cases) {
        const Style style = expected.read();
        // Name, text colour and lip are compared with the skin entry itself, since none of the
        // listed styles changes them. For a label row the lip is simply the unset default on both
        // sides.
        const Style& origin = skin.GetStyle(expected.from);
        // The property name is added to each message because the loop would otherwise not show
        // which row failed.
        EXPECT_EQ(style.name, origin.name) << expected.property;
        EXPECT_EQ(style.normal.text, origin.normal.text) << expected.property;
        EXPECT_EQ(style.lip, origin.lip) << expected.property;
        EXPECT_EQ(style.richText, expected.richText) << expected.property;
        EXPECT_EQ(style.wordWrap, expected.wordWrap) << expected.property;
        EXPECT_EQ(style.alignment, expected.alignment) << expected.property;
        EXPECT_EQ(style.fontSize, expected.fontSize) << expected.property;
    }
}

TEST_F(EnhancedGUITest, EveryReadIsAFreshCopy) {
    Gui::Style first = EnhancedGUI::richText();
    const Gui::Style second = EnhancedGUI::richText();
    // Writes to the first copy must reach neither the second copy nor the skin. The skin's
    // richText must stay false too, although the helper turns it on in what it returns.
    first.fontSize = 50;
    first.richText = false;
    EXPECT_EQ(second.fontSize, 31);
    EXPECT_TRUE(second.richText);
    EXPECT_EQ(skin.label.fontSize, 31);
    EXPECT_FALSE(skin.label.richText);

    // A change to the skin shows in the next read.
    skin.button.fontSize = 40;
    EXPECT_EQ(Hollowpine::EnhancedGUI::richButton().fontSize, 40);
}

TEST_F(EnhancedGUITest, AutoWidthTakesTheWidthOfTheGroup) {
    using Kind = Gui::Layout::Option::Kind;
    // Both helpers must give the same pair in the same order: a width of 0, so the control asks
    // for no room itself, and then expansion switched on, so that it fills the group.
    for (const auto& options : {EnhancedGUI::autoWidth(), Hollowpine::EnhancedGUI::autoWidth()}) {
        EXPECT_EQ(options[0].kind, Kind::Width);
        EXPECT_EQ(options[0].value, 0);
        EXPECT_EQ(options[1].kind, Kind::ExpandWidth);
        EXPECT_EQ(options[1].value, 1);
    }
    EXPECT_EQ(Hollowpine::EnhancedGUI::prefabOverrideColor, EnhancedGUI::prefabOverrideColor);
    // Compared as whole bytes, so the check does not hang on the exact fractions behind the
    // colour.
    EXPECT_EQ(Base::Color32::From(EnhancedGUI::prefabOverrideColor), (Base::Color32{52, 166, 228, 255}));
}

}  // namespace
}  // namespace QZR
