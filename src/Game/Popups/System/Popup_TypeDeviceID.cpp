/*
 * Runs the cloud lookup as one routine, Load, behind the waiting popup, and leaves its result in
 * fetched. The sign-ins and the cloud load answer through callbacks that write to shared values,
 * and Load waits on those values between its steps. The field's text serves only to enable or
 * disable the load button.
 */
#include "Game/Popups/System/Popup_TypeDeviceID.h"

#include "Engine/Input/Input.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/InputField.h"
#include "Engine/UI/Image.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_Waiting.h"
#include "Game/UI/UIParameters.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_TypeDeviceID)

using QZR::Localization;

void Popup_TypeDeviceID::FirstInit() {
    Popup::FirstInit();
    inputField->onValueChanged.Add(this, &Popup_TypeDeviceID::InputFieldChanged);
}

void Popup_TypeDeviceID::ShowPopup(bool forceAnimation) {
    // This write raises no change event, so the button is switched off separately.
    inputField->SetTextWithoutNotify("");
    RefreshLoadButton(false);
    Popup::ShowPopup(forceAnimation);
}

void Popup_TypeDeviceID::RefreshLoadButton(bool enabled) {
    loadButton->SetInteractable(enabled);
    // The button's own graphic carries the colour.
    if (const auto image = loadButton->Owner().Get<Engine::Image>())
        image->SetColor(UIParameters::Instance()->GetButtonColor(enabled));
}

void Popup_TypeDeviceID::InputFieldChanged(const std::string& text) {
    RefreshLoadButton(!text.empty());
}

void Popup_TypeDeviceID::PasteFromClipboard() {
    const std::string text = Engine::Input::Clipboard();
    if (text.empty()) {
        OverlayText::DisplayText(Localization::Localize(clipboardEmptyKeyID));
        return;
    }
    inputField->SetTextWithoutNotify(text);
    // Called by hand because the write above is silent. It passes the field's own text, so what
    // the field kept decides, not what the clipboard held.
    InputFieldChanged(inputField->Text());
}

void Popup_TypeDeviceID::LoadFromDeviceID() {
    // Stopping Load skips its remaining steps, among them the one that closes the waiting popup,
    // so that is done here first.
    if (load.IsRunning()) {
        PopupManager::Instance()->ClosePopup<Popup_Waiting>();
        load.Stop();
    }
    load = StartRoutine(Load());
}

void Popup_TypeDeviceID::SaveLocalData() {
    if (const auto saves = SaveManager::Instance())
        saves->SaveLocalData();
}

// The sign-in is the authentication manager's routine; this waits for its answer, or for ten seconds.
Engine::Routine Popup_TypeDeviceID::SignIn(std::shared_ptr<bool> finished, std::shared_ptr<bool> succeeded) {
    *finished = *succeeded = false;
    AuthentificationManager& authentication = *AuthentificationManager::Instance();
    // The routine runs on the manager, so stopping Load does not stop it. The callback holds its
    // own shares of the flags and can still write to them after this wait has ended.
    authentication.StartRoutine(authentication.HandleAppPlatformAuthentification(
        [finished, succeeded](std::optional<Services::AppPlatform::User> user, bool) {
            *succeeded = user.has_value();
            *finished = true;
        }));
    // Started at 120 seconds of real time, the wait ends at 130 at the latest, with succeeded
    // still false if no answer came.
    const double deadline = Engine::Time::RealElapsed() + kSignInSeconds;
    co_await Until([finished, deadline] { return *finished || Engine::Time::RealElapsed() >= deadline; });
}

Engine::Routine Popup_TypeDeviceID::Load() {
    PopupManager& popups = *PopupManager::Instance();
    AuthentificationManager& authentication = *AuthentificationManager::Instance();
    popups.OpenPopup<Popup_Waiting>().SetText(Localization::Localize(searchingKeyID));
    authentication.SignOut({});
    // Both sign-ins use this pair, as SignIn sets the flags back to false on entry.
    const auto finished = std::make_shared<bool>(false);
    const auto succeeded = std::make_shared<bool>(false);
    co_await SignIn(finished, succeeded);
    // A refusal and a timeout look the same here. A fresh sign-in is started without waiting for
    // it, and fetched keeps what an earlier load left.
    if (!*succeeded) {
        OverlayText::DisplayText(Localization::Localize(notFoundKeyID));
        authentication.StartRoutine(authentication.HandleAppPlatformAuthentification({}));
        popups.ClosePopup<Popup_Waiting>();
        HidePopup();
        co_return;
    }

    popups.GetPopup<Popup_Waiting>().SetText(Localization::Localize(retrievingKeyID));
    // The signed-in account's own cloud save, by the normal cloud load: never one that the typed id names.
    const auto answer = std::make_shared<std::optional<std::optional<DataInstance>>>();
    // The outer optional says that the callback has come, the inner one whether it brought a save.
    // A load that finds nothing therefore still ends the wait below, with an empty inner value.
    SaveManager::Instance()->LoadAllDataFromCloud(
        [answer](std::optional<DataInstance> data, bool) { *answer = std::move(data); });
    co_await Until([answer] { return answer->has_value(); });
    const bool hasData = answer->value().has_value();
    // A load without data also clears the result of an earlier one.
    fetched = hasData ? std::make_shared<DataInstance>(std::move(*answer->value())) : nullptr;

    authentication.SignOut({});
    // The outcome is not checked, because the data has already been taken.
    co_await SignIn(finished, succeeded);
    popups.ClosePopup<Popup_Waiting>();
    // With data the popup stays open; without, it reports the failure and hides.
    if (!hasData) {
        OverlayText::DisplayText(Localization::Localize(loadFailedKeyID));
        HidePopup();
    }
}

}  // namespace Game
