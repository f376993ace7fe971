/*
 * Signals about the event's announcement all end in Show(bool), the one place that switches look,
 * input, layout and timer together. RefreshVisibility asks the manager whether the announcement is
 * active, while the end signals and deleted statistics hide the frame without asking. The
 * listeners last from OnEnable to OnDisable.
 */
#include "Game/UI/Events/UI_Frame_TLE_Announcement.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/Events/TLEParametersData.h"
#include "Game/UI/Widgets/UITimer.h"

namespace Game {

REGISTER(UI_Frame_TLE_Announcement)

void UI_Frame_TLE_Announcement::OnEnable() {
    RemoveListeners();
    TLEManager::onTLEStart.Add(this, &UI_Frame_TLE_Announcement::OnTLEStart);
    TLEManager::onTLEInitAnnouncement.Add(this, &UI_Frame_TLE_Announcement::RefreshVisibility);
    TLEManager::onTLEEndAnnouncement.Add(this, &UI_Frame_TLE_Announcement::Hide);
    TLEManager::onTLEEnd.Add(this, &UI_Frame_TLE_Announcement::Hide);
    TLEManager::onTLEDatesRefreshed.Add(this, &UI_Frame_TLE_Announcement::RefreshVisibility);
    StatisticsData::onStatisticsDataDeleted.Add(this, &UI_Frame_TLE_Announcement::Hide);
    // RefreshVisibility dereferences the manager's instance, so it is called here just when there
    // is an initialized one; otherwise onInitialized calls it later.
    if (const auto manager = TLEManager::Instance(); manager && manager->Initialized()) {
        RefreshVisibility();
    } else {
        TLEManager::onInitialized.Add(this, &UI_Frame_TLE_Announcement::RefreshVisibility);
        Hide();
    }
}

void UI_Frame_TLE_Announcement::OnDisable() {
    RemoveListeners();
}

void UI_Frame_TLE_Announcement::RemoveListeners() {
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEInitAnnouncement.RemoveAll(this);
    TLEManager::onTLEEndAnnouncement.RemoveAll(this);
    TLEManager::onTLEEnd.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLEManager::onInitialized.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
}

void UI_Frame_TLE_Announcement::RefreshVisibility() {
    Show(TLEManager::Instance()->TLEisAnnoucementActive());
}

void UI_Frame_TLE_Announcement::Show(bool show) {
    shown = show;
    m_Button->SetInteractable(show);
    m_CanvasGroup->SetAlpha(show ? 1 : 0);
    // Goes together with the alpha: an invisible frame that still blocked raycasts would swallow
    // presses meant for what lies beneath.
    m_CanvasGroup->blocksRaycasts = show;
    // The frame gives up its place in the layout while its own object stays active, so its
    // listeners remain to show it again.
    m_LayoutElement->SetIgnoreLayout(!show);
    m_UITimer->Owner().SetActive(show);
    // The end date is read at each showing, which is how refreshed dates reach the timer.
    if (show)
        RefreshTimerDate();
}

void UI_Frame_TLE_Announcement::RefreshTimerDate() {
    m_UITimer->SetTimerEndDate(TLEManager::Instance()->GetTLEParametersData().TLEAnnoucementEndDate);
}

}  // namespace Game
