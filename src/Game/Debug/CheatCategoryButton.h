#pragma once

#include "Engine/Scene/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Game {

// A tab of the cheat center: one category's name, as wide as the name.
class CheatCategoryButton : public Engine::Behaviour {
public:
    using OnClick = std::function<void(const std::string& categoryName)>;

    void Init(std::string categoryName, OnClick onClickCallback);

    const std::string& CategoryName() const { return _categoryName; }
    // Marks the tab of the category on show.
    void SetSelected(bool isSelected);

private:
    Engine::Ref<Engine::Button> _btn;
    Engine::OptionalRef<Engine::SceneObject> _selectedFace;
    std::string _categoryName;
    OnClick onClick;

    DESCRIBE(CheatCategoryButton, Engine::Behaviour, _btn, _selectedFace, _categoryName)
};

// Data for a cheat screen's layout: which currency a button stands for. It finds its own image.
class CheatCurrencyButton : public Engine::Behaviour {
public:
    enum class Currency : int32_t { GOLD = 0, HC = 1 };

    Currency currency = Currency::GOLD;
    Engine::OptionalRef<Engine::Image> image;

private:
    void OnAttached() override;

    DESCRIBE(CheatCurrencyButton, Engine::Behaviour, currency, image)
};

// Data for a cheat screen's layout: the category that a button stands for. It finds its own image.
class CheatShowCategoryButton : public Engine::Behaviour {
public:
    std::string category;
    Engine::OptionalRef<Engine::Image> image;

private:
    void OnAttached() override;

    DESCRIBE(CheatShowCategoryButton, Engine::Behaviour, category, image)
};

}  // namespace Game
