/*
 * Keeps developer messages in one process-wide state and draws them in a GUI pass. Display stamps
 * each text with an expiry time, Append extends the newest, and OnGUI stacks them upward from the
 * bottom edge, removing expired ones and the debug texts as it goes. Font size and styles are made
 * on first use and then kept; shutdown drops them with the messages.
 */
#include "QZR/Debug/CheatMessages.h"

#include "Base/Reflection/Describe.h"
#include "Engine/Input/Screen.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "QZR/Debug/BaseCheatManager.h"
#include "QZR/Debug/CheatFunction.h"

namespace QZR {
namespace {

namespace Gui = Engine::Gui;

constexpr size_t kInitialCapacity = 10;
constexpr Base::Color kBackground{0, 0, 0, 0.25f};
constexpr int kButtonFontSize = 20;
constexpr Base::Rect kDebugMessageRect{{0, 575}, {373, 22}};

struct State {
    std::vector<CheatMessages::CheatMessage> messages;
    std::vector<CheatMessages::DebugMessage> debugMessages;
    std::optional<Gui::Style> messageStyle;
    std::optional<Gui::Style> buttonStyle;
    std::optional<int> fontSize;

    State() {
        messages.reserve(kInitialCapacity);
        debugMessages.reserve(kInitialCapacity);
    }
};

State state;

// `enabled` and `messageDuration` are public statics outside State, so a fresh State alone would
// not restore them.
void Reset() {
    state = {};
    CheatMessages::enabled = true;
    CheatMessages::messageDuration = 5;
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

}  // namespace

bool CheatMessages::CheatMessage::IsDead() const {
    return lifeTime < Engine::Time::RealElapsed();
}

void CheatMessages::Display(std::string_view message, float duration) {
    if (!enabled)
        return;
    // `lifeTime` holds a moment, not a length: shown at 12 s with the default 5, a message expires
    // at 17 s. A negative duration is expired already and lasts until the next OnGUI.
    const float lifetime = duration == 0 ? messageDuration : duration;
    state.messages.push_back({std::string(message), Engine::Time::RealElapsed() + lifetime});
}

void CheatMessages::Show(std::string_view message, Position position) {
    if (enabled)
        state.debugMessages.push_back({std::string(message), position});
}

void CheatMessages::Append(std::string_view addendum) {
    if (state.messages.empty())
        return Display(addendum, 0);
    // The expiry time stays that of the message extended, so late additions do not prolong it.
    state.messages.back().text += " " + std::string(addendum);
}

void CheatMessages::OnGUI() {
    if (state.messages.empty() && state.debugMessages.empty())
        return;
    const Base::Vec2 screen = Engine::Screen::Size();
    Base::Rect rect{{0, screen.y}, {screen.x, 2}};
    const Gui::Style& style = MessageStyle();
    // Runs from the newest message to the oldest, so an erase moves only entries already visited.
    // On a screen 600 high with texts 20 high, the newest is drawn at 580 and the next at 560.
    for (size_t index = state.messages.size(); index-- > 0;) {
        const CheatMessage& message = state.messages[index];
        // Once a message has crossed the top edge, older ones are no longer drawn, but they still
        // pass the expiry check below.
        if (rect.min.y >= 0) {
            rect.size.y = style.CalcHeight(message.text, rect.size.x);
            rect.min.y -= rect.size.y;
            Gui::Label(rect, message.text, &style);
        }
        // An expired message shows one last time.
        if (message.IsDead())
            state.messages.erase(state.messages.begin() + static_cast<ptrdiff_t>(index));
    }
    for (size_t index = state.debugMessages.size(); index-- > 0;)
        Gui::Label(kDebugMessageRect, state.debugMessages[index].text, &style);
    state.debugMessages.clear();

    const Gui::Style& button = ButtonStyle();
    const float side = button.CalcSize("X").y;
    if (Gui::Button({{screen.x - side, std::max(0.0f, rect.min.y)}, {side, side}}, "X", &button))
        Clear();
}

const std::vector<CheatMessages::CheatMessage>& CheatMessages::Messages() {
    return state.messages;
}

const std::vector<CheatMessages::DebugMessage>& CheatMessages::DebugMessages() {
    return state.debugMessages;
}

void CheatMessages::Clear() {
    state.messages.clear();
}

void CheatMessages::SetSize(int size) {
    SetMessageFontSize(size);
}

void CheatMessages::Increase() {
    SetMessageFontSize(MessageFontSize() + 1);
}

void CheatMessages::Decrease() {
    SetMessageFontSize(MessageFontSize() - 1);
}

std::string CheatMessages::MessageSize() {
    return "Size " + std::to_string(static_cast<int>(MessageStyle().fontSize));
}

int CheatMessages::MessageFontSize() {
    // Read from the preferences once; with nothing stored, a display 1080 high gives 1080 / 50 =
    // 21.
    if (!state.fontSize)
        state.fontSize = Engine::Preferences::GetInt(FontSizeKey(), Engine::Screen::DisplaySize().y / 50);
    return *state.fontSize;
}

void CheatMessages::SetMessageFontSize(int size) {
    // Set before MessageStyle() is called: if that call has to build the style, it asks
    // MessageFontSize and finds the new size instead of reading the old one from the preferences.
    state.fontSize = size;
    MessageStyle().fontSize = static_cast<float>(size);
    Engine::Preferences::SetInt(FontSizeKey(), size);
    Engine::Preferences::Save();
}

std::string CheatMessages::FontSizeKey() {
    return BaseCheatManager::KeyForCurrentResolution("CheatMsgFntSize");
}

Gui::Style& CheatMessages::MessageStyle() {
    if (!state.messageStyle) {
        Gui::Style style = Gui::CurrentSkin().label;
        style.fontSize = static_cast<float>(MessageFontSize());
        style.richText = true;
        style.wordWrap = true;
        style.normal = {kBackground, Base::kWhite};
        state.messageStyle = style;
    }
    return *state.messageStyle;
}

Gui::Style& CheatMessages::ButtonStyle() {
    if (!state.buttonStyle) {
        Gui::Style style = Gui::CurrentSkin().GetStyle("SmallButton");
        style.fontSize = kButtonFontSize;
        style.richText = true;
        style.bold = true;
        style.alignment = Gui::Anchor::MiddleCenter;
        style.normal = {kBackground, Base::Color::Parse("#FF5A6E")};
        state.buttonStyle = style;
    }
    return *state.buttonStyle;
}

// MessageSize carries a plain mark, so GetCheatInfos does not list it as a cheat, but it has the
// shape FindMember looks for: no parameters and a result. That lets SetSize show the current size
// as its label.
MARK_STATIC(CheatMessages, Clear, CheatFunctionAttribute("QZR/Cheats/Messages"))
MARK_STATIC(CheatMessages, SetSize, CheatFunctionAttribute("QZR/Cheats/Messages").Display("MessageSize"), "size")
MARK_STATIC(CheatMessages, Increase, CheatFunctionAttribute("QZR/Cheats/Messages").Display("+").AutoClose(false))
MARK_STATIC(CheatMessages, Decrease, CheatFunctionAttribute("QZR/Cheats/Messages").Display("-").AutoClose(false))
MARK_STATIC(CheatMessages, MessageSize, Base::Mark())

}  // namespace QZR
