#pragma once

#include "Engine/Gui/Gui.h"
#include "Engine/Scene/Behaviour.h"
#include "QZR/Debug/CheatSettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace QZR {

class CallBuilder;

// The cheat menu: the registry's cheats as a tree of categories and buttons, drawn with the immediate-mode interface,
// moved through with the arrow keys or the pointer, with shortcut keys, the cheat messages, and its scale and place
// kept per display resolution. One a process; the game derives its own.
//
// It never shows as it stands: Show keeps false, and becoming enabled disables it. A subclass that answers true to
// AllowsShowing, and is told ListenInputs(true), is a working menu.
class BaseCheatManager : public Engine::Behaviour {
public:
    class BaseMenuItemSelector;

    // One entry of a column; `leftItem` is the category that holds it.
    class BaseMenuItem {
    public:
        explicit BaseMenuItem(std::string node) : Node(std::move(node)) {}
        virtual ~BaseMenuItem() = default;

        virtual Base::Rect CurrentPosition() const = 0;
        virtual void OnChildFocus(BaseMenuItem* /*item*/) {}
        // Draws; whether it was pressed.
        virtual bool OnGUI() = 0;
        virtual void Click() = 0;
        virtual Base::Color GetBackgroundColor() const;
        virtual int Priority() const = 0;
        virtual bool IsActive() const = 0;

        void OnFocus();
        // Lower priorities first; equal ones by the ordinal order of their nodes.
        static bool CompareItems(const BaseMenuItem* a, const BaseMenuItem* b);
        // Up and down go round the list.
        static void MakeListLoop(const std::vector<BaseMenuItem*>& list);

        const std::string Node;
        BaseMenuItem* upItem = nullptr;
        BaseMenuItem* downItem = nullptr;
        BaseMenuItem* rightItem = nullptr;
        BaseMenuItem* leftItem = nullptr;
        BaseMenuItemSelector* selector = nullptr;
    };

    class ButtonMenuItem : public BaseMenuItem {
    public:
        ButtonMenuItem(std::string node, std::function<std::string()> content, std::function<void()> onClick);

        Base::Rect CurrentPosition() const override { return currentRect; }
        bool OnGUI() override;
        void Click() override;
        int Priority() const override { return 100; }
        bool IsActive() const override { return true; }

        std::function<std::string()> content;
        std::function<void()> OnClick;
        Base::Rect currentRect{};
    };

    class CategoryMenuItem : public ButtonMenuItem {
    public:
        CategoryMenuItem(BaseMenuItemSelector& selector, std::string node);

        void OnChildFocus(BaseMenuItem* item) override;
        Base::Color GetBackgroundColor() const override;
        int Priority() const override { return 0; }
        bool IsActive() const override;

        // The category of the cheat's deepest path segment, made on the way where missing.
        static CategoryMenuItem* GetCategoryItemAtPath(BaseMenuItemSelector& selector,
                                                       std::vector<BaseMenuItem*>& roots, const CheatInfo& cheatInfo,
                                                       size_t depth, CategoryMenuItem* parent);
        void SetupNavigation();
        void AddButton(const CheatInfo& cheatInfo);

        std::vector<BaseMenuItem*> subItems;
        std::string cacheContent;
    };

    class CheatMenuItem : public ButtonMenuItem {
    public:
        CheatMenuItem(BaseMenuItemSelector& selector, const CheatInfo& cheatInfo);

        bool IsActive() const override { return cheatInfo->IsActive(); }

        const CheatInfo* const cheatInfo;
    };

    // An entry that draws itself.
    class CustomMenuItem : public BaseMenuItem {
    public:
        using GUIDelegate = std::function<bool()>;

        CustomMenuItem(std::string node, GUIDelegate guiFunc)
            : BaseMenuItem(std::move(node)), guiFunc(std::move(guiFunc)) {}

        Base::Rect CurrentPosition() const override { return _currentPosition; }
        bool OnGUI() override { return guiFunc(); }
        void Click() override {}
        int Priority() const override { return 110; }
        bool IsActive() const override { return true; }

        GUIDelegate guiFunc;
        Base::Rect _currentPosition{};
    };

    // The columns of items, and the focus that the arrow keys move: every list is a ring, Left goes to the parent,
    // Right to the remembered or first child.
    class BaseMenuItemSelector {
    public:
        explicit BaseMenuItemSelector(BaseCheatManager& manager) : manager(&manager) {}
        virtual ~BaseMenuItemSelector() = default;

        virtual void CheckInputs();
        virtual void OnGUI();
        virtual void OnSubMenuGUI() {}
        virtual void ItemGUI(BaseMenuItem& item);
        virtual void ChangeFocusTo(BaseMenuItem* item);
        virtual void ChangeSelectionTo(BaseMenuItem* item);
        // The frame's scroll step.
        virtual Base::Vec2 Update();

        void EnsureSomethingIsSelected();
        // From `start` along `next`, the first active item; `start` itself when the walk comes round.
        BaseMenuItem* GetItemInDirection(BaseMenuItem* BaseMenuItem::* next, BaseMenuItem* start) const;

        BaseMenuItem* FocussedItem() const { return _focussedItem; }
        void SetFocussedItem(BaseMenuItem* item);
        BaseCheatManager& Manager() const { return *manager; }

        // Items live as long as their selector.
        template <class Item, class... Arguments>
        Item* Make(Arguments&&... arguments) {
            auto item = std::make_unique<Item>(std::forward<Arguments>(arguments)...);
            item->selector = this;
            Item* made = item.get();
            items.push_back(std::move(item));
            return made;
        }

