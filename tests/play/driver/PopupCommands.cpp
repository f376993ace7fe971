/*
 * Registers `open-popup`, which opens the popup whose enum name it is given and then runs half a
 * second.
 */
#include "Game/Popups/PopupManager.h"
#include "play/driver/Driver.h"

namespace Play {
namespace {

void OpenPopup(Driver& driver, Arguments& arguments) {
    Game::PopupManager::Instance()->OpenPopup(Base::TryParseEnum<Game::PopupTypeEnum>(arguments.Word()).value());
    driver.RunSeconds(0.5);
}

AT_STARTUP(AddCommand("open-popup", OpenPopup));

}  // namespace
}  // namespace Play
