#pragma once

#include "Game/Popups/Popup.h"

namespace Hollowpine {
class EnhancedToggle;
}

namespace Game {

// Asks the player to rate the game in the store, with a switch to be asked no more. The store's address is the
// setting "storePageUrl", which the template's address stands in for.
class Popup_Rating : public Popup {
public:
    // 1: the store page was opened; 0: closed without rating, to be asked again; 3: closed, never to be asked again.
    static inline Base::Event<int> onRatingAskedAnalytics;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Rating; }
    void ShowPopup(bool forceAnimation) override;
    void HidePopup() override;

    void OpenGameURLAndClosePopup();
    void SetVFXBehavioursEnabled(bool enabled);
    std::string StoreURL() const;

private:
    void OnToggleChanged(Hollowpine::EnhancedToggle& changed);

    Engine::Ref<Hollowpine::EnhancedToggle> toggle;
    std::string androidURL;
    std::string iOSURL;  // the other phones' store; a desktop never opens it
    Engine::Ref<Engine::Animator> godrays01;
    Engine::Ref<Engine::Animator> godrays02;

    DESCRIBE(Popup_Rating, Popup, toggle, androidURL, iOSURL, godrays01, godrays02, StoreURL, OpenGameURLAndClosePopup)
};

}  // namespace Game
