#pragma once

#include "Game/Popups/Popup.h"

namespace Game {

// Offers the languages. Its LanguageButtons do the work.
class Popup_Language : public Popup {
public:
    PopupTypeEnum GetPopupTypeEnum() const override { return PopupTypeEnum::Popup_Language; }
};

}  // namespace Game
