/*
 * Builds the cheat menu as a tree of linked entries and handles its focus, key moves and drawing.
 * The selector's constructor files the cheats under categories, sorts them and links neighbours,
 * so a later addition would need sorting and linking again. Update turns keys into a new focus and
 * returns a scroll step, which the manager adds to its scroll position. OnGUI draws the main
 * column and, beside it, the columns on the way to the focused entry, recording the rectangles
 * that ChangeFocusTo later reads to bring an entry into view.
 */
#include "QZR/Debug/BaseCheatManager.h"

#include "Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "QZR/Extensions/StringExtensions.h"

namespace QZR {
namespace {

namespace Gui = Engine::Gui;
namespace Input = Engine::Input;
using Item = BaseCheatManager::BaseMenuItem;

constexpr float kScrollStep = 50;
// Added to or taken from the scale by one press of + or -: 1.0 becomes 1.05 or 0.95.
constexpr float kScaleStep = 0.05f;

void SortItems(std::vector<Item*>& items) {
    std::ranges::stable_sort(items, &Item::CompareItems);
}

}  // namespace

Base::Color BaseCheatManager::BaseMenuItem::GetBackgroundColor() const {
    const BaseCheatManager& menu = selector->Manager();
    return selector->FocussedItem() == this ? menu.focusedButtonColor : menu.unfocusedButtonColor;
}

// Focus is reported to the parent, which remembers the entry as the target of its Right key and
// passes the news further up.
void BaseCheatManager::BaseMenuItem::OnFocus() {
    if (leftItem)
        leftItem->OnChildFocus(this);
}

// Categories answer 0, buttons 100 and custom entries 110, so a category comes before a button
// whatever their names.
bool BaseCheatManager::BaseMenuItem::CompareItems(const BaseMenuItem* a, const BaseMenuItem* b) {
    if (a->Priority() != b->Priority())
        return a->Priority() < b->Priority();
    return a->Node < b->Node;
}

void BaseCheatManager::BaseMenuItem::MakeListLoop(const std::vector<BaseMenuItem*>& list) {
    const size_t count = list.size();
    for (size_t index = 0; index < count; ++index) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero:
        // with three entries, index 0 gets (0 + 3 - 1) % 3 = 2 above it and 1 below. A lone entry
        // is linked to itself.
        list[index]->upItem = list[(index + count - 1) % count];
        list[index]->downItem = list[(index + 1) % count];
    }
}

BaseCheatManager::ButtonMenuItem::ButtonMenuItem(std::string node, std::function<std::string()> content,
                                                 std::function<void()> onClick)
    : BaseMenuItem(std::move(node)), content(std::move(content)), OnClick(std::move(onClick)) {}

bool BaseCheatManager::ButtonMenuItem::OnGUI() {
    const bool pressed = BaseCheatManager::Button(content());
    // The rectangle is taken on repaint alone and stored less the scroll position, so it is
    // relative to the view: an entry drawn at y 300 with the menu scrolled by 120 is kept as 180.
    if (Gui::CurrentEvent().IsRepaint()) {
        Base::Rect rect = Gui::Layout::GetLastRect();
        rect.min -= selector->Manager().ScrollPos();
        currentRect = rect;
    }
    if (!pressed)
        return false;
    Gui::SetTint(Base::kWhite);
    Click();
    return true;
}

void BaseCheatManager::ButtonMenuItem::Click() {
    if (OnClick)
        OnClick();
}

// The functions capture this entry, so it must stay at its address; Make holds it behind a
// unique_ptr. The node stays plain for path lookups, and only the label gets the ellipsis.
BaseCheatManager::CategoryMenuItem::CategoryMenuItem(BaseMenuItemSelector& owner, std::string node)
    : ButtonMenuItem(node, {}, {}), cacheContent(node + "\u2026") {
    content = [this] { return cacheContent; };
    OnClick = [this, &owner] { owner.ChangeSelectionTo(this); };
}

// Runs up the whole chain of parents, so focusing a deep entry makes each category above it point
// Right along that path. Going Left and then Right therefore returns to the same child.
void BaseCheatManager::CategoryMenuItem::OnChildFocus(BaseMenuItem* item) {
    rightItem = item;
    if (leftItem)
        leftItem->OnChildFocus(this);
}

