#include "Game/Data/Saving/SaveManager.h"
#include "play/driver/Driver.h"

namespace Play {

// The developer's buttons of the slot transfers, for a test scene. The save manager outlives the game's scene and
// turns later copies away, so the buttons reach the one that the game set up.
class SlotTransferButtons : public Engine::Behaviour {
    void UploadAllToServer() { Game::SaveManager::Instance()->UploadAllToServer(); }
    void DownloadAllFromServer() { Game::SaveManager::Instance()->DownloadAllFromServer(); }

    DESCRIBE(SlotTransferButtons, Engine::Behaviour, UploadAllToServer, DownloadAllFromServer)
};

REGISTER(SlotTransferButtons)

}  // namespace Play
