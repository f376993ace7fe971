#pragma once

#include "Engine/Background.h"
#include "Engine/Scene/Scene.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/AppData.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Popups/System/Popup_EULA_PP.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Services/Http/Http.h"
#include "Support/Engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Game {

class PetData;

// Runs of the whole game on one data folder, on a machine without a network. None is launched at first.
class ProgramTest : public Testing::EngineTest {
protected:
    ProgramTest() { CutNetwork(); }

    void Launch() { Engine::Scene::Load("Main"); }

    // Accepts the agreement if it shows.
    void Boot() {
        Launch();
        RunUntil([] {
            if (const auto agreement = Agreement(); agreement && !agreement->IsClosing())
                agreement->Accept();
            return Hub().GameInitialized();
        });
    }

    // Quits in order. What follows is a new run on the same data folder, not yet launched.
    void Quit() {
        runtime->Quit();
        Restart();
        CutNetwork();
    }

    // As if a save with a finished tutorial had been loaded.
    static void SkipTutorial() {
        Player().SetFTUEState(static_cast<int>(FTUEState::Complete));
        UIDialogBox& box = *Engine::Scene::FindFirst<UIDialogBox>();
        box.SetFTUEState(FTUEState::Complete, true);
        box.SetDisplay(UIDialogBox::Display::None, "");
    }

    // Unlocked, at that level, in the first free slot of the deck.
    static PetData& EquipPet(int id, int level);

    void RunUntil(const std::function<bool()>& holds) {
        for (int frame = 0; !holds(); ++frame) {
            if (frame == 600)
                throw std::runtime_error("It has not happened within ten seconds.");
            Engine::Background::WaitUntilIdle();
            RunFrames();
        }
    }

    static Base::Ref<Popup_EULA_PP> Agreement() {
        const auto popup = Engine::Scene::FindFirst<Popup_EULA_PP>();
        return popup && popup->IsVisible() ? popup : nullptr;
    }

    static GameManager& Hub() { return *GameManager::Instance(); }
    static AppData& App() { return *AppData::Instance(); }
    static PlayerData& Player() { return *PlayerData::Instance(); }
    static StatisticsData& Statistics() { return *StatisticsData::Instance(); }

    // Owns the test's listeners.
    Base::Object listener;

private:
    static void CutNetwork() {
        Services::Http::SetTransport([](const auto&, const auto& done) { done({.error = "No network"}); });
    }
};

}  // namespace Game
