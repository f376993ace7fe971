/*
 * Sorts the registered cheats into named lists and shows one list at a time as rows that can be
 * run. Configure fills the lists and builds the tabs; after that, choosing a tab replaces the rows
 * through OnCategorySelected. A row reports a turned favourite toggle back to the center, which
 * updates the favourites' paths, their list and the preferences together. The lists and the path
 * index hold pointers to the registry's cheats and own none of them.
 */
#include "Game/Debug/CheatCenter.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/PointerEvents.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Debug/CheatCategoryButton.h"
#include "QZR/Debug/CheatSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {
namespace {

constexpr std::string_view kMisc = "Misc";
// The framework's own cheats live in the developer's menu, not here.
constexpr std::string_view kFrameworkSegment = "QZR";

bool IsOneOf(const Base::Type& type, std::initializer_list<const std::type_info*> ids) {
    // Compares the type_info objects themselves rather than their addresses, as one type may have
    // several such objects in a program made of shared libraries.
    return std::ranges::any_of(ids, [&](const std::type_info* id) { return *type.id == *id; });
}

bool IsWholeNumber(const Base::Type& type) {
    return IsOneOf(type, {&typeid(int32_t), &typeid(int64_t)});
}

}  // namespace

CheatCenter& CheatCenter::Init() {
    CheatCenter& center = Engine::Assets::Load<Engine::Template>("CheatCenter").Instantiate<CheatCenter>();
    center.Configure();
    return center;
}

void CheatCenter::ShowCategory(std::string_view category) {
    const Engine::Ref<CheatCenter> center = Engine::Scene::FindFirst<CheatCenter>();
    if (!center) {
        Base::Log::Warning("No cheat center in the scene to show {}", category);
        return;
    }
    center->Open(category);
}

// The order matters: RetrieveCheats asks IsFavorite, so the favourites are loaded before it, and
// BuildCategories makes a tab for each list that it created. Meant to run once for a center,
// because a second run would add the handlers and the tabs again.
void CheatCenter::Configure() {
    InitUI();
    LoadFavorites();
    RetrieveCheats();
    BuildCategories();
    Close();
}

void CheatCenter::Open(std::string_view category) {
    // Opens before the name is checked, so an unknown category still leaves the center open, on
    // the category it showed last.
    Open();
    if (category.empty())
        return;
    if (!FindCategory(category)) {
        Base::Log::Warning("The cheat center has no category {}", category);
        return;
    }
    OnCategorySelected(std::string(category));
}

void CheatCenter::Open() {
    _btnOpen->Owner().SetActive(false);
    _center->SetActive(true);
    // Returns the slider to full alpha, so that a center faded out earlier does not open
    // invisible.
    _alphaSlider->SetValue(1);
}

void CheatCenter::Close() {
    _btnOpen->Owner().SetActive(true);
    _center->SetActive(false);
}

bool CheatCenter::IsOpen() const {
    return _center->IsActive();
}

// Also serves as a refresh: choosing the current category again rebuilds its rows from the list. A
// name without a list leaves no rows.
void CheatCenter::OnCategorySelected(const std::string& categoryName) {
    _currentCategory = categoryName;
    for (const auto& tab : _categoryContainer->Owner().GetAllInChildren<CheatCategoryButton>(true))
        tab->SetSelected(tab->CategoryName() == categoryName);
    ClearCheats();
    if (const CheatList* cheats = FindCategory(categoryName))
        BuildCheats(*cheats);
}

bool CheatCenter::IsFavorite(std::string_view path) const {
    return std::ranges::count(_favorites, path) > 0;
}

void CheatCenter::AddFavorite(const std::string& path) {
    if (IsFavorite(path))
        return;
    _favorites.push_back(path);
    // A path that the registry does not know, such as one saved for a cheat that no longer exists,
    // stays among the saved favourites but gets no row.
    if (const auto known = _allCheatInfos.find(path); known != _allCheatInfos.end())
        CreateCategory(_favCategoryName).push_back(known->second);
    Save();
}

void CheatCenter::RemoveFavorite(const std::string& path) {
    std::erase(_favorites, path);
    if (const auto known = _allCheatInfos.find(path); known != _allCheatInfos.end())
        std::erase(CreateCategory(_favCategoryName), known->second);
    Save();
}

