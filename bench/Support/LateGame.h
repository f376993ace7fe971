#pragma once

#include "Base/Log.h"
#include "Engine/Background.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Game/Core/GameManager.h"
#include "Game/Data/Player/FTUEState.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Data/Statistics/StatisticsData.h"
#include "Game/Data/WorldData.h"
#include "Game/Pets/PetDeck.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Popups/PopupManager.h"
#include "Game/Popups/System/Popup_EULA_PP.h"
#include "Game/PowerUps/PowerUpsManager.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Services/Http/Http.h"
#include "Support/Base/TemporaryFolder.h"

#include <cmath>
#include <optional>

// The whole game, headless as the play driver runs it, at the stage where it is heaviest: late, with a full deck, a
// power-up running and a finger on the planet.
namespace Bench {

constexpr double kFrameSeconds = 1.0 / 60;

// Counts the log's errors, so that a figure taken from a game that went wrong shows it.
class ErrorCount : public Base::Log::Handler {
public:
    void Write(Base::Log::Level level, std::string_view message) override {
        if (level == Base::Log::Level::Error)
            ++errors;
        if (level != Base::Log::Level::Info)
            next->Write(level, message);
    }

    std::shared_ptr<Handler> next = Base::Log::CurrentHandler();
    int errors = 0;
};

// Runs frames until the game has loaded, accepting the agreement if it shows. Returns the frames it took.
inline int BootGame(Engine::Runtime& runtime) {
    Services::Http::SetTransport([](const auto&, const auto& done) { done({.error = "No network"}); });
    runtime.Start("Main");
    int frame = 0;
    for (; !Game::GameManager::Instance() || !Game::GameManager::Instance()->GameInitialized(); ++frame) {
        if (frame == 1200)
            throw std::runtime_error("The game did not load.");
        if (const auto agreement = Engine::Scene::FindFirst<Game::Popup_EULA_PP>();
            agreement && agreement->IsVisible() && !agreement->IsClosing())
            agreement->Accept();
        Engine::Background::WaitUntilIdle();
        runtime.RunFrame(kFrameSeconds);
    }
    return frame;
}

// Every pet at its highest level, and the last of the roster, the legendary ones, in every slot of the deck.
inline void EquipTheStrongestDeck() {
    using namespace Game;
    PlayerData& player = *PlayerData::Instance();
    const auto& pets = PetsList::Instance()->GetAllPetDatas();
    for (const auto& pet : pets) {
        pet->SetUnlocked(true);
        pet->SetLevel(pet->MaxLevel());
    }
    for (size_t index = pets.size(); index-- > pets.size() - PetDeck::kNbSlots;) {
        if (player.PetDeckIsFull())
            player.UnlockPetSlot(player.GetNbPetSlotsUnlocked());
        pets[index]->AddToDeck();
    }
}

class LateGame {
public:
    static constexpr int kTier = 150;

    // Boots a new game, makes it a late one and quits, then boots that save, as a returning player would.
    LateGame() : errors(std::make_shared<ErrorCount>()) {
        Base::Log::SetHandler(errors);
        Open();
        BootGame(*runtime);
        Arrange();
        runtime->Quit();
        runtime.reset();
        Open();
        BootGame(*runtime);
        Settle();
    }

    ~LateGame() {
        Close();
        Base::Log::SetHandler(errors->next);
    }

    // Quits in order, and leaves the save in the data folder for another runtime.
    void Close() {
        if (runtime)
            runtime->Quit();
        runtime.reset();
    }

    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    Engine::Runtime& Runtime() { return *runtime; }
    const std::filesystem::path& DataFolder() const { return folder.Path(); }
    int Errors() const { return errors->errors; }

    // One frame of play: the finger moves on, and the power-up starts again whenever it has ended.
    void RunFrame() {
        Play();
        runtime->RunFrame(kFrameSeconds);
    }

    // What a frame of play asks of the player, for a frame that someone else runs.
    void Play() {
        MoveFinger();
        KeepPowerUpRunning();
        ++frame;
    }

    void LiftFinger() {
        if (isTouching)
            Engine::Input::Feed::MouseUp(Engine::MouseButton::Left, FingerPoint());
        isTouching = false;
    }

private:
    void Open() {
        runtime.emplace(
            Engine::Runtime::Options{.dataFolder = folder.Path(), .seed = 1, .now = Base::DateTime(2027, 1, 4, 9)});
        Engine::Screen::SetSize(540, 960);
    }

    // What a player has after weeks: the tutorial and a time travel behind them, every page open, eight strong
    // pets in the deck, every power-up unlocked, and a tier far along.
    static void Arrange() {
        using namespace Game;
        PlayerData& player = *PlayerData::Instance();
        player.SetFTUEState(static_cast<int>(FTUEState::Complete));
        // The tutorial's box writes its own step back on the way out.
        UIDialogBox& box = *Engine::Scene::FindFirst<UIDialogBox>();
        box.SetFTUEState(FTUEState::Complete, true);
        box.SetDisplay(UIDialogBox::Display::None, "");
        player.SetPageShopUnlocked(true);
        player.SetPageRunesUnlocked(true);
        StatisticsData::Instance()->SetTimeTravelsPerformed(1);
        StatisticsData::Instance()->SetHighestTierReached(kTier);

        EquipTheStrongestDeck();
        for (const auto& powerUp : PowerUpsManager::Instance()->PowerUps())
            PowerUpsManager::Instance()->UnlockPowerUp(*powerUp);
        WorldData::Instance()->SetTierCount(kTier);
        WorldData::Instance()->SetWorldCount(1);
    }

    // What a return brings (the calendar, the absence's summary, mail) is closed, as a player would, before play.
    void Settle() {
        for (int round = 0; round < 10; ++round) {
            for (int index = 0; index < 60; ++index)
                runtime->RunFrame(kFrameSeconds);
            if (!Game::PopupManager::Instance()->AnyPopupVisible())
                return;
            Game::PopupManager::Instance()->CloseAllPopups();
        }
        throw std::runtime_error("Popups keep opening after the boot.");
    }

    // Over the planet, down for two seconds, then lifted for one: a figure of eight through the middle of the screen.
    Base::Vec2 FingerPoint() const {
        const double angle = static_cast<double>(frame) * kFrameSeconds * 2.5;
        const double x = 0.5 + 0.3 * std::sin(angle), y = 0.45 + 0.12 * std::sin(2 * angle);
        return Base::Vec2(x, 1 - y) * Engine::Screen::Size();
    }

    void MoveFinger() {
        const bool isDown = frame % 180 < 120;
        if (isDown && !isTouching)
            Engine::Input::Feed::MouseDown(Engine::MouseButton::Left, FingerPoint());
        else if (isDown)
            Engine::Input::Feed::MouseMove(FingerPoint());
        else
            LiftFinger();
        isTouching = isDown;
    }

    static void KeepPowerUpRunning() {
        using namespace Game;
        PowerUpsManager& manager = *PowerUpsManager::Instance();
        const auto fire = manager.GetPowerUp(PowerUpID::FireAtWill);
        if (fire->State() == PowerUpState::InCooldown && !fire->CooldownNeedsToBeSkipped())
            manager.SkipCooldown(*fire, PowerUpsManager::CooldownSkipReason::Cheat);
        else if (fire->IsUsable() && !manager.IsRunning(*fire))
            manager.UsePowerUp(*fire);
    }

    std::shared_ptr<ErrorCount> errors;
    Testing::TemporaryFolder folder;
    std::optional<Engine::Runtime> runtime;
    int64_t frame = 0;
    bool isTouching = false;
};

}  // namespace Bench
