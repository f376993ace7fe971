/*
 * Drives buttons, toggles, sliders, dropdowns and input fields with simulated touches, mouse
 * buttons, keys and text, then checks what they report and where their parts end up. A test builds
 * its controls from XML with Show, finds them by name, subscribes to their events and only then
 * sends input. Handlers write to the fixture's click count or to a local list, so a test can also
 * prove that nothing was heard. Touch positions have y growing upwards.
 */
#include "Base/Errors.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Dropdown.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Label.h"
#include "Support/Engine/UiTest.h"

namespace Engine {
namespace {

// A centred control of size 200 covers 400 to 600 on both axes, so this point hits it.
constexpr Vec2 kMiddle{500, 500};
// Clear of the centred controls, but inside a toggle of size 100 anchored bottom-left.
constexpr Vec2 kCorner{20, 20};

class ControlsTest : public Testing::UiTest {
protected:
    // Buttons subscribed this way share one count, and a test that shows new XML has to subscribe
    // again.
    void CountClicks(std::string_view name) {
        The<Button>(name).onClick.Add(canvas.Get(), [this] { ++clicks; });
    }

    // Keys are fed before the text, with no frame between them, so a test can press Enter and have
    // text follow it at once. Empty text feeds no text event.
    void Keys(std::initializer_list<Key> keys, std::string text = {}) {
        for (const Key key : keys)
            Input::Feed::KeyPress(key);
        if (!text.empty())
            Input::Feed::Text(std::move(text));
        RunFrames();
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOnIt) {
    Show("<Engine.Button name='button' size='200' pressTarget='face'><Image name='face'/></Engine.Button>");
    CountClicks("button");
    Down(kMiddle);
    EXPECT_EQ(Box("face"), "400 408 200 200");
    EXPECT_TRUE(Pointer::IsTouchOverUi(0));
    // Sliding off the held button raises the face from 408 back to 400, and the release out here
    // gives no click.
    Move(kCorner);
    EXPECT_EQ(Box("face"), "400 400 200 200");
    EXPECT_FALSE(Pointer::IsTouchOverUi(0));
    Up(kCorner);

    // Two more presses that must not count: one cancelled while held, one made with the right
    // button.
    Down(kMiddle);
    Input::Feed::CancelTouches();
    Input::Feed::MouseDown(MouseButton::Right, kMiddle);
    Input::Feed::MouseUp(MouseButton::Right, kMiddle);
    RunFrames(4);
    EXPECT_EQ(clicks, 0);

    // This second touch stays down in the corner, and the tap on the button must click all the
    // same.
    Down(kCorner, 1);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Box("face"), "400 400 200 200");
}

TEST_F(ControlsTest, AButtonOutOfReachDoesNotClick) {
    // A later sibling lies on top and takes the tap unless its raycastTarget is off. In the last
    // case the inner button cannot click, yet it still keeps the tap from its parent.
    const std::pair<const char*, int> cases[] = {
        {"<Engine.Button name='b' interactable='false'/>", 0},
        {"<CanvasGroup interactable='false'><Engine.Button name='b'/></CanvasGroup>", 0},
        {"<Engine.Button name='b'/><Image/>", 0},
        {"<Engine.Button name='b'/><Image raycastTarget='false'/>", 1},
        {"<Engine.Button name='b'><Engine.Button interactable='false'/></Engine.Button>", 0},
    };
    for (const auto& [xml, expected] : cases) {
        Show(xml);
        CountClicks("b");
        Tap(kMiddle);
        // Reading the count also zeroes it, so a click in one case cannot leak into the next.
        EXPECT_EQ(std::exchange(clicks, 0), expected) << xml;
    }
}

TEST_F(ControlsTest, AHandlerMayThrowOrFreeItsButton) {
    Show("<Engine.Button name='b'/>");
    // The handler destroys the button whose event is running and then throws, so the event has to
    // cope with both at once.
    The<Button>("b").onClick.Add(canvas.Get(), [this] {
        Named("b").DestroyImmediately();
        throw Base::Error("No luck");
    });
    // Announced before the tap, because the error is raised during it. The second tap lands where
    // the button used to be.
    Testing::ExpectError("No luck");
    Tap(kMiddle);
    Tap(kMiddle);
}

TEST_F(ControlsTest, TogglesAndSlidersTellOfChangesButNotOfSilentOnes) {
    Show(
        R"(<Engine.Toggle name="toggle" anchor="bottom-left" size="100" whenOn="tick"><Image name="tick"/></Engine.Toggle>
            <Engine.Slider name="slider" size="400 50" maxValue="4" wholeNumbers="true">
              <Image id="fillRect"/><Image id="handleRect" size="20"/>
            </Engine.Slider>)");
    // One list serves both controls, so their order is checked too. The toggle writes -1 for on
    // and -2 for off, which a slider running from 0 to 4 cannot produce.
    std::vector<float> heard;
    The<Toggle>("toggle").onValueChanged.Add(canvas.Get(), [&](bool isOn) { heard.push_back(isOn ? -1 : -2); });
    The<Slider>("slider").onValueChanged.Add(canvas.Get(), [&](float value) { heard.push_back(value); });
    EXPECT_FALSE(Named("tick").IsActive());
    Tap(kCorner);
    EXPECT_TRUE(Named("tick").IsActive());
    // The slider spans x 300 to 700, so one whole step is 100 wide. Pressing at 490 gives 1.9,
    // rounded to 2; the drag then passes 3 and stays at 4 beyond the end.
    Pull({490, 500}, {900, 100}, 20);
    The<Toggle>("toggle").SetIsOnWithoutNotify(false);
    // 1.2 rounds to 1, so the fill covers 100 of 400 and the handle centres on x 400.
    The<Slider>("slider").SetValueWithoutNotify(1.2f);
    EXPECT_EQ(heard, (std::vector<float>{-1, 2, 3, 4}));
    EXPECT_EQ(Box("fillRect"), "300 475 100 50");
    EXPECT_EQ(Box("handleRect"), "390 490 20 20");
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAboveWhatFollowsAndATapPicksOne) {
    Show(R"(<Column>
              <Engine.Dropdown name="choice" height="100" captionText="chosen" list="list" item="option">
                <Label name="chosen"/>
                <Object name="list" with="Canvas Column" sortingOrder="5" anchor="bottom-stretch" pivot="0.5 1">
                  <Engine.Button name="option" height="100"><Label/></Engine.Button>
                </Object>
              </Engine.Dropdown>
              <Engine.Button name="below" height="800"/>
            </Column>)");
    auto& choice = The<Dropdown>("choice");
    std::vector<int> heard;
    choice.onValueChanged.Add(canvas.Get(), [&](int index) { heard.push_back(index); });
    EXPECT_EQ(choice.Value(), -1);
    EXPECT_EQ(choice.SelectedText(), "");
    // The first options select index 0 without telling the listener, so the list of heard values
    // starts with the later tap.
    choice.AddOptions({"Low", "High"});
    choice.AddOptions({"Top"});
    EXPECT_EQ(choice.SelectedText(), "Low");
    EXPECT_EQ(The<Label>("chosen").Text(), "Low");
    CountClicks("below");

    // The dropdown fills y 900 to 1000. Its list hangs from the lower edge with options 100 high,
    // which puts the second one at 700 to 800.
    Tap({500, 950});
    EXPECT_TRUE(choice.IsExpanded());
    // The second option lies over the button below, and takes the tap.
    Tap({500, 750});
    EXPECT_FALSE(choice.IsExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(choice.SelectedText(), "High");
    EXPECT_EQ(The<Label>("chosen").Text(), "High");
    // With three options, 9 is limited to 2 and reported; the silent change to 0 is not.
    choice.SetValue(9);
    choice.SetValueWithoutNotify(0);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    // Clearing the options also closes the open list, so the tap at 500 reaches the button below.
    Tap({500, 950});
    choice.ClearOptions();
    EXPECT_FALSE(choice.IsExpanded());
    EXPECT_EQ(choice.Value(), -1);
    EXPECT_EQ(The<Label>("chosen").Text(), "");
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    Show("<Engine.InputField name='field' size='600 80' characterLimit='6'><Engine.Label "
         "id='textLabel'/></Engine.InputField>");
    auto& field = The<InputField>("field");
    std::vector<std::string> ended;
    field.onEndEdit.Add(&field, [&](const std::string& text) { ended.push_back(text); });
    // Text that arrives before the field has focus is dropped.
    Keys({}, "unheard");
    Tap(kMiddle);
    Keys({}, "aほしb");
    // Left puts the caret before the final b, and Backspace removes し whole. Three characters
    // remain, so just three more fit the limit of 6, and the brackets show literally instead of
    // acting as a tag.
    Keys({Key::Left, Key::Backspace}, "<b>\nxyz");
    EXPECT_EQ(field.TextLabel().PlainText(), "aほ<b>b");

    Keys({Key::SelectAll, Key::Cut}, "Z");
    // Five of the six cut characters fit after the Z, which Home and Delete then remove. Enter
    // ends the edit, so the text behind it is ignored.
    Keys({Key::Paste, Key::Home, Key::Delete, Key::Enter}, "late");
    // Focusing again and tapping elsewhere ends a second edit, which is reported although the text
    // is unchanged.
    Tap(kMiddle);
    Tap(kCorner);
    EXPECT_EQ(ended, (std::vector<std::string>{"aほ<b>", "aほ<b>"}));
}

// An overlay over the screens switches their input off: what was held is let go, nothing else gets through, and
// switching it back on gives the controls their input again without replaying what they missed.
TEST_F(ControlsTest, WhileTheUiTakesNoInputNoTouchOrKeyReachesItsControls) {
    Show("<Engine.Button name='button' size='200' pressTarget='face'><Image name='face'/></Engine.Button>"
         "<Engine.InputField name='field' size='600 80' position='0 -300'><Engine.Label "
         "id='textLabel'/></Engine.InputField>");
    CountClicks("button");
    auto& field = The<InputField>("field");
    constexpr Vec2 kField{500, 200};

    Down(kMiddle);
    Pointer::SetUiInputEnabled(false);
    RunFrames();
    EXPECT_EQ(Box("face"), "400 400 200 200") << "The held button rises.";
    Up(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);

    Pointer::SetUiInputEnabled(true);
    Tap(kField);
    // The checks below mean nothing without focus, so the test stops here if it is missing.
    ASSERT_TRUE(field.IsFocused());
    Pointer::SetUiInputEnabled(false);
    Keys({Key::Backspace}, "typed");
    // With input on, a tap outside would end the edit; here the focus must stay.
    Tap(kCorner);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.TextLabel().PlainText(), "");

    // A touch that began while the UI was off is no press when it ends.
    Down(kMiddle);
    Pointer::SetUiInputEnabled(true);
    Up(kMiddle);
    EXPECT_EQ(clicks, 0);
    // The field kept its focus throughout, so it takes this text, and nothing typed earlier turns
    // up with it.
    Keys({}, "ok");
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field.TextLabel().PlainText(), "ok");
}

}  // namespace
}  // namespace Engine
