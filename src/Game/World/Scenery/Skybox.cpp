/*
 * Moves the sky's six colours to those of the current SkyboxParameters, at once or as a glide.
 * SetSkyboxParameters stores the target, and the mode decides whether ApplySkyboxParameters writes
 * it directly or LerpSkyboxColors blends towards it frame by frame. The sky itself holds the
 * current colours, so both a new glide and HorizonColor read them from there.
 */
#include "Game/World/Scenery/Skybox.h"

#include "Base/Maths.h"
#include "Engine/Rendering/Sky.h"
#include "Engine/Time.h"
#include "Game/World/Biomes/Biome.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(Skybox)

namespace {

struct SkyColor {
    std::string_view property;
    Base::Color SkyboxParameters::* field;
};

// Pairs each shader property with the member that holds its target. Reading, blending and applying
// all go through this table, so a colour added here takes part in all three.
constexpr std::array<SkyColor, 6> kColors{{
    {"_CloudsTint", &SkyboxParameters::cloudsTint},
    {"_HorizonColor", &SkyboxParameters::horizonColor},
    {"_TopColor", &SkyboxParameters::topColor},
    {"_TopTint", &SkyboxParameters::topTint},
    {"_BottomColor", &SkyboxParameters::bottomColor},
    {"_BottomTint", &SkyboxParameters::bottomTint},
}};

}  // namespace

void Skybox::OnEnable() {
    WorldManager::onBiomeSet.Add(this, &Skybox::OnBiomeSet);
}

void Skybox::OnDisable() {
    WorldManager::onBiomeSet.Remove(this, &Skybox::OnBiomeSet);
}

void Skybox::OnBiomeSet(Biome& biome, bool /*load*/) {
    SetSkyboxParameters(biome.skyboxParameters, ApplyMode::Lerp);
}

void Skybox::SetSkyboxParameters(Engine::Ref<SkyboxParameters> parameters, ApplyMode mode) {
    // Stored first, because both ways of applying read the member. With ApplyMode::None that is
    // all that happens, though a glide under way then heads for the new colours.
    skyboxParameters = parameters;
    if (mode == ApplyMode::Direct)
        ApplySkyboxParameters();
    else if (mode == ApplyMode::Lerp)
        Hollowpine::StopAndStartCoroutine(this, lerp, LerpSkyboxColors());
}

void Skybox::ApplySkyboxParameters() {
    if (!skyboxParameters)
        return;
    // A glide left running would overwrite these colours in its next frame.
    Hollowpine::DestroyCoroutine(this, lerp);
    for (const auto& [property, field] : kColors)
        meshRenderer->SetColor(property, *skyboxParameters.*field);
}

Base::Color Skybox::HorizonColor() const {
    return meshRenderer->GetColor("_HorizonColor");
}

Engine::Routine Skybox::LerpSkyboxColors() {
    std::array<Base::Color, kColors.size()> start;
    // Starts from what the sky shows, not from the previous parameters, so a glide that interrupts
    // another goes on without a jump.
    std::ranges::transform(kColors, start.begin(), [&](auto color) { return meshRenderer->GetColor(color.property); });

    for (float time = 0; time < transitionDuration;) {
        time += Engine::Time::Delta();
        for (size_t index = 0; index < kColors.size(); ++index) {
            const auto& [property, field] = kColors[index];
            meshRenderer->SetColor(property,
                                   Base::Lerp(start[index], *skyboxParameters.*field, time / transitionDuration));
        }
        co_await Engine::NextFrame();
    }
    // Lands exactly on the target after a last step that may overshoot, and does all the work if
    // the duration is 0. It stays last, since it also ends this very routine.
    ApplySkyboxParameters();
}

}  // namespace Game
