/*
 * Presses the number pad's buttons through their click events and checks which number reaches the
 * callback, if one does. Open shows a new pad and collects its buttons, Type presses digits, and
 * submit or cancel ends it. The pad is gone one frame later, which the tests see through the
 * reference to its owner.
 */
#include "Game/Debug/CheatNumpad.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

class CheatNumpadTest : public Testing::EngineTest {
protected:
    void Open() {
        // Each answer is added to a list, so a second answer or an unwanted one would show.
        numpad = &CheatNumpad::Show("Gold", [this](int value) { answers.push_back(value); });
        owner = numpad->Owner();
        // The digits 0 to 9, then delete, cancel and submit, as the template lists them.
        buttons = owner->GetAllInChildren<Engine::Button>();
        // The tests press by position: 10 deletes, 11 cancels and 12 submits. Another count would
        // make those positions wrong, so the check stops here.
        ASSERT_EQ(buttons.size(), 13u);
    }

    // Takes digits only, since the character is turned into a position: '7' - '0' is 7.
    void Type(std::string_view digits) {
        for (const char digit : digits)
            buttons[static_cast<size_t>(digit - '0')]->onClick.Raise();
    }

    CheatNumpad* numpad = nullptr;
    Engine::Ref<Engine::SceneObject> owner;
    std::vector<Engine::Ref<Engine::Button>> buttons;
    std::vector<int> answers;
};

TEST_F(CheatNumpadTest, AnswersTheNumberTypedAndRemovesItself) {
    struct Case {
        std::string typed;
        int value;
    };
    // 2147483648 is one more than an int can hold and is answered as the largest int. An empty
    // entry answers 0.
    for (const Case& each :
         std::vector<Case>{{"2147483648", 2147483647}, {"1500000000", 1500000000}, {"", 0}, {"42", 42}}) {
        answers.clear();
        Open();
        Type(each.typed);
        buttons[12]->onClick.Raise();
        RunFrames(1);
        EXPECT_THAT(answers, testing::ElementsAre(each.value)) << each.typed;
        EXPECT_FALSE(owner);
    }
}

TEST_F(CheatNumpadTest, TenDigitsFillItDeleteTakesOneAndCancelNeverAnswers) {
    Open();
    Type("12345678901");
    // Eleven digits were pressed; the last one is ignored, and the first ten stay.
    EXPECT_EQ(numpad->Entry(), "1234567890");
    buttons[10]->onClick.Raise();
    EXPECT_EQ(numpad->Entry(), "123456789");
    buttons[11]->onClick.Raise();
    RunFrames(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(owner);
}

TEST_F(CheatNumpadTest, TheEntryTakesOnlyTheKeypadsDigits) {
    Open();
    // Given the keys, as a tap on it would, the entry could hold letters or a twelfth digit, which make no number.
    owner->GetInChildren<Engine::InputField>()->Focus();
    // Nothing of this text may get in, not even its digits, so the answer is just the 42 pressed
    // on the pad.
    Engine::Input::Feed::Text("7a-123456789012");
    RunFrames(1);
    Type("42");
    buttons[12]->onClick.Raise();
    RunFrames(1);
    EXPECT_THAT(answers, testing::ElementsAre(42));
}

}  // namespace
}  // namespace Game
