#pragma once

#include "Base/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Game {

class PetData;
class PetFrameAtlasSprites;

// The dark card of a pet that has not been found, or that an event will bring (the template PetSilhouette).
class UIPetSilhouette : public Engine::Behaviour {
public:
    static inline Base::Event<PetData&> onPetSilhouetteClicked;

    void SetPetData(Base::Ref<PetData> pet);
    Base::Ref<PetData> GetPetData() const { return m_PetData; }
    void ChangePetArtColor(bool isComingSoon);
    // Throws without a pet, as a click does.
    void Refresh();

private:
    PetData& RequirePet() const;
    void Click() { onPetSilhouetteClicked.Raise(RequirePet()); }

    Engine::Ref<Engine::Image> m_PetArtImage;
    Engine::Ref<Engine::Image> m_PetArtShadowImage;
    Engine::Ref<Engine::Image> m_PetFrame;
    Engine::Ref<PetFrameAtlasSprites> m_PetAtlas;
    Base::Color m_NotFoundColor;
    Base::Color m_CommingSoonColor;
    Base::Ref<PetData> m_PetData;

    DESCRIBE(UIPetSilhouette, Engine::Behaviour, m_PetArtImage, m_PetArtShadowImage, m_PetFrame, m_PetAtlas,
             m_NotFoundColor, m_CommingSoonColor, Click)
};

}  // namespace Game
