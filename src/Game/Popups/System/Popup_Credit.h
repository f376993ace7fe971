#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

struct CreditTileAndNameString {
    std::string tite;
    std::vector<std::string> names;

    DESCRIBE_RECORD(CreditTileAndNameString, tite, names)
};

// The credits, one row for each section that its template lists. The last row's title is the localized one.
class Popup_Credit : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Credit; }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Template> titleAndNameObject;
    Engine::Ref<Engine::RectTransform> titleAndNameScrollContent;
    Engine::Ref<Engine::ScrollView> titleAndNameScrollRect;
    std::vector<CreditTileAndNameString> allCreditTileAndNames;
    std::string lastTextCreditID;

    DESCRIBE(Popup_Credit, Popup, titleAndNameObject, titleAndNameScrollContent, titleAndNameScrollRect,
             allCreditTileAndNames, lastTextCreditID)
};

}  // namespace Game
