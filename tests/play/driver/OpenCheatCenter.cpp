#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Game/Debug/CheatCenter.h"
#include "QZR/Debug/CheatFunction.h"
#include "play/driver/Driver.h"

// Cheats of the kinds that the framework's own lack, for the cheat center's scene to show: they only log their call.
namespace Samples {

enum class Weather { Calm = 0, Breeze = 1, Storm = 2 };

struct Cheats {
    static void SetWeather(Weather weather) { Base::Log::Info("SetWeather {}", static_cast<int>(weather)); }
    static void PickBiome(std::string biome) { Base::Log::Info("PickBiome {}", biome); }
    static void PlaceBlock(int x, int64_t y) { Base::Log::Info("PlaceBlock {} {}", x, y); }
    static std::vector<std::string> Biomes() { return {"Meadow", "Desert", "Glacier", "Volcano"}; }
};

using QZR::CheatFunctionAttribute;

MARK_STATIC(Cheats, SetWeather, CheatFunctionAttribute("Samples"), "weather")
MARK_STATIC(Cheats, PickBiome, CheatFunctionAttribute("Samples", "Cheats.Biomes"), "biome")
MARK_STATIC(Cheats, PlaceBlock, CheatFunctionAttribute("Samples"), "x", "y")
MARK_STATIC(Cheats, Biomes, Base::Mark())

}  // namespace Samples

namespace Play {

// The cheat center as a developer's build creates it, opened at a category for scripts to look at.
class OpenCheatCenter : public Engine::Behaviour {
private:
    void Start() override { Game::CheatCenter::Init().Open(category); }

    std::string category;

    DESCRIBE(OpenCheatCenter, Engine::Behaviour, category)
};

REGISTER(OpenCheatCenter)

}  // namespace Play
