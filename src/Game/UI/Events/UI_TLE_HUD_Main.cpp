/*
 * Decides whether the event's frame takes part in the HUD. Most manager signals lead through Init
 * to a check of TLEManager::LootActive, which activates or deactivates the frame's object and then
 * marks the layout above as dirty. These listeners are needed beside the frame's own, because the
 * frame drops its own when it is disabled.
 */
#include "Game/UI/Events/UI_TLE_HUD_Main.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Events/TLEManager.h"
#include "Game/UI/Events/UI_Frame_TLE.h"

namespace Game {

REGISTER(UI_TLE_HUD_Main)

void UI_TLE_HUD_Main::OnEnable() {
    RemoveListeners();
    TLEManager::onTLEStart.Add(this, &UI_TLE_HUD_Main::OnTLEStart);
    TLEManager::onTLEInitLoot.Add(this, &UI_TLE_HUD_Main::Init);
    TLEManager::onTLEInitShop.Add(this, &UI_TLE_HUD_Main::Init);
    TLEManager::onTLEEndLoot.Add(this, &UI_TLE_HUD_Main::Init);
    TLEManager::onTLEDatesRefreshed.Add(this, &UI_TLE_HUD_Main::Init);
    TLEManager::onTLEEnd.Add(this, &UI_TLE_HUD_Main::HideFrameTLE);
    StatisticsData::onStatisticsDataDeleted.Add(this, &UI_TLE_HUD_Main::HideFrameTLE);
    // Until the manager is ready the frame is left as it stands; if its object is active, its own
    // OnEnable hides it.
    if (const auto manager = TLEManager::Instance(); manager && manager->Initialized())
        Init();
    else
        TLEManager::onInitialized.Add(this, &UI_TLE_HUD_Main::Init);
}

void UI_TLE_HUD_Main::OnDisable() {
    RemoveListeners();
}

void UI_TLE_HUD_Main::RemoveListeners() {
    TLEManager::onTLEStart.RemoveAll(this);
    TLEManager::onTLEInitLoot.RemoveAll(this);
    TLEManager::onTLEInitShop.RemoveAll(this);
    TLEManager::onTLEEndLoot.RemoveAll(this);
    TLEManager::onTLEDatesRefreshed.RemoveAll(this);
    TLEManager::onTLEEnd.RemoveAll(this);
    TLEManager::onInitialized.RemoveAll(this);
    StatisticsData::onStatisticsDataDeleted.RemoveAll(this);
}

void UI_TLE_HUD_Main::Init() {
    RefreshFrameTLEVisibility();
    init = true;
}

void UI_TLE_HUD_Main::RefreshFrameTLEVisibility() {
    if (TLEManager::LootActive())
        ShowFrameTLE();
    else
        HideFrameTLE();
}

void UI_TLE_HUD_Main::ShowFrameTLE() {
    // The object comes up first so that the frame's listeners are in place. Show must still
    // follow, because the frame's OnEnable may have hidden it.
    frameTLE->Owner().SetActive(true);
    frameTLE->Show();
    RebuildLayout();
}

void UI_TLE_HUD_Main::HideFrameTLE() {
    // Hidden before it is deactivated, so that the visible flag is false and the count has stopped
    // by the time the object goes inactive.
    frameTLE->Hide();
    frameTLE->Owner().SetActive(false);
    RebuildLayout();
}

void UI_TLE_HUD_Main::RebuildLayout() {
    // The search for a RectTransform starts from the parent; with no parent or no such transform,
    // nothing is marked.
    if (const auto parent = Owner().Parent())
        if (const auto rect = parent->GetInParents<Engine::RectTransform>())
            rect->MarkLayoutDirty();
}

}  // namespace Game