        std::vector<BaseMenuItem*> mainMenuItems;
        Base::Vec2 moveDirection{0};
        Base::Vec2 scrollDirection{0};
        bool enter = false;

    protected:
        BaseCheatManager* manager;

    private:
        BaseMenuItem* _focussedItem = nullptr;
        std::vector<std::unique_ptr<BaseMenuItem>> items;
    };

    // The tree of the registry's cheats, with Close, + and - after the categories.
    class CheatMenuItemSelector : public BaseMenuItemSelector {
    public:
        explicit CheatMenuItemSelector(BaseCheatManager& manager);

        void OnSubMenuGUI() override;

        void AddCheat(const CheatInfo& cheatInfo);
        void AddMenuManagementButtons();
        BaseMenuItem* GetItem(const CheatInfo& cheatInfo) const;
        void RenderItem(BaseMenuItem& item);
        // One line an item, a tab a level.
        std::string Dump() const;
        static void DumpList(std::string& text, const std::vector<BaseMenuItem*>& list, int indent);

        std::string closeContent;
        std::string plusContent = "+";
        std::string minusContent = "-";
    };

    static constexpr const char* MenuScaleKey = "CM_Scale2";

    BaseCheatManager();
    ~BaseCheatManager() override;

    bool Show() const { return show; }
    // While the menu shows, the game's own screens take no input.
    void SetShow(bool value);
    bool CanCheat() const { return false; }
    bool IsListeningInputs() const { return isListeningInputs; }
    void SetIsListeningInputs(bool value) { isListeningInputs = value; }
    void ListenInputs(bool listen);
    void OnProfileSelected(int index);
    // The first cheat of that function name, if any.
    void StartCheat(std::string_view cheatName);
    // Runs it, or asks for its values first.
    void Call(const CheatInfo& cheatInfo);
    void UserRescaleMenu(float delta);

    float MenuScale();
    void SetMenuScale(float scale);
    Base::Vec2 MenuItemPos();
    void SetMenuItemPos(Base::Vec2 position);
    static std::string MenuItemPosKeyX();
    static std::string MenuItemPosKeyY();
    // `key` followed by the display's native width, "x" and height.
    static std::string KeyForCurrentResolution(std::string_view key);
    static float DefaultScale();
    std::string CheatProfileName() const;

    CheatMenuItemSelector* ItemSelector() const;
    CallBuilder* Builder() const { return builder.get(); }
    Base::Vec2 ScrollPos() const { return scrollPos; }
    static BaseCheatManager* Instance();
    static CallBuilder* LastBuilder();

    // Drawing helpers of the menu and its builder.
    static Engine::Gui::Style& ButtonStyle();
    static bool Button(std::string_view content);
    static void Label(std::string_view content);
    static Base::Rect DrawRect(std::string_view content, Base::Vec2 size);

    // Cheats
    static void RepeatLastCheat();
    static void ToggleLogs();
    static std::string LogsStatus();
    static void ShowScreenSize();
    static void MoveLeft();
    static void MoveRight();
    static void MoveUp();
    static void MoveDown();

    bool touchedDown = false;
    std::vector<CheatShortcut> cheatShortcuts;
    std::vector<CheatMethodName> cheatsToHide;
    Base::Color unfocusedButtonColor{1, 1, 1, 1};
    Base::Color focusedButtonColor{0.74f, 1, 0.74f, 1};
    Base::Color unfocusedNodeColor{0.7f, 0.75f, 1, 1};
    Base::Color focusedNodeColor{1, 1, 0.55f, 1};
    Base::Color childFocusedNodeColor{0.8f, 0.9f, 1, 1};
    float beforeShowTimeScale = 1;
    static inline bool keysActive = true;
    static inline Engine::OptionalRef<Engine::Gui::Skin> guiSkin;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The menu as it stands never shows; a developer's subclass may.
    virtual bool AllowsShowing() const { return false; }
    virtual std::unique_ptr<CheatMenuItemSelector> GetCheatItemSelector();
    virtual void CheckInputs();
    virtual void CheckOpenKeys();
    virtual void CheckOpenGesture();
    virtual void CheckShortcuts();
    virtual std::unique_ptr<CallBuilder> GetBuilder(const CheatInfo& cheatInfo);
    virtual Base::Mat4 GetGUIMatrix() const;
    virtual bool ShouldShowCategory(std::string_view /*category*/) const { return true; }
    virtual bool ShouldShowCheat(std::string_view methodName) const;

    void Initialize();
    Base::Vec2 UpdateItemSelector();
    void BeginScrollView();

private:
    void Update() override;
    void OnGUI() override;
    void ShowScreenInfo();

    Base::Vec2 scrollPos{0};
    bool show = false;
    std::optional<float> _menuScale;
    std::optional<Base::Vec2> _menuItemPos;
    bool isListeningInputs = false;
    // What the settings gave, until the menu is disabled.
    std::optional<Base::Vec2> menuItemOffset;
    std::unique_ptr<CheatMenuItemSelector> cheatMenuItemSelector;
    std::unique_ptr<CallBuilder> builder;
    Base::Vec2 scrollDirection{0};

    DESCRIBE(BaseCheatManager, Engine::Behaviour, unfocusedButtonColor, focusedButtonColor, unfocusedNodeColor,
             focusedNodeColor, childFocusedNodeColor)
};

}  // namespace QZR
