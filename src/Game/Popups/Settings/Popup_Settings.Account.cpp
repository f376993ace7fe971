/*
 * Drives sign-in, sign-out, cloud load and save, and the recovery of an older save, whose answers
 * come later than the button press. Several flows share Popup_Waiting, so one must close it before
 * the next uses it: SignIn closes it and then goes on into LoadFromCloud. Answers may arrive when
 * this popup is gone, so the callbacks that touch it hold an Engine::Ref and test it first. When
 * another save replaces the local one, the flow ends in Popup_CloseApp.
 */
#include "Game/Popups/Settings/Popup_Settings.h"

#include "Base/Log.h"
#include "Base/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Data/Saving/SaveManager.h"
#include "Game/Effects/OverlayText.h"
#include "Game/Online/AuthentificationManager.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_CloseApp.h"
#include "Game/Popups/System/Popup_DeleteData.h"
#include "Game/Popups/System/Popup_LoadFromCloud.h"
#include "Game/Popups/System/Popup_Waiting.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"
#include "QZR/Localization/Localization.h"

// The account: linking the player's provider account to the backend, unlinking everything, the player's id, and the
// cloud copy of the save. The sign-in and the saving belong to AuthentificationManager and SaveManager; this only
// drives them and reports.
namespace Game {

using QZR::Localization;
using Response = SaveManager::CloudSaveRequestResponse;

namespace {

AuthentificationManager& Authentication() {
    return *AuthentificationManager::Instance();
}

void Toast(const std::string& key) {
    OverlayText::DisplayText(Localization::Localize(key));
}

}  // namespace

// The numbers are not padded, so 7 March 2024 at 09:05:02 gives 2024/3/7 and 9:5:2. A pattern
// without one of the placeholders simply lacks that part.
std::string Popup_Settings::SaveDateText(std::string_view pattern, const Base::DateTime& time) {
    const std::string date = fmt::format("{}/{}/{}", time.Year(), time.Month(), time.Day());
    const std::string timer = fmt::format("{}:{}:{}", time.Hour(), time.Minute(), time.Second());
    return Base::Replace(Base::Replace(pattern, "%date%", date), "%timer%", timer);
}

void Popup_Settings::RefreshLoginButtons() {
    const bool linked = Authentication().AuthenticatedOnlineGoogleOrApple();
    googleConnectedButton->SetActive(linked);
    googleDisconnectedButton->Owner().SetActive(!linked);
    // A Facebook link alone does not count as linked above, yet it still brings up the disconnect
    // button.
    disconnectAllButton->Owner().SetActive(linked || Authentication().AuthenticatedOnlineFacebook());
    RefreshLatestSaveText();
    UpdateDeviceID();
}

void Popup_Settings::RefreshLatestSaveText() {
    const bool online = Authentication().AuthenticatedOnline();
    latestSaveText->Owner().SetActive(online);
    cloudSaveButtons->SetActive(online);
    latestSaveText->SetText(SaveDateText(Localization::Localize(saveDateKeyID), SaveManager::Instance()->lastSaveTime));
}

void Popup_Settings::UpdateDeviceID() {
    // Offline, the id is taken as empty, and an empty id hides the caption, the value and the copy
    // button together.
    const std::string id = Authentication().AuthenticatedOnline() ? Authentication().UserId() : std::string();
    deviceIDText->Owner().SetActive(!id.empty());
    deviceIDValueText->Owner().SetActive(!id.empty());
    deviceIDButton->Owner().SetActive(!id.empty());
    deviceIDValueText->SetText(id);
}

void Popup_Settings::CopyDeviceIDToClipboard() {
    Engine::Input::SetClipboard(Authentication().UserId());
    Toast(deviceIDClipboardKeyID);
}

Popup_Waiting& Popup_Settings::OpenWaiting(const std::string& key) {
    auto& waiting = PopupManager::Instance()->OpenPopup<Popup_Waiting>();
    waiting.SetText(Localization::Localize(key));
    // The timeout may fire after the settings popup is destroyed, so the callback holds a
    // reference it can test instead of a bare this.
    waiting.StartAutoTimeout([self = Engine::Ref<Popup_Settings>(this)] {
        if (self)
            self->PopupWaitingTimeoutCallback();
    });
    return waiting;
}

void Popup_Settings::PopupWaitingTimeoutCallback() {
    Toast(timeoutErrorRetrievingDataKeyID);
}

void Popup_Settings::ConnectWithGoogle() {
    // Pressing again stops the routine still under way and starts afresh, so two of them do not
    // run side by side.
    Hollowpine::StopAndStartCoroutine(this, signIn, SignIn());
}

Engine::Routine Popup_Settings::SignIn() {
    OpenWaiting(connectingPopupWaitingKeyID);
    co_await Authentication().HandleBackendAuthentication();
    // Closed before LoadFromCloud, which takes the same popup and hands it to the save manager.
    PopupManager::Instance()->ClosePopup<Popup_Waiting>();
    RefreshLoginButtons();
    // The outcome is read from the manager's state, not from the awaited call.
    if (!Authentication().AuthenticatedOnlineGoogleOrApple()) {
        Toast(loginFailedKeyID);
        co_return;
    }
    Toast(loginSuccessRetrievingDataKeyID);
    LoadFromCloud();
}

// Unlinking is reported as done whatever the sign-out answers.
void Popup_Settings::DisconnectAllLoginAnonymously() {
    OpenWaiting(disconnectingPopupWaitingKeyID);
    Authentication().SignOut([self = Engine::Ref<Popup_Settings>(this)](bool) {
        // Closed before the test of self, so the wait goes away even when the settings popup no
        // longer exists.
        PopupManager::Instance()->ClosePopup<Popup_Waiting>();
        if (!self)
            return;
        self->RefreshLoginButtons();
        Toast(self->disconnectSuccessKeyID);
    });
}

void Popup_Settings::ManualLoad() {
    LoadFromCloud();
}

// Both popups start hidden: the save manager shows the wait, and asks the player only when the two saves differ.
void Popup_Settings::LoadFromCloud() {
    PopupManager& popups = *PopupManager::Instance();
    auto& loadFromCloud = popups.GetPopup<Popup_LoadFromCloud>();
    auto& waiting = popups.GetPopup<Popup_Waiting>();
    loadFromCloud.EndHidePopup();
    waiting.EndHidePopup();
    SaveManager::Instance()->StartCheckCloudSaveCoroutine(
        [self = Engine::Ref<Popup_Settings>(this)](Response response) {
            PopupManager& manager = *PopupManager::Instance();
            // Both are closed whatever the answer, since the check may have left either one up.
            manager.ClosePopup<Popup_LoadFromCloud>();
            manager.ClosePopup<Popup_Waiting>();
            if (!self)
                return;
            // When the local save stays, only its date needs redrawing. Taking the cloud save
            // closes the settings and leads to Popup_CloseApp. Other answers do nothing beyond
            // closing the two popups.
            if (response == Response::LOCAL_SAVE_MORE_RECENT || response == Response::USER_CHOICE_KEEP_LOCAL_SUCCESS) {
                self->RefreshLatestSaveText();
            } else if (response == Response::USER_CHOICE_GET_CLOUD) {
                self->HidePopup();
                manager.OpenPopup<Popup_CloseApp>();
            }
        },
        waiting, loadFromCloud);
}

void Popup_Settings::ManualSave() {
    // Captures nothing of this popup, so the answer may come after it is gone.
    SaveManager::Instance()->SaveAndSendToCloud([](bool success) {
        if (success)
            OverlayText::DisplayText(Localization::Localize("settings_saved_to_server"));
    });
}

void Popup_Settings::RecoverOldData() {
    Hollowpine::StopAndStartCoroutine(this, recovery, Recover());
}

Engine::Routine Popup_Settings::Recover() {
    OpenWaiting(loadingDataPopupWaitingKeyID);
    Base::Log::Info("[Settings] Signing in to the app platform to look for an older save");
    struct SignedIn {
        bool done = false;
        bool success = false;
        std::optional<Services::AppPlatform::User> user;
    };
    // Shared and captured by value, so a late callback still has somewhere to write if the routine
    // has been stopped and its locals are gone.
    const auto signedIn = std::make_shared<SignedIn>();
    co_await Authentication().HandleAppPlatformAuthentification(
        [signedIn](std::optional<Services::AppPlatform::User> user, bool success) {
            *signedIn = {.done = true, .success = success, .user = std::move(user)};
        });
    // A callback that has not run leaves the user empty and so counts as a failure. The log lines
    // below tell the three conditions apart.
    if (!signedIn->user || !signedIn->success || !Authentication().AuthenticatedAppPlatformOnline()) {
        PopupManager::Instance()->ClosePopup<Popup_Waiting>();
        Toast(loginPreviousCloudSaveCancelledKeyID);
        Base::Log::Info("[Settings] The app platform's sign-in failed. success: {}", signedIn->success);
        Base::Log::Info("[Settings] user: {}", signedIn->user ? signedIn->user->id : "none");
        Base::Log::Info("[Settings] signed in: {}", Authentication().AuthenticatedAppPlatformOnline());
        co_return;
    }
    Base::Log::Info("[Settings] Signed in to the app platform; loading the older save");
    // This routine ends right after starting the load, so the load's callbacks reach the popup
    // through this reference.
    const Engine::Ref<Popup_Settings> self(this);
    SaveManager::Instance()->LoadAllDataFromAppPlatform(
        [self](std::optional<DataInstance> data) {
            PopupManager::Instance()->ClosePopup<Popup_Waiting>();
            if (self)
                self->OfferOldData(std::move(data));
        },
        [self] {
            Base::Log::Error("Loading data resulted in a timeout");
            PopupManager::Instance()->ClosePopup<Popup_Waiting>();
            if (self)
                Toast(self->timeoutErrorRetrievingDataKeyID);
            // Outside the test of self, so the sign-out happens even when the settings popup is
            // gone.
            Authentication().SignOutFromAppPlatform();
        });
}

void Popup_Settings::OfferOldData(std::optional<DataInstance> data) {
    Base::Log::Info("[Settings] The older save's load has ended");
    if (!data) {
        // Most often the player never had an older copy, which is no fault.
        Base::Log::Warning("[Settings] No older save could be loaded");
        Toast(noDataFoundKeyID);
        HidePopup();
        return;
    }
    const Engine::Ref<Popup_Settings> self(this);
    auto& offer = PopupManager::Instance()->OpenPopup<Popup_LoadFromCloud>();
    // The first callback keeps its own copy of the data, because the player answers after this
    // method has returned. It is the one that replaces the save; the other two show a message and
    // sign out.
    offer.Init(
        *data,
        [self, data] {
            data->ApplyAllData();
            // Saved right after being applied, so the recovered data is stored before the player
            // is led to Popup_CloseApp.
            SaveManager::Instance()->SaveLocalData();
            Authentication().SignOutFromAppPlatform();
            if (self)
                self->HidePopup();
            PopupManager::Instance()->OpenPopup<Popup_CloseApp>();
        },
        [self] {
            if (self)
                Toast(self->keepCurrentSaveKeyID);
            Authentication().SignOutFromAppPlatform();
        },
        [self] {
            if (self)
                Toast(self->retrieveOldSaveCancelKeyID);
            Authentication().SignOutFromAppPlatform();
        });
}

void Popup_Settings::DataDeleteRequest() {
    PopupManager::Instance()->OpenPopup<Popup_DeleteData>();
}

}  // namespace Game
