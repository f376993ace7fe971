#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

class PetData;
class PetStatView;

// Writes one of a pet's numbers into the PetStatView of its object, and again when the language changes.
class APetStatViewController : public Engine::Behaviour {
public:
    // No pet draws nothing.
    void SetPetData(Base::Ref<PetData> pet);

protected:
    // The upgrade layout is hidden by now.
    virtual void Draw(const PetData& pet, PetStatView& view) const = 0;

private:
    void OnCreate() override { eventSystem.Listen({this, &APetStatViewController::Redraw}); }
    void Redraw();

    Base::Ref<PetData> _petData;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(APetStatViewController, Engine::Behaviour)
};

}  // namespace Game