void CheatCenter::Save() const {
    // Writes the whole list each time, in the order in which the favourites were added: "A/x" and
    // then "B/y" become "A/x,B/y". LoadFavorites splits at the same comma.
    Engine::Preferences::SetString(FAV_CHEAT_KEY, fmt::format("{}", fmt::join(_favorites, ",")));
    Engine::Preferences::Save();
}

void CheatCenter::OnCheatViewMethodExecuted(const std::string&) {}

void CheatCenter::OnCheatViewFavoriteStatusChanged(const std::string& cheatFullPathAndName, bool favoriteStatus) {
    if (favoriteStatus)
        AddFavorite(cheatFullPathAndName);
    else
        RemoveFavorite(cheatFullPathAndName);
    // Only the favourites' own list changes with the toggle, so only that view is rebuilt. In
    // another category the row stays and its toggle already shows the new state.
    if (_currentCategory == _favCategoryName)
        OnCategorySelected(_favCategoryName);
}

std::vector<std::string> CheatCenter::Categories() const {
    std::vector<std::string> names;
    for (const auto& [name, cheats] : _cheatInfosByCategory)
        names.push_back(name);
    return names;
}

std::vector<const QZR::CheatInfo*> CheatCenter::CheatsOf(std::string_view category) const {
    const auto found = std::ranges::find(_cheatInfosByCategory, category, &std::pair<std::string, CheatList>::first);
    // Hands out a copy of the list, so the caller may change it freely; the cheats it points to
    // are still the registry's.
    return found == _cheatInfosByCategory.end() ? CheatList() : found->second;
}

void CheatCenter::InitUI() {
    // A drag moves the button out of the way, and must not open the center when it ends over the button.
    Engine::DragEvents& drag = _btnOpen->Owner().Ensure<Engine::DragEvents>();
    // Removes every click handler that this center put on the button. The end of the drag adds the
    // one for opening again, so a handler added here under the same owner for another purpose
    // would not come back.
    drag.onBeginDrag.Add(this, [this] { _btnOpen->onClick.RemoveAll(this); });
    drag.onDrag.Add(this, [this](Base::Vec2, Base::Vec2 pointer) { OnOpenDragged(pointer); });
    drag.onEndDrag.Add(this, [this] { _btnOpen->onClick.Add(this, [this] { Open(); }); });
    _btnOpen->onClick.Add(this, [this] { Open(); });
    _btnClose->onClick.Add(this, &CheatCenter::Close);
    _alphaSlider->onValueChanged.Add(this, [this](float alpha) { _content->SetAlpha(alpha); });
}

void CheatCenter::LoadFavorites() {
    // Without a stored preference the present list is kept, where a stored empty text clears it.
    if (!Engine::Preferences::HasKey(FAV_CHEAT_KEY))
        return;
    _favorites.clear();
    for (std::string& path : Base::Split(Engine::Preferences::GetString(FAV_CHEAT_KEY), ',')) {
        // The empty text holds no favourite.
        if (!path.empty())
            _favorites.push_back(std::move(path));
    }
}

void CheatCenter::RetrieveCheats() {
    _cheatInfosByCategory.clear();
    _allCheatInfos.clear();
    // These two are created before any cheat is read, which puts them first among the tabs and
    // keeps them there even when they are empty.
    CreateCategory(_favCategoryName);
    CreateCategory(std::string(kMisc));
    for (const QZR::CheatInfo& cheat : QZR::CheatSettings::CheatInfos()) {
        // The segments as the registry reads them: blank ones left out, and a blank path under "Global".
        std::vector<std::string> segments = cheat.Nodes();
        // The name is added at the end, so there is a first segment to look at even for a path
        // without nodes.
        segments.emplace_back(cheat.Method().name);
        if (segments.front() == kFrameworkSegment)
            continue;
        if (segments.front() == projectName)
            segments.erase(segments.begin());
        // The project's name does not count as a category. Nodes "Orbix" and "Gold" with the
        // function AddGold leave "Gold" and "AddGold", so the category is "Gold"; with "Orbix"
        // alone only the name is left, and the cheat goes to "Misc".
        CreateCategory(segments.size() == 1 ? std::string(kMisc) : segments.front()).push_back(&cheat);
        const std::string& path = cheat.FullPathAndName();
        // A cheat marked in its own description is listed here without entering _favorites, so
        // Save does not write it.
        if (IsFavorite(path) || cheat.favorite) {
            CheatList& favorites = CreateCategory(_favCategoryName);
            // A cheat whose first segment is the favourites' name was already put in this list a
            // few lines above, and must not appear twice.
            if (std::ranges::count(favorites, &cheat) == 0)
                favorites.push_back(&cheat);
        }
        // When two cheats share a path, emplace keeps the first; both still appear in their
        // category.
        _allCheatInfos.emplace(path, &cheat);
    }
    // No tab exists yet at this point, so this builds the rows and records the choice.
    // BuildCategories marks the matching tab itself.
    OnCategorySelected(_favCategoryName);
}

