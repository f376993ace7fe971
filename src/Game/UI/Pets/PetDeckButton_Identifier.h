#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// The tab of one loadout.
class PetDeckButton_Identifier : public Engine::Behaviour {
public:
    // Shown while another loadout is the current one.
    Engine::SceneObject& GetOffButton() const { return *_offDisplay; }
    int GetCompanionsLoadoutIndex() const { return _identifier; }

private:
    Engine::Ref<Engine::SceneObject> _offDisplay;
    int _identifier = 0;

    DESCRIBE(PetDeckButton_Identifier, Engine::Behaviour, _offDisplay, _identifier)
};

}  // namespace Game
