#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

// One section of the credits: a title and the names under it, whose labels start switched off.
class CreditTitleAndName : public Engine::Component {
public:
    void SetTitle(std::string_view text);
    void ActivateNames(int number);
    void DeactivateNames();
    void SetNames(std::span<const std::string> texts);
    void SetNameAtIndex(std::string_view text, int index);

private:
    Engine::Ref<Engine::Label> title;
    std::vector<Engine::Ref<Engine::Label>> allNames;

    DESCRIBE(CreditTitleAndName, Engine::Component, title, allNames)
};

}  // namespace Game