void CheatCenter::BuildCategories() {
    for (const std::string& name : Categories()) {
        CheatCategoryButton& button =
            _cheatCategoryButtonPrefab->Instantiate<CheatCategoryButton>(_categoryContainer->Owner());
        button.Init(name, [this](const std::string& category) { OnCategorySelected(category); });
        button.SetSelected(name == _currentCategory);
    }
}

void CheatCenter::BuildCheats(const CheatList& cheats) {
    for (const QZR::CheatInfo* cheat : cheats) {
        // A cheat without a suitable view is skipped here but stays in its list, so CheatsOf still
        // returns it, and the warning comes again whenever its category is shown.
        if (const Engine::Template* view = ViewFor(*cheat)) {
            view->Instantiate<BaseCheatView>(_cheatViewContainer->Owner())
                .Init(*cheat, IsFavorite(cheat->FullPathAndName()), this);
        }
    }
}

void CheatCenter::ClearCheats() {
    // The loop ends only because each child leaves the container at once. A destruction put off to
    // the end of the frame would keep the count above zero forever.
    while (_cheatViewContainer->Owner().ChildCount() > 0)
        _cheatViewContainer->Owner().Child(0).DestroyImmediately();
}

CheatCenter::CheatList* CheatCenter::FindCategory(std::string_view name) {
    const auto found = std::ranges::find(_cheatInfosByCategory, name, &std::pair<std::string, CheatList>::first);
    return found == _cheatInfosByCategory.end() ? nullptr : &found->second;
}

// The reference points into a vector that grows with each new category, so it must be used before
// the next call that may create one.
CheatCenter::CheatList& CheatCenter::CreateCategory(const std::string& name) {
    if (CheatList* present = FindCategory(name))
        return *present;
    return _cheatInfosByCategory.emplace_back(name, CheatList()).second;
}

const Engine::Template* CheatCenter::ViewFor(const QZR::CheatInfo& cheat) const {
    const Base::StaticFunction& method = cheat.Method();
    const size_t count = method.parameters.size();
    if (count == 0)
        return &*_baseCheatViewPrefab;
    if (count == 1) {
        const Base::Type& type = method.parameters[0]();
        // Asked before the type is looked at, so a cheat that supplies its own values gets the
        // list view even when its parameter is a number or an enum.
        if (cheat.HasPopulateMethod())
            return &*_valueListnputCheatView;
        if (IsOneOf(type, {&typeid(int32_t), &typeid(int64_t), &typeid(float), &typeid(std::string)}))
            return &*_inputCheatView;
        if (type.kind == Base::Type::Kind::Enum)
            return &*_enumInputCheatView;
        Base::Log::Warning("cheat {} with parameter type {} cannot be build", method.name, type.Name());
        return nullptr;
    }
    // The two whole numbers may differ in width, so int32_t with int64_t is accepted. A pair with
    // a float or a text falls through to the warning.
    if (count == 2 && IsWholeNumber(method.parameters[0]()) && IsWholeNumber(method.parameters[1]()))
        return &*_doubleIntInputCheatView;
    Base::Log::Warning("Cheat {} with {} params cannot be built", method.name, count);
    return nullptr;
}

void CheatCenter::OnOpenDragged(Base::Vec2 pointer) {
    // Puts the button's position right at the pointer, whatever part of it was grabbed, and sets
    // its depth to 0.
    _btnOpen->Owner().SetPosition({pointer, 0});
}

REGISTER(CheatCenter)

}  // namespace Game
