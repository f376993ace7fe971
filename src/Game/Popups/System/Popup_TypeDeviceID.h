#pragma once

#include "Game/Popups/Popup.h"

namespace Engine {
class InputField;
}

namespace Game {

class DataInstance;

// Where a device id is typed or pasted, to look for its save: the load signs out, signs in to the app platform again,
// fetches the cloud save of the account that is then signed in, and signs in once more. The typed id only opens the
// way: it never selects whose save is fetched. Nothing in the game opens it.
class Popup_TypeDeviceID : public Popup {
public:
    static constexpr float kSignInSeconds = 10;

    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_TypeDeviceID; }

    void ShowPopup(bool forceAnimation) override;
    void InputFieldChanged(const std::string& text);
    void PasteFromClipboard();
    // Stops a load under way, with its waiting popup, and starts another.
    void LoadFromDeviceID();
    // Saves the five singletons through the background writer.
    void SaveLocalData();
    void OnLoadFromDeviceIDRequest() { ShowPopup(true); }

    bool IsLoading() const { return load.IsRunning(); }
    // The save that the last load fetched, which is neither applied nor saved.
    const std::shared_ptr<DataInstance>& FetchedData() const { return fetched; }

private:
    void FirstInit() override;
    void RefreshLoadButton(bool enabled);
    Engine::Routine Load();
    Engine::Routine SignIn(std::shared_ptr<bool> finished, std::shared_ptr<bool> succeeded);

    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> loadButton;
    std::string clipboardEmptyKeyID;
    std::string searchingKeyID;
    std::string retrievingKeyID;
    std::string notFoundKeyID;
    std::string loadFailedKeyID;
    Engine::RoutineHandle load;
    std::shared_ptr<DataInstance> fetched;

    DESCRIBE(Popup_TypeDeviceID, Popup, inputField, loadButton, clipboardEmptyKeyID, searchingKeyID, retrievingKeyID,
             notFoundKeyID, loadFailedKeyID, PasteFromClipboard, LoadFromDeviceID, SaveLocalData, IsLoading)
};

}  // namespace Game