Base::Color BaseCheatManager::CategoryMenuItem::GetBackgroundColor() const {
    const BaseCheatManager& menu = selector->Manager();
    const BaseMenuItem* focused = selector->FocussedItem();
    if (focused == this)
        return menu.focusedNodeColor;
    for (const BaseMenuItem* each = focused ? focused->leftItem : nullptr; each; each = each->leftItem) {
        if (each == this)
            return menu.childFocusedNodeColor;
        // An entry that is its own parent would keep the climb going for ever.
        if (each->leftItem == each)
            break;
    }
    return menu.unfocusedNodeColor;
}

// A category with no active child, or no child at all, is inactive, so it is neither drawn nor
// chosen by the Up and Down walk.
bool BaseCheatManager::CategoryMenuItem::IsActive() const {
    return std::ranges::any_of(subItems, [](const BaseMenuItem* item) { return item->IsActive(); });
}

// Walks down one list per path segment. For nodes {A, B} it finds or makes A among the roots, then
// B among A's children, and returns B. With no segments left it returns `parent` as given.
BaseCheatManager::CategoryMenuItem*
BaseCheatManager::CategoryMenuItem::GetCategoryItemAtPath(BaseMenuItemSelector& selector,
                                                          std::vector<BaseMenuItem*>& roots, const CheatInfo& cheatInfo,
                                                          size_t depth, CategoryMenuItem* parent) {
    std::vector<BaseMenuItem*>* list = &roots;
    CategoryMenuItem* category = parent;
    for (size_t segment = depth; segment < cheatInfo.Nodes().size(); ++segment) {
        const std::string& node = cheatInfo.Nodes()[segment];
        const auto found = std::ranges::find(*list, node, &BaseMenuItem::Node);
        CategoryMenuItem* next = found == list->end() ? nullptr : dynamic_cast<CategoryMenuItem*>(*found);
        if (found != list->end() && !next)
            Base::Log::Error("Button {} conflicts with item node {}", cheatInfo.FullPath(), (*found)->Node);
        if (!next) {
            next = selector.Make<CategoryMenuItem>(selector, node);
            // Null for a root, and ChangeFocusTo ignores null, so Left does nothing there.
            next->leftItem = category;
            list->push_back(next);
        }
        category = next;
        list = &category->subItems;
    }
    return category;
}

// Must run after the last AddButton, since the order and the ring are fixed here and not updated
// afterwards.
void BaseCheatManager::CategoryMenuItem::SetupNavigation() {
    if (subItems.empty())
        return;
    SortItems(subItems);
    rightItem = subItems.front();
    const size_t count = subItems.size();
    for (size_t index = 0; index < count; ++index) {
        BaseMenuItem* item = subItems[index];
        // A leaf points Right to itself, so that key leaves the focus where it is. A category gets
        // its first child as rightItem from its own SetupNavigation.
        if (auto* category = dynamic_cast<CategoryMenuItem*>(item))
            category->SetupNavigation();
        else
            item->rightItem = item;
        item->leftItem = this;
        item->upItem = subItems[(index + count - 1) % count];
        item->downItem = subItems[(index + 1) % count];
    }
}

void BaseCheatManager::CategoryMenuItem::AddButton(const CheatInfo& cheatInfo) {
    CheatMenuItem* button = selector->Make<CheatMenuItem>(*selector, cheatInfo);
    button->leftItem = this;
    subItems.push_back(button);
}

BaseCheatManager::CheatMenuItem::CheatMenuItem(BaseMenuItemSelector& owner, const CheatInfo& info)
    : ButtonMenuItem(std::string(info.Method().name), {}, {}), cheatInfo(&info) {
    content = [this] { return cheatInfo->GetContent(); };
    OnClick = [this, &owner] {
        BaseCheatManager& menu = owner.Manager();
        // Closing has to come first: after Call it would drop the builder just made for a cheat
        // with parameters.
        if (cheatInfo->autoCloseMenu)
            menu.SetShow(false);
        menu.Call(*cheatInfo);
    };
}

void BaseCheatManager::BaseMenuItemSelector::SetFocussedItem(BaseMenuItem* item) {
    _focussedItem = item;
    if (item)
        item->OnFocus();
}

