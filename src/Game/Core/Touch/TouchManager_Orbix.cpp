/*
 * Switches the world's touch zones on or off as overlays block or free touches, and finds fingers
 * by index or by the zone they started in. While enabled it listens to pages, tutorial screens,
 * dialog boxes, time travel and the deletion of player data. Each of these events leads to
 * CheckSetTouchZones, which asks Overlays for the present state instead of relying on which event
 * came.
 */
#include "Game/Core/Touch/TouchManager_Orbix.h"

#include "Engine/UI/RectTransform.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Popups/TimeSkip/Popup_FTUETimeSkip.h"
#include "Game/UI/Overlays.h"
#include "Game/UI/Pages/PagesPanel.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/UI/Tutorial/UI_FTUEBoss.h"
#include "Game/UI/Tutorial/UI_FTUEMetagoal.h"

namespace Game {

REGISTER(TouchManager_Orbix)

Base::Ref<TouchManager_Orbix> TouchManager_Orbix::Instance() {
    // The cast gives null when the base singleton is absent or of another class.
    return dynamic_cast<TouchManager_Orbix*>(TouchManager::Instance().Get());
}

void TouchManager_Orbix::OnEnable() {
    TouchManager::OnEnable();
    // Each event added here needs its removal in OnDisable, or a disabled manager would go on
    // switching zones.
    PlayerData::onPlayerDataDeleted.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    GameManager::onTimeTravelStarted.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    GameManager::onTimeTravel.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    PagesPanel::onShowPages.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    PagesPanel::onHidePages.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    UI_FTUEBoss::onShowBossInfo.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    UI_FTUEBoss::onHideBossInfo.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    UI_FTUEMetagoal::onShowMetagoalInfo.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    UI_FTUEMetagoal::onHideMetagoalInfo.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    Popup_FTUETimeSkip::onShowTimeSkipInfo.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    Popup_FTUETimeSkip::onHideTimeSkipInfo.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
    UIDialogBox::onDialogBoxDisplayChanged.Add(this, &TouchManager_Orbix::CheckSetTouchZones);
}

void TouchManager_Orbix::OnDisable() {
    TouchManager::OnDisable();
    PlayerData::onPlayerDataDeleted.Remove(this, &TouchManager_Orbix::CheckSetTouchZones);
    GameManager::onTimeTravelStarted.RemoveAll(this);
    GameManager::onTimeTravel.RemoveAll(this);
    PagesPanel::onShowPages.RemoveAll(this);
    PagesPanel::onHidePages.RemoveAll(this);
    UI_FTUEBoss::onShowBossInfo.RemoveAll(this);
    UI_FTUEBoss::onHideBossInfo.RemoveAll(this);
    UI_FTUEMetagoal::onShowMetagoalInfo.RemoveAll(this);
    UI_FTUEMetagoal::onHideMetagoalInfo.RemoveAll(this);
    Popup_FTUETimeSkip::onShowTimeSkipInfo.RemoveAll(this);
    Popup_FTUETimeSkip::onHideTimeSkipInfo.RemoveAll(this);
    UIDialogBox::onDialogBoxDisplayChanged.RemoveAll(this);
}

bool TouchManager_Orbix::TouchEnabled() const {
    return !Overlays::BlockTouches();
}

// If one cover goes while another still blocks touches, the zones stay off, because the answer
// comes from Overlays and not from the event.
void TouchManager_Orbix::CheckSetTouchZones() {
    if (TouchEnabled())
        EnableAllTouchZones();
    else
        DisableAllTouchZones();
}

const Hollowpine::TouchInfo* TouchManager_Orbix::GetTouchInfo(int index) const {
    // With two fingers down, indexes 0 and 1 give a pointer, while -1 and 2 give null. The pointer
    // leads into the manager's own list, so use it at once and do not keep it across frames.
    return index >= 0 && index < std::ssize(TouchInfos()) ? &TouchInfos()[index] : nullptr;
}

bool TouchManager_Orbix::TouchStartedInZone(int touchIndex, int touchZoneIndex) const {
    // Both indexes must be in range, since at() throws where GetTouchInfo would give null. The
    // zone compared is the one where the touch began, so a finger that has slid elsewhere still
    // counts.
    return TouchInfos().at(touchIndex).startTouchZone == touchDetectionZones.at(touchZoneIndex).touchZone;
}

const Hollowpine::TouchInfo* TouchManager_Orbix::GetFirstTouchStartedInZone(int touchZoneIndex) const {
    // The lowest finger index wins when several fingers started in the zone. With no fingers the
    // loop does not run, so the zone index is not checked and the result is null.
    for (int index = 0; index < std::ssize(TouchInfos()); ++index) {
        if (TouchStartedInZone(index, touchZoneIndex))
            return GetTouchInfo(index);
    }
    return nullptr;
}

}  // namespace Game
