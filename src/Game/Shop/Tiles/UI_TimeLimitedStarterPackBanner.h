#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class UI_TimeLimitedStarterPackDisplay;

// A banner that holds the starter pack while it can be bought. Once hidden it waits for its parent to enable it anew.
class UI_TimeLimitedStarterPackBanner : public Engine::Behaviour {
public:
    static bool OfferIsAvailable();
    bool BannerIsDisplayed() const;
    void DisplayBanner(bool display);
    void RefreshDisplayBanner() { DisplayBanner(OfferIsAvailable()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPetSlotUnlocked(int) { RefreshDisplayBanner(); }

    Engine::Ref<UI_TimeLimitedStarterPackDisplay> m_TimeLimitedStarterPackDisplay;

    DESCRIBE(UI_TimeLimitedStarterPackBanner, Engine::Behaviour, m_TimeLimitedStarterPackDisplay, BannerIsDisplayed)
};

}  // namespace Game
