#pragma once

#include "Game/Debug/BaseCheatView.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Slider;
class Template;
}  // namespace Engine

namespace Game {

class CheatCategoryButton;

// The cheat screen of a touch device: every cheat of the registry, sorted into categories by the first segment of its
// path, one row each that gathers its values and runs it, and a category of favourites kept in the preferences.
// A small button opens it, and can be dragged out of the way. Nothing in the game creates it.
class CheatCenter : public Engine::Behaviour, public IBaseCheatViewEventDelegate {
public:
    // The preference that holds the favourites' paths, joined by commas.
    static constexpr std::string_view FAV_CHEAT_KEY = "FAV_CHEAT_KEY";

    // Builds the template "CheatCenter" and configures it.
    static CheatCenter& Init();
    // Opens the center of the scene at that category. Without one, a warning.
    static void ShowCategory(std::string_view category);

    // Wires the controls, loads the favourites, sorts the cheats, lays out the categories, and closes.
    void Configure();
    // At that category, unless it is empty; a category that the center does not hold is warned about.
    void Open(std::string_view category);
    void Open();
    void Close();
    bool IsOpen() const;
    void OnCategorySelected(const std::string& categoryName);

    bool IsFavorite(std::string_view path) const;
    void AddFavorite(const std::string& path);
    void RemoveFavorite(const std::string& path);
    void Save() const;

    void OnCheatViewMethodExecuted(const std::string& cheatFullName) override;
    void OnCheatViewFavoriteStatusChanged(const std::string& cheatFullPathAndName, bool favoriteStatus) override;

    const std::vector<std::string>& Favorites() const { return _favorites; }
    // In their order: the favourites, "Misc", then the others in the order of their first cheat.
    std::vector<std::string> Categories() const;
    // Empty for a category that the center does not hold.
    std::vector<const QZR::CheatInfo*> CheatsOf(std::string_view category) const;
    const std::string& CurrentCategory() const { return _currentCategory; }

private:
    using CheatList = std::vector<const QZR::CheatInfo*>;

    void InitUI();
    void LoadFavorites();
    void RetrieveCheats();
    void BuildCategories();
    void BuildCheats(const CheatList& cheats);
    void ClearCheats();
    CheatList* FindCategory(std::string_view name);
    CheatList& CreateCategory(const std::string& name);
    // Null, with a warning, for a cheat whose parameters no view gathers.
    const Engine::Template* ViewFor(const QZR::CheatInfo& cheat) const;
    void OnOpenDragged(Base::Vec2 pointer);

    Engine::Ref<Engine::Button> _btnOpen;
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::SceneObject> _center;
    Engine::Ref<Engine::CanvasGroup> _content;
    Engine::Ref<Engine::Slider> _alphaSlider;
    std::string projectName = "Orbix";
    Engine::Ref<Engine::Template> _cheatCategoryButtonPrefab;
    Engine::Ref<Engine::RectTransform> _categoryContainer;
    Engine::Ref<Engine::Template> _baseCheatViewPrefab;
    Engine::Ref<Engine::Template> _inputCheatView;
    Engine::Ref<Engine::Template> _doubleIntInputCheatView;
    Engine::Ref<Engine::Template> _enumInputCheatView;
    Engine::Ref<Engine::Template> _valueListnputCheatView;
    Engine::Ref<Engine::RectTransform> _cheatViewContainer;
    std::string _favCategoryName = "Favorites";

    std::vector<std::string> _favorites;
    std::vector<std::pair<std::string, CheatList>> _cheatInfosByCategory;  // in the order of their creation
    std::map<std::string, const QZR::CheatInfo*, std::less<>> _allCheatInfos;
    std::string _currentCategory;

    DESCRIBE(CheatCenter, Engine::Behaviour, _btnOpen, _btnClose, _center, _content, _alphaSlider, projectName,
             _cheatCategoryButtonPrefab, _categoryContainer, _baseCheatViewPrefab, _inputCheatView,
             _doubleIntInputCheatView, _enumInputCheatView, _valueListnputCheatView, _cheatViewContainer,
             _favCategoryName)
};

}  // namespace Game
