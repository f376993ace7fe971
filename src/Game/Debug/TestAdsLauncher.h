#pragma once

#include "Base/Subscriptions.h"
#include "Engine/Scene/Behaviour.h"

#include <string>

namespace Services {
class AdService;
}

namespace Game {

// A test screen for the advert supplier alone: it starts the supplier for rewarded videos, logs every callback, and
// draws three developer buttons that load and show a rewarded video, mediated or of the "Default" instance.
class TestAdsLauncher : public Engine::Behaviour {
public:
    // The app key that this screen starts the supplier with.
    static std::string AppKey();

    // What the buttons do.
    void LoadDemandOnlyVideo();
    void ShowDemandOnlyVideo();
    void ShowMediatedVideo();

    // Whether the supplier last said that a rewarded video is ready.
    bool adLoaded = false;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

    Engine::Ref<Services::AdService> service;
    Base::Subscriptions callbacks;

    DESCRIBE(TestAdsLauncher, Engine::Behaviour, service, adLoaded)
};

}  // namespace Game
