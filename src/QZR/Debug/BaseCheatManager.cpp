/*
 * Runs the cheat menu as a scene behaviour: it reads the settings, opens and closes the menu,
 * starts cheats and draws. OnCreate accepts one instance, copies the settings and only then builds
 * the tree of entries. Update handles the opening gesture, keys and shortcuts, then passes the
 * frame to a pending CallBuilder or, failing that, to the item selector; OnGUI makes the same
 * choice. A cheat with parameters waits in `builder` until its values are gathered, then moves to
 * the process-wide state for RepeatLastCheat.
 */
#include "QZR/Debug/BaseCheatManager.h"

#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Settings.h"
#include "Engine/UI/Pointer.h"
#include "QZR/Debug/CallBuilder.h"
#include "QZR/Debug/CheatMessages.h"
#include "QZR/Extensions/StringExtensions.h"

#include <fmt/format.h>

namespace QZR {
namespace {

namespace Gui = Engine::Gui;
namespace Input = Engine::Input;

constexpr float kScrollbarPixels = 40;
constexpr float kStep = 10;
constexpr const char* kProfileNameDefault = "Zq9Wv3Ktp6";

// While logging is off, the log's handler is one that drops every line.
class Silence : public Base::Log::Handler {
public:
    void Write(Base::Log::Level /*level*/, std::string_view /*message*/) override {}
};

// Shared by the static methods, which have no menu object of their own. `instance` does not own
// the menu.
struct State {
    std::shared_ptr<Base::Log::Handler> loggingHandler;  // while logging is off
    BaseCheatManager* instance = nullptr;
    std::unique_ptr<CallBuilder> lastBuilder;
    std::optional<Gui::Style> buttonStyle;
};

State state;

void Reset() {
    if (state.loggingHandler)
        Base::Log::SetHandler(std::exchange(state.loggingHandler, {}));
    state.instance = nullptr;
    state.lastBuilder.reset();
    state.buttonStyle.reset();
    BaseCheatManager::keysActive = true;
    BaseCheatManager::guiSkin = {};
}

AT_STARTUP(Engine::Runtime::onShutdown.Add(&Reset));

bool HasAnyKeyDown() {
    return std::ranges::any_of(Input::Keystrokes(),
                               [](const Engine::Keystroke& stroke) { return stroke.key.has_value(); });
}

}  // namespace

BaseCheatManager::BaseCheatManager() = default;

// A second menu that OnCreate turned away is destroyed too, and must not clear the pointer to the
// first.
BaseCheatManager::~BaseCheatManager() {
    if (state.instance == this)
        state.instance = nullptr;
}

void BaseCheatManager::OnCreate() {
    if (state.instance) {
        Owner().Destroy();
        return;
    }
    state.instance = this;
    Initialize();
    // Comes after Initialize, because building the tree asks ShouldShowCheat, which reads the
    // cheatsToHide copied there.
    cheatMenuItemSelector = GetCheatItemSelector();
}

void BaseCheatManager::OnEnable() {
    if (!AllowsShowing())
        return SetEnabled(false);
    // `show` survives a disable, so a menu that was open takes the input from the game's screens
    // again here.
    if (show)
        Engine::Pointer::SetUiInputEnabled(false);
}

void BaseCheatManager::OnDisable() {
    // A menu that is not drawn must not hold the game's screens without input.
    if (show)
        Engine::Pointer::SetUiInputEnabled(true);
    isListeningInputs = false;
    cheatShortcuts.clear();
    menuItemOffset.reset();
}

void BaseCheatManager::Initialize() {
    CheatSettings fallback;
    // Both branches are lvalues, so this refers to the asset itself or to the local default,
    // without a copy. The local one ends with this method, so values needed later are copied into
    // members.
    CheatSettings& settings = CheatSettings::HasAsset() ? *CheatSettings::Instance() : fallback;
    cheatShortcuts = settings.cheatShortcuts;
    cheatsToHide = settings.cheatsToHide;
    menuItemOffset = settings.menuItemOffset;
    guiSkin = settings.guiSkin;
    CheatSettings::Setup();
    for (const CheatShortcut& shortcut : settings.cheatShortcuts) {
        if (!shortcut.cheatInfo)
            Base::Log::Warning("Shortcut {} ({}) refers to an unknown function", shortcut.name,
                               Base::EnumName(shortcut.key));
    }
    // The copies point at the records that the settings' own shortcuts were bound to.
    for (size_t index = 0; index < cheatShortcuts.size() && index < settings.cheatShortcuts.size(); ++index)
        cheatShortcuts[index].cheatInfo = settings.cheatShortcuts[index].cheatInfo;
}

void BaseCheatManager::SetShow(bool value) {
    // Opening as well as closing drops a call still waiting for values, so SetShow has to come
    // before Call wherever both are used.
    builder.reset();
    show = value && AllowsShowing();
    // The game's own screens take no input while the menu is over them.
    Engine::Pointer::SetUiInputEnabled(!show);
}

void BaseCheatManager::ListenInputs(bool listen) {
    isListeningInputs = listen;
    SetEnabled(listen);
}

void BaseCheatManager::OnProfileSelected(int /*index*/) {
    isListeningInputs = false;
    SetEnabled(false);
}

void BaseCheatManager::StartCheat(std::string_view cheatName) {
    for (const CheatInfo& info : CheatSettings::CheatInfos()) {
        if (info.Method().name != cheatName)
            continue;
        if (info.autoCloseMenu)
            SetShow(false);
        return Call(info);
    }
}

// A cheat without parameters runs at once and does not become the last builder, so RepeatLastCheat
// does not repeat it. Any other replaces the pending builder.
void BaseCheatManager::Call(const CheatInfo& cheatInfo) {
    if (cheatInfo.Method().parameters.empty())
        return cheatInfo.Execute({});
    builder = GetBuilder(cheatInfo);
}

void BaseCheatManager::UserRescaleMenu(float delta) {
    SetMenuScale(MenuScale() + delta);
}

std::string BaseCheatManager::KeyForCurrentResolution(std::string_view key) {
    const Base::Vec2Int display = Engine::Screen::DisplaySize();
    // No separator is put in: "CM_Scale2" on a 1920 x 1080 display gives "CM_Scale21920x1080".
    // After a change to this format, values saved earlier would no longer be found.
    return fmt::format("{}{}x{}", key, display.x, display.y);
}

float BaseCheatManager::DefaultScale() {
    const Base::Vec2Int display = Engine::Screen::DisplaySize();
    // The scale falls as the display gets wider: 1920 x 1080 gives 1, 2560 x 1080 about 0.75. The
    // casts matter, as integer division would turn 1920 / 1080 into 1.
    return 1.7777778f / (static_cast<float>(display.x) / static_cast<float>(display.y));
}

float BaseCheatManager::MenuScale() {
    // Read once and then kept, so drawing does not query the preferences each time. The default is
    // used but not stored until SetMenuScale is called.
    if (!_menuScale)
        _menuScale = Engine::Preferences::GetFloat(KeyForCurrentResolution(MenuScaleKey), DefaultScale());
    return *_menuScale;
}

void BaseCheatManager::SetMenuScale(float scale) {
    _menuScale = scale;
    Engine::Preferences::SetFloat(KeyForCurrentResolution(MenuScaleKey), scale);
    Engine::Preferences::Save();
}

std::string BaseCheatManager::MenuItemPosKeyX() {
    return KeyForCurrentResolution("MenuItemPosX");
}

std::string BaseCheatManager::MenuItemPosKeyY() {
    return KeyForCurrentResolution("MenuItemPosY");
}

Base::Vec2 BaseCheatManager::MenuItemPos() {
    // A saved position wins over the offset from the settings, each axis by itself.
    if (!_menuItemPos) {
        // Once the settings are dropped, the menu starts at the corner.
        const Base::Vec2 offset = menuItemOffset.value_or(Base::Vec2(0));
        _menuItemPos = Base::Vec2(Engine::Preferences::GetFloat(MenuItemPosKeyX(), offset.x),
                                  Engine::Preferences::GetFloat(MenuItemPosKeyY(), offset.y));
    }
    return *_menuItemPos;
}

void BaseCheatManager::SetMenuItemPos(Base::Vec2 position) {
    _menuItemPos = position;
    Engine::Preferences::SetFloat(MenuItemPosKeyX(), position.x);
    Engine::Preferences::SetFloat(MenuItemPosKeyY(), position.y);
    Engine::Preferences::Save();
}

std::string BaseCheatManager::CheatProfileName() const {
    return Engine::Settings::Get("cheatProfileName", kProfileNameDefault);
}

BaseCheatManager::CheatMenuItemSelector* BaseCheatManager::ItemSelector() const {
    return cheatMenuItemSelector.get();
}

BaseCheatManager* BaseCheatManager::Instance() {
    return state.instance;
}

CallBuilder* BaseCheatManager::LastBuilder() {
    return state.lastBuilder.get();
}

std::unique_ptr<BaseCheatManager::CheatMenuItemSelector> BaseCheatManager::GetCheatItemSelector() {
    return std::make_unique<CheatMenuItemSelector>(*this);
}

std::unique_ptr<CallBuilder> BaseCheatManager::GetBuilder(const CheatInfo& cheatInfo) {
    return std::make_unique<CallBuilder>(cheatInfo, *this);
}

bool BaseCheatManager::ShouldShowCheat(std::string_view methodName) const {
    return std::ranges::none_of(cheatsToHide, [&](const CheatMethodName& hidden) { return hidden.Name == methodName; });
}

void BaseCheatManager::Update() {
    if (isListeningInputs)
        CheckInputs();
}

void BaseCheatManager::CheckInputs() {
    CheckOpenGesture();
    // keysActive mutes F12 and the shortcuts, but not the opening gesture or the selector's own
    // keys.
    if (HasAnyKeyDown() && keysActive) {
        CheckOpenKeys();
        CheckShortcuts();
    }
    // A pending call takes the frame even while the menu is closed, since an auto-closing cheat
    // with parameters is asked for its values after SetShow(false).
    if (builder)
        scrollDirection = builder->Update();
    else if (show)
        scrollDirection = UpdateItemSelector();
}

void BaseCheatManager::CheckOpenKeys() {
    if (Input::WasKeyPressed(Engine::Key::F12))
        SetShow(!show);
}

void BaseCheatManager::CheckOpenGesture() {
    const Base::Vec2 screen = Engine::Screen::Size();
    const Base::Vec2 pointer = Input::MousePosition();
    // Each press sets the flag anew, so only the latest one counts. On a 1920 x 1080 screen the
    // pointer must go down at x < 480 and y < 270 and come up at x > 1440 and y > 810.
    if (Input::WasMousePressed())
        touchedDown = pointer.y < 0.25f * screen.y && pointer.x < 0.25f * screen.x;
    if (Input::WasMouseReleased() && touchedDown && pointer.y > 0.75f * screen.y && pointer.x > 0.75f * screen.x)
        SetShow(!show);
}

void BaseCheatManager::CheckShortcuts() {
    // While values are being entered, key presses must not start other cheats.
    if (builder)
        return;
    for (const CheatShortcut& shortcut : cheatShortcuts) {
        if (!Input::WasKeyPressed(shortcut.key))
            continue;
        if (!shortcut.cheatInfo) {
            CheatMessages::Display("Cheat shortcut " + InBold(Base::EnumName(shortcut.key)) +
                                   " linked to unknown function " + InRed(shortcut.name));
            continue;
        }
        if (shortcut.cheatInfo->autoCloseMenu)
            SetShow(false);
        Call(*shortcut.cheatInfo);
        // The call has just made a builder, and another shortcut on the same key would replace it.
        // Cheats without parameters go on through the loop, so one key can run several.
        if (!shortcut.cheatInfo->Method().parameters.empty())
            return;
    }
}

Base::Vec2 BaseCheatManager::UpdateItemSelector() {
    if (!cheatMenuItemSelector) {
        Base::Log::Error(
            "cheatMenuItemSelector is null, did you override BaseCheatManager.Awake and forgot to call base method?");
        cheatMenuItemSelector = GetCheatItemSelector();
        if (!cheatMenuItemSelector) {
            Base::Log::Error("Could not get overriden menu item selector, creating basic one");
            cheatMenuItemSelector = std::make_unique<CheatMenuItemSelector>(*this);
        }
    }
    return cheatMenuItemSelector->Update();
}

Base::Mat4 BaseCheatManager::GetGUIMatrix() const {
    // The two getters fill their caches on first use and so are not const.
    auto& self = const_cast<BaseCheatManager&>(*this);
    Base::Mat4 matrix = Gui::Matrix();
    const float scale = self.MenuScale();
    // Scale and position are assigned, not multiplied in, so a matrix that already has them comes
    // out the same. With the rest an identity, scale 2 and position (10, 0) take the point (100,
    // 50) to (210, 100).
    matrix[0][0] = matrix[1][1] = matrix[2][2] = scale;
    const Base::Vec2 position = self.MenuItemPos();
    matrix[3][0] = position.x;
    matrix[3][1] = position.y;
    return matrix;
}

void BaseCheatManager::OnGUI() {
    if (!isListeningInputs)
        return;
    // Drawn before the matrix is set, so the menu's scale and position do not apply to the
    // messages. They are also drawn while the menu is closed.
    CheatMessages::OnGUI();
    Gui::SetMatrix(GetGUIMatrix());
    if (builder) {
        // The builder's fields take the menu's skin too, so that a call looks like the menu that began it.
        if (guiSkin)
            Gui::SetSkin(guiSkin.Get());
        BeginScrollView();
        const CallBuilder::State result = builder->GatherParametersForCall();
        Gui::Layout::EndScrollView();
        Gui::SetSkin(nullptr);
        // Moving leaves `builder` empty, which ends the entry of values and hands the object to
        // RepeatLastCheat. In any state but Ready and Cancel it stays for the next event.
        if (result == CallBuilder::State::Ready)
            state.lastBuilder = std::move(builder);
        else if (result == CallBuilder::State::Cancel)
            builder.reset();
        return;
    }
    if (!show)
        return;
    Gui::Skin* remembered = &Gui::CurrentSkin();
    if (guiSkin)
        Gui::SetSkin(guiSkin.Get());
    BeginScrollView();
    cheatMenuItemSelector->OnGUI();
    Gui::Layout::EndScrollView();
    Gui::SetSkin(remembered == &Gui::Skin::Default() ? nullptr : remembered);
}

void BaseCheatManager::BeginScrollView() {
    // This is a reference to the skin in force, so the scrollbar changes stay in it after the
    // call. guiSkin has to be set beforehand to receive them.
    Gui::Skin& skin = Gui::CurrentSkin();
    const float scale = MenuScale();
    // The matrix multiplies by the scale, so dividing here keeps the bar 40 pixels thick: at scale
    // 2 it is 20 units.
    const float thickness = kScrollbarPixels / scale;
    skin.horizontalScrollbar.fixedHeight = skin.horizontalScrollbarThumb.fixedHeight = thickness;
    skin.verticalScrollbar.fixedWidth = skin.verticalScrollbarThumb.fixedWidth = thickness;
    if (!guiSkin || &skin != guiSkin.Get()) {
        skin.horizontalScrollbarThumb.normal.background = skin.verticalScrollbarThumb.normal.background = Base::kWhite;
        skin.horizontalScrollbar.normal.background = skin.verticalScrollbar.normal.background = Base::kBlack;
    }
    const Base::Vec2 screen = Engine::Screen::Size();
    const Base::Vec2 position = MenuItemPos();
    // The area from the menu position to the far edges of the screen, in menu units: 1920 x 1080
    // at position 0 and scale 2 is 960 x 540.
    const Base::Vec2 size = (screen - position) / scale;
    // The step is added to the returned position, so it takes effect at the next call.
    scrollPos = Gui::Layout::BeginScrollView(scrollPos, {Gui::Layout::Width(size.x), Gui::Layout::Height(size.y)}) +
                scrollDirection;
}

Gui::Style& BaseCheatManager::ButtonStyle() {
    // Built once and cached until Reset, so the skin in force at the first call decides it.
    if (state.buttonStyle)
        return *state.buttonStyle;
    if (guiSkin) {
        state.buttonStyle = guiSkin->button;
        // Drawn under any skin, it keeps its own's size.
        state.buttonStyle->fontSize = guiSkin->button.fontSize > 0 ? guiSkin->button.fontSize : guiSkin->fontSize;
        return *state.buttonStyle;
    }
    Gui::Style style = Gui::CurrentSkin().box;
    style.clipping = true;
    style.richText = true;
    style.normal = {Base::kWhite, Base::kBlack};
    style.alignment = Gui::Anchor::MiddleCenter;
    style.border = {40, 4, 2, 2};
    style.padding = {8, 8, 4, 4};
    style.margin = {1, 1, 1, 1};
    style.stretchWidth = style.stretchHeight = true;
    style.active = {Base::kBlack, Base::Color::Parse("cyan")};
    state.buttonStyle = style;
    return *state.buttonStyle;
}

bool BaseCheatManager::Button(std::string_view content) {
    return Gui::Layout::Button(content, &ButtonStyle());
}

void BaseCheatManager::Label(std::string_view content) {
    Gui::Layout::Label(content);
}

Base::Rect BaseCheatManager::DrawRect(std::string_view content, Base::Vec2 size) {
    Gui::Style& style = ButtonStyle();
    style.fontSize = std::floor(0.66f * size.y);
    Gui::CurrentSkin().textField.fontSize = style.fontSize;
    // A fixed width left by an earlier call is cleared, so that the text's own width is measured.
    style.fixedWidth = 0;
    const float measured = style.CalcSize(content).x;
    style.fixedWidth = size.x;
    style.fixedHeight = size.y;
    // Text that is too wide is shrunk in proportion. With size (200, 40) the font starts at
    // floor(26.4) = 26; a measured width of 400 brings it to 26 * 200 / 400 = 13. The text field
    // keeps the 26.
    if (measured > size.x)
        style.fontSize = std::floor(style.fontSize * size.x / measured);
    const Base::Rect rect = Gui::Layout::GetRect(content, style, {Gui::Layout::MaxWidth(size.x)});
    Gui::DrawColor(rect, Base::kBlack);
    return {rect.min + 1.0f, rect.size - 2.0f};
}

void BaseCheatManager::RepeatLastCheat() {
    if (state.lastBuilder)
        state.lastBuilder->ExecuteAgain();
    else
        CheatMessages::Display("No previous cheat");
}

// A held handler is itself the sign that logs are off: one call swaps in Silence and keeps what
// was there, the next puts it back.
void BaseCheatManager::ToggleLogs() {
    if (state.loggingHandler)
        Base::Log::SetHandler(std::exchange(state.loggingHandler, {}));
    else
        state.loggingHandler = Base::Log::SetHandler(std::make_shared<Silence>());
}

// Names what the next ToggleLogs will do, not the current state.
std::string BaseCheatManager::LogsStatus() {
    return state.loggingHandler ? "Enable Logs" : "Disable logs";
}

void BaseCheatManager::ShowScreenSize() {
    if (state.instance)
        state.instance->ShowScreenInfo();
}

void BaseCheatManager::ShowScreenInfo() {
    const Base::Vec2Int display = Engine::Screen::DisplaySize();
    const std::string text = fmt::format("Screen size on {} is {} x {} and is supposed to have {} dpi\n", "desktop",
                                         Engine::Screen::Width(), Engine::Screen::Height(), Engine::Screen::Dpi()) +
                             fmt::format("Display  : System =  {} x {} rendering = {} x {}\n", display.x, display.y,
                                         Engine::Screen::Width(), Engine::Screen::Height()) +
                             fmt::format(" USER SCALE : {}", MenuScale());
    Base::Log::Info(InRed(text));
    CheatMessages::Display(InRed(text));
}

void BaseCheatManager::MoveLeft() {
    if (state.instance)
        state.instance->SetMenuItemPos(state.instance->MenuItemPos() + Base::Vec2(-kStep, 0));
}

void BaseCheatManager::MoveRight() {
    if (state.instance)
        state.instance->SetMenuItemPos(state.instance->MenuItemPos() + Base::Vec2(kStep, 0));
}

void BaseCheatManager::MoveUp() {
    // Here y grows downwards, so up is negative. The step goes into the matrix translation, which
    // the scale does not multiply, so it is 10 at any scale.
    if (state.instance)
        state.instance->SetMenuItemPos(state.instance->MenuItemPos() + Base::Vec2(0, -kStep));
}

void BaseCheatManager::MoveDown() {
    if (state.instance)
        state.instance->SetMenuItemPos(state.instance->MenuItemPos() + Base::Vec2(0, kStep));
}

// The four moves do not close the menu, so they can be pressed several times in a row.
MARK_STATIC(BaseCheatManager, RepeatLastCheat, CheatFunctionAttribute("QZR/Cheats"))
MARK_STATIC(BaseCheatManager, ShowScreenSize, CheatFunctionAttribute("QZR/Cheats"))
MARK_STATIC(BaseCheatManager, MoveLeft, CheatFunctionAttribute("QZR/Cheats").Display("\u25C4").AutoClose(false))
MARK_STATIC(BaseCheatManager, MoveRight, CheatFunctionAttribute("QZR/Cheats").Display("\u25BA").AutoClose(false))
MARK_STATIC(BaseCheatManager, MoveUp, CheatFunctionAttribute("QZR/Cheats").Display("\u25B2").AutoClose(false))
MARK_STATIC(BaseCheatManager, MoveDown, CheatFunctionAttribute("QZR/Cheats").Display("\u25BC").AutoClose(false))
MARK_STATIC(BaseCheatManager, ToggleLogs, CheatFunctionAttribute("QZR/Logs").Display("LogsStatus"))
MARK_STATIC(BaseCheatManager, LogsStatus, Base::Mark())

}  // namespace QZR
