#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Game {

class Popup_EULA_PP;
class Popup_LoadFromCloud;
class Popup_Waiting;

// The boot. From behind the splash overlay it brings the services up in their order, waits for the agreement, loads
// the save and starts the hub; then it destroys its parent, which is the overlay.
class SplashScreen : public Engine::Behaviour {
public:
    static bool IsEULAAndPPAccepted();
    // Deletes the five saves.
    static void ResetData(bool fireEvent);

    // For the logo's animation.
    void PlayLogoSFX();
    void PlayLetterSFX();

    // The signed-in player's number, shown in a corner.
    void SetIDText();
    void RefreshIdText();

private:
    void Start() override { StartRoutine(Boot()); }
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine StartAppPlatform();
    Engine::Routine HandleBackendAuthAndSync();

    // The three stages, each run by the one before it.
    Engine::Routine Boot();
    Engine::Routine SplashScreenCoroutine();
    Engine::Routine Initialize();

    // Notes and logs a numbered step. No step waits for a frame of its own: on a processor that draws, each frame of
    // the splash cost some 40 ms, a second of a returning start.
    void RefreshDebugStepText(int newStep);
    Engine::Routine AskForAgreement(bool hasLocalData);
    // Compares the cloud copy with the local save, which may ask the player, and waits for the answer.
    Engine::Routine HandleCloudSave();
    void ShowVersionAndTip();

    Engine::Ref<Engine::Animator> animator;
    int fadeDuration = 1;
    Engine::Ref<Engine::Label> tipsText;
    Engine::Ref<Engine::Label> applicationVersionText;
    Engine::Ref<Engine::Label> idText;
    Engine::Ref<Popup_EULA_PP> popup_EULA_PP;
    Engine::Ref<Popup_Waiting> popup_Waiting;
    Engine::Ref<Popup_LoadFromCloud> popup_LoadFromCloud;
    int step = -1;

    DESCRIBE(SplashScreen, Engine::Behaviour, animator, fadeDuration, tipsText, applicationVersionText, idText,
             popup_EULA_PP, popup_Waiting, popup_LoadFromCloud, step, PlayLogoSFX, PlayLetterSFX)
};

}  // namespace Game
