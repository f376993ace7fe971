#pragma once

#include "Game/Online/Adverts/AdsManager.h"

namespace Game {

// Asks for the rewarded video of one feature (the template AdButton). It has a look for while a video loads, and
// another for a player who has had the adverts removed.
class UIAdButton : public Engine::Behaviour {
public:
    static inline Base::Event<AdsManager::AdType> onUIAdButtonClicked;

    void SetAdType(AdsManager::AdType type) { adType = type; }
    void ButtonClicked() { onUIAdButtonClicked.Raise(adType); }
    void RefreshDisplay(bool adsRemoved);
    void SetLayout(bool interactable);
    void RefreshLayout();
    void OnAdsRemovedSet(bool adsRemoved);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FollowStatus(bool interactable);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> videoImage;
    Engine::Ref<Engine::SceneObject> adFreeGroup;
    Engine::Ref<Engine::SceneObject> layoutAdLoading;
    Engine::Ref<Engine::SceneObject> layoutAdLoaded;
    AdsManager::AdType adType = AdsManager::AdType::DoubleOfflineEarnings;

    DESCRIBE(UIAdButton, Engine::Behaviour, button, videoImage, adFreeGroup, layoutAdLoading, layoutAdLoaded, adType)
};

}  // namespace Game
