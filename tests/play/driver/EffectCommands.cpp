/*
 * Adds the conditions `flying`, `reaches` and `particles`, which look at the effects under the
 * objects that Sight finds by name, as they are at the moment of the check.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Effects/Bursts/UISpriteParticle.h"
#include "play/driver/Driver.h"
#include "play/driver/Sight.h"

// Sees what flies and sparks.
namespace Play {
namespace {

template <class T>
std::vector<Ref<T>> AllUnder(std::string_view name) {
    std::vector<Ref<T>> found;
    for (const auto& object : Sight::Named(name))
        std::ranges::copy(object->GetAllInChildren<T>(), std::back_inserter(found));
    return found;
}

std::vector<Ref<Game::UISpriteParticle>> SpritesInFlight(std::string_view burst) {
    auto sprites = AllUnder<Game::UISpriteParticle>(burst);
    // Hidden sprites are dropped here, so `flying` and `reaches` see only visible ones.
    std::erase_if(sprites, [](const auto& sprite) { return !sprite->IsVisible(); });
    return sprites;
}

bool IsFlying(Driver&, Arguments& arguments) {
    const auto sprites = SpritesInFlight(arguments.Word());
    // The count must match exactly, so `flying NAME 0` holds once every sprite there is hidden.
    return sprites.size() == static_cast<size_t>(arguments.Number());
}

bool Reaches(Driver&, Arguments& arguments) {
    const auto sprites = SpritesInFlight(arguments.Word());
    // The target is looked up even when no sprite is in flight, and the first object of that name
    // counts. One sprite inside it is enough.
    const auto target = Sight::Named(arguments.Word()).at(0)->Get<Engine::RectTransform>();
    return std::ranges::any_of(sprites, [&](const auto& sprite) { return target->Contains(sprite->Position()); });
}

bool HasParticles(Driver&, Arguments& arguments) {
    return std::ranges::any_of(AllUnder<Engine::ParticleSystem>(arguments.Word()),
                               [](const auto& system) { return !system->Particles().empty(); });
}

AT_STARTUP(AddCondition("flying", IsFlying));
AT_STARTUP(AddCondition("reaches", Reaches));
AT_STARTUP(AddCondition("particles", HasParticles));

}  // namespace
}  // namespace Play
