// The popups whose headers say it all.

#include "Game/Popups/System/Popup_CloseApp.h"
#include "Game/Popups/System/Popup_Language.h"
#include "Game/Popups/System/Popup_QuitAppConfirmation.h"

namespace Game {

REGISTER(Popup_CloseApp)
REGISTER(Popup_Language)
REGISTER(Popup_QuitAppConfirmation)

}  // namespace Game
