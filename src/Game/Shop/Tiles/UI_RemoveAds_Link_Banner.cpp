/*
 * Keeps the banner in step with the player's ads-removed flag. It reads the flag when it is
 * enabled, and from creation to destruction it also follows the event that PlayerData raises when
 * the flag is set. A press opens the ad remover popup.
 */
#include "Game/Shop/Tiles/UI_RemoveAds_Link_Banner.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/Shop/Popup_Ad_Remover.h"

namespace Game {

REGISTER(UI_RemoveAds_Link_Banner)

void UI_RemoveAds_Link_Banner::OnCreate() {
    PlayerData::onAdsRemovedSet.Add(this, &UI_RemoveAds_Link_Banner::OnAdsRemovedSet);
}

void UI_RemoveAds_Link_Banner::OnDestroy() {
    PlayerData::onAdsRemovedSet.RemoveAll(this);
}

void UI_RemoveAds_Link_Banner::OnEnable() {
    const auto hub = GameManager::Instance();
    // Until the game is initialised the player's data is not read, and the banner keeps the state
    // it had.
    if (hub && hub->GameInitialized())
        SetActive(!PlayerData::Instance()->AdsRemoved());
}

void UI_RemoveAds_Link_Banner::SetActive(bool active) {
    Owner().SetActive(active);
}

// A banner that its holder has put away stays so.
void UI_RemoveAds_Link_Banner::OnAdsRemovedSet(bool adsRemoved) {
    if (Owner().IsActiveInHierarchy() && Owner().IsActive())
        SetActive(!adsRemoved);
}

void UI_RemoveAds_Link_Banner::OnClicked() {
    PopupManager::Instance()->OpenPopup<Popup_Ad_Remover>().Init();
}

}  // namespace Game