void BaseCheatManager::BaseMenuItemSelector::CheckInputs() {
    moveDirection = Base::Vec2(0);
    scrollDirection = Base::Vec2(0);
    enter = Input::WasKeyReleased(Engine::Key::Enter);
    const bool anyKey =
        std::ranges::any_of(Input::Keystrokes(), [](const auto& stroke) { return stroke.key.has_value(); }) ||
        Input::IsKeyHeld(Engine::Key::Shift);
    if (!anyKey)
        return;
    const auto pressed = [](Engine::Key key) { return Input::WasKeyPressed(key) ? 1.0f : 0.0f; };
    const float left = pressed(Engine::Key::Left);
    const float right = pressed(Engine::Key::Right);
    const float up = pressed(Engine::Key::Up);
    const float down = pressed(Engine::Key::Down);
    // With Shift held the arrows scroll and moveDirection stays zero: Shift and Down give a scroll
    // of (0, 50). Scrolling counts y downwards, while moveDirection counts it upwards, hence the
    // opposite order of up and down.
    if (Input::IsKeyHeld(Engine::Key::Shift)) {
        scrollDirection = Base::Vec2(right - left, down - up) * kScrollStep;
        return;
    }
    moveDirection = Base::Vec2(right - left, up - down);
}

void BaseCheatManager::BaseMenuItemSelector::EnsureSomethingIsSelected() {
    if (mainMenuItems.empty())
        return;
    // The focused cheat may have become inactive since the last check. The walk starts below the
    // first entry and comes to the first one last.
    if (!_focussedItem || !_focussedItem->IsActive())
        ChangeFocusTo(GetItemInDirection(&BaseMenuItem::downItem, mainMenuItems.front()));
}

BaseCheatManager::BaseMenuItem*
BaseCheatManager::BaseMenuItemSelector::GetItemInDirection(BaseMenuItem* BaseMenuItem::* next,
                                                           BaseMenuItem* start) const {
    if (!start)
        return nullptr;
    // Returning to `start` ends the walk, as does a missing link, so a ring with no other active
    // entry gives back `start`, active or not.
    for (BaseMenuItem* item = start->*next; item && item != start; item = item->*next) {
        if (item->IsActive())
            return item;
    }
    return start;
}

Base::Vec2 BaseCheatManager::BaseMenuItemSelector::Update() {
    if (mainMenuItems.empty())
        return Base::Vec2(0);
    CheckInputs();
    EnsureSomethingIsSelected();
    // Vertical moves come first, then Enter, then sideways moves, so each step acts on the focus
    // that the one before it left.
    if (moveDirection.y < -0.1f) {
        moveDirection.y = 0;
        ChangeFocusTo(GetItemInDirection(&BaseMenuItem::downItem, _focussedItem));
    } else if (moveDirection.y > 0.1f) {
        moveDirection.y = 0;
        ChangeFocusTo(GetItemInDirection(&BaseMenuItem::upItem, _focussedItem));
    }
    if (enter) {
        enter = false;
        if (_focussedItem)
            _focussedItem->Click();
    }
    if (_focussedItem && moveDirection.x > 0.1f)
        ChangeFocusTo(_focussedItem->rightItem);
    else if (_focussedItem && moveDirection.x < -0.1f)
        ChangeFocusTo(_focussedItem->leftItem);
    return scrollDirection;
}

void BaseCheatManager::BaseMenuItemSelector::ChangeFocusTo(BaseMenuItem* item) {
    if (!item)
        return;
    SetFocussedItem(item);
    scrollDirection = Base::Vec2(0);
    const float scale = manager->MenuScale();
    const Base::Rect position = item->CurrentPosition();
    // The rectangle grows from its corner first, and then its centre is scaled: the centre moves by the scale twice
    // over the item's own half size, which is the menu's way of placing it.
    const Base::Vec2 size = position.size * scale;
    const Base::Vec2 center = (position.min + size * 0.5f) * scale + manager->MenuItemPos();
    const Base::Vec2 min = center - size * 0.5f;
    const Base::Vec2 max = center + size * 0.5f;
    // An edge beyond the screen becomes a scroll step of the overshoot. At scale 2 and menu
    // position 0, an entry at y 500 with height 40 has size 80, centre (500 + 40) * 2 = 1080 and
    // bottom 1120; on a screen 1080 high the step is 40.
    const Base::Vec2 screen = Engine::Screen::Size();
    if (min.y < 0)
        scrollDirection.y += min.y;
    if (max.y > screen.y)
        scrollDirection.y += max.y - screen.y;
    if (min.x < 0)
        scrollDirection.x += min.x;
    if (max.x > screen.x)
        scrollDirection.x += max.x - screen.x;
}

void BaseCheatManager::BaseMenuItemSelector::ChangeSelectionTo(BaseMenuItem* item) {
    SetFocussedItem(item);
}

