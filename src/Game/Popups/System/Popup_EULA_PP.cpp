/*
 * Holds the agreement open until Accept: HidePopup does nothing before isAccepted is set, and
 * isVisible stays true until the hide that follows has ended.
 */
#include "Game/Popups/System/Popup_EULA_PP.h"

#include "Engine/Host/Browser.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time.h"
#include "Engine/UI/Label.h"
#include "Game/Data/AppData.h"
#include "QZR/Localization/Localization.h"

namespace Game {

REGISTER(Popup_EULA_PP)

void Popup_EULA_PP::OnLocalizationChanged() {
    // SetTitle reads these cached texts, so it has to run after this, and again if a shown title
    // is to change language.
    titleLocaText1 = QZR::Localization::Localize(titleIDKey1);
    titleLocaText2 = QZR::Localization::Localize(titleIDKey2);
}

void Popup_EULA_PP::SetTitle(bool firstLaunch) {
    titleText->SetText(firstLaunch ? titleLocaText1 : titleLocaText2);
}

void Popup_EULA_PP::OpenURL(const std::string& url) {
    Engine::Browser::Open(url);
}

void Popup_EULA_PP::ShowPopup(bool forceAnimation) {
    Popup::ShowPopup(forceAnimation);
    isVisible = true;
}

void Popup_EULA_PP::Accept() {
    const auto appData = AppData::Instance();
    appData->eulaAcceptedDate = Engine::Time::Now();
    appData->SaveData();
    Engine::Preferences::SetInt("EULA_ACCEPTED", 1);
    // Must be set before HidePopup, which would otherwise return without hiding.
    isAccepted = true;
    HidePopup();
}

void Popup_EULA_PP::HidePopup() {
    if (isAccepted)
        Popup::HidePopup();
}

void Popup_EULA_PP::EndHidePopup() {
    Popup::EndHidePopup();
    if (isAccepted)
        isVisible = false;
}

// After the accepted popup has gone, the closing of others no longer reaches the base class.
void Popup_EULA_PP::OnPopupClosing(Popup& popup) {
    if (isVisible)
        Popup::OnPopupClosing(popup);
}

}  // namespace Game
