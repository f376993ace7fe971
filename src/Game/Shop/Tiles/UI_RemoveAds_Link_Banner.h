#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

// A banner in the pages and popups that offer adverts, which leads to the ad remover. It goes once adverts are removed.
class UI_RemoveAds_Link_Banner : public Engine::Behaviour {
public:
    // For its holder.
    void SetActive(bool active);
    void OnClicked();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnAdsRemovedSet(bool adsRemoved);

    DESCRIBE(UI_RemoveAds_Link_Banner, Engine::Behaviour, OnClicked)
};

}  // namespace Game