void BaseCheatManager::BaseMenuItemSelector::OnGUI() {
    if (mainMenuItems.empty())
        return;
    EnsureSomethingIsSelected();
    Gui::Layout::BeginHorizontal();
    Gui::Layout::BeginVertical();
    for (BaseMenuItem* item : mainMenuItems)
        ItemGUI(*item);
    Gui::Layout::FlexibleSpace();
    Gui::Layout::EndVertical();
    OnSubMenuGUI();
    Gui::Layout::FlexibleSpace();
    Gui::Layout::EndHorizontal();
}

void BaseCheatManager::BaseMenuItemSelector::ItemGUI(BaseMenuItem& item) {
    if (!item.IsActive())
        return;
    Gui::SetTint(item.GetBackgroundColor());
    item.OnGUI();
    Gui::SetTint(Base::kWhite);
}

BaseCheatManager::CheatMenuItemSelector::CheatMenuItemSelector(BaseCheatManager& menu) : BaseMenuItemSelector(menu) {
    for (const CheatInfo& info : CheatSettings::CheatInfos()) {
        if (menu.ShouldShowCheat(info.Name()))
            AddCheat(info);
    }
    SortItems(mainMenuItems);
    for (BaseMenuItem* item : mainMenuItems) {
        if (auto* category = dynamic_cast<CategoryMenuItem*>(item))
            category->SetupNavigation();
    }
    // Added after the sort, so Close, + and - keep this order at the end, and before MakeListLoop,
    // so the ring takes them in.
    AddMenuManagementButtons();
    BaseMenuItem::MakeListLoop(mainMenuItems);
}

void BaseCheatManager::CheatMenuItemSelector::AddCheat(const CheatInfo& cheatInfo) {
    CategoryMenuItem::GetCategoryItemAtPath(*this, mainMenuItems, cheatInfo, 0, nullptr)->AddButton(cheatInfo);
}

void BaseCheatManager::CheatMenuItemSelector::AddMenuManagementButtons() {
    closeContent = InColor("Close Menu", "#cc0000");
    BaseCheatManager& menu = *manager;
    mainMenuItems.push_back(
        Make<ButtonMenuItem>(closeContent, [this] { return closeContent; }, [&menu] { menu.SetShow(false); }));
    mainMenuItems.push_back(Make<ButtonMenuItem>(
        plusContent, [this] { return plusContent; }, [&menu] { menu.UserRescaleMenu(kScaleStep); }));
    mainMenuItems.push_back(Make<ButtonMenuItem>(
        minusContent, [this] { return minusContent; }, [&menu] { menu.UserRescaleMenu(-kScaleStep); }));
}

// Looks at the first path segment alone, so the result is the entry at the root, not the cheat's
// own button.
BaseCheatManager::BaseMenuItem* BaseCheatManager::CheatMenuItemSelector::GetItem(const CheatInfo& cheatInfo) const {
    if (cheatInfo.Nodes().empty())
        return nullptr;
    const auto found = std::ranges::find(mainMenuItems, cheatInfo.Nodes().front(), &BaseMenuItem::Node);
    return found == mainMenuItems.end() ? nullptr : *found;
}

void BaseCheatManager::CheatMenuItemSelector::OnSubMenuGUI() {
    if (FocussedItem() && FocussedItem()->IsActive())
        RenderItem(*FocussedItem());
}

// Parents are rendered first, which puts the columns in path order. For a cheat in B inside A, it
// draws A's children, then B's, then an empty group for the cheat itself.
void BaseCheatManager::CheatMenuItemSelector::RenderItem(BaseMenuItem& item) {
    if (item.leftItem && item.leftItem != &item)
        RenderItem(*item.leftItem);
    Gui::Layout::BeginVertical();
    if (auto* category = dynamic_cast<CategoryMenuItem*>(&item)) {
        for (BaseMenuItem* sub : category->subItems)
            ItemGUI(*sub);
        Gui::Layout::FlexibleSpace();
    }
    Gui::Layout::EndVertical();
}

std::string BaseCheatManager::CheatMenuItemSelector::Dump() const {
    std::string text;
    DumpList(text, mainMenuItems, 0);
    return text;
}

void BaseCheatManager::CheatMenuItemSelector::DumpList(std::string& text, const std::vector<BaseMenuItem*>& list,
                                                       int indent) {
    for (const BaseMenuItem* item : list) {
        text += std::string(static_cast<size_t>(indent), '\t') + item->Node + "\n";
        if (const auto* category = dynamic_cast<const CategoryMenuItem*>(item))
            DumpList(text, category->subItems, indent + 1);
    }
}

}  // namespace QZR
