/*
 * Builds a tier's row of dots and keeps the selection and the arrow on the current world. Init
 * must come first, since it reads worldsPerTier and makes the dots that CurrentDot picks from.
 * After that, a displayed world or the core's explosion leads to GoToWorld, which stores the
 * world, starts the arrow's slide and updates the dots.
 */
#include "Game/World/Hud/WorldDotsLayout.h"

#include "Base/Maths.h"
#include "Engine/Assets/Template.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/Design/OrbixGameDataService.h"
#include "Game/Data/Design/WorldParametersData.h"
#include "Game/Data/WorldData.h"
#include "Game/World/Boss/WorldCore.h"
#include "Game/World/Hud/UIWorldDot.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {

REGISTER(WorldDotsLayout)

void WorldDotsLayout::Init() {
    InitLayout();
}

// One dot a world, named after it; the boss has its own dot in the template.
void WorldDotsLayout::InitLayout() {
    worldsPerTier = DesignData().GetWorldParametersData()->worldsPerTier;
    // Starts at 1 and stops short of the last world, which is the boss's. With 5 worlds it makes
    // dots for worlds 1 to 4, at sibling indices 0 to 3.
    for (int world = 1; world < worldsPerTier; ++world) {
        UIWorldDot& dot = worldDotTemplate->Instantiate<UIWorldDot>(rectTransform->Owner());
        dot.Owner().SetName("WorldDot_" + std::to_string(world));
        dot.SetSiblingIndex(world - 1);
        worldDots.emplace_back(dot);
    }
}

void WorldDotsLayout::OnEnable() {
    WorldManager::onWorldDisplayed.Add(this, &WorldDotsLayout::OnWorldDisplayed);
    // The arrow goes back to the first world at the explosion itself. When world 1 is displayed
    // later, OnWorldDisplayed finds it already current and does not start the slide again.
    WorldCore::onWorldCoreExplosion.Add(this, [this] { GoToWorld(1); });
}

void WorldDotsLayout::OnDisable() {
    WorldManager::onWorldDisplayed.RemoveAll(this);
    WorldCore::onWorldCoreExplosion.RemoveAll(this);
}

void WorldDotsLayout::OnWorldDisplayed() {
    if (const int world = WorldData::Instance()->WorldCount(); world != worldCount)
        GoToWorld(world);
}

void WorldDotsLayout::GoToWorld(int world) {
    worldCount = world;
    // A slide still running is stopped, so that two never move the arrow at once; the new one
    // starts from wherever the arrow stands.
    Hollowpine::StopAndStartCoroutine(this, arrowMove, CoMoveArrow());
    SelectDot();
}

void WorldDotsLayout::SelectDot() {
    for (const Base::Ref<UIWorldDot>& dot : worldDots)
        dot->Select(dot == &CurrentDot());
    worldDotBoss->Select(worldDotBoss == &CurrentDot());
}

const UIWorldDot& WorldDotsLayout::CurrentDot() const {
    // Worlds count from 1 and the vector from 0: world 3 of 5 is at index 2, and world 5 gives the
    // boss.
    return worldCount >= worldsPerTier ? *worldDotBoss : *worldDots.at(worldCount - 1);
}

Engine::Routine WorldDotsLayout::CoMoveArrow() {
    // New dots have no place until the row has been laid out.
    co_await NextFrame();
    const Base::Vec2 start = arrowAnchor->AnchoredPosition();
    const Base::Vec2 target = CurrentDot().GetArrowAnchorPosition();
    for (float time = 0; time < arrowTransitionAnimCurve.Duration();) {
        time += Engine::Time::Delta();
        // Unclamped, so a curve that rises above 1 carries the arrow past the dot and back.
        arrowAnchor->SetAnchoredPosition(Base::LerpUnclamped(start, target, arrowTransitionAnimCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // The last step may evaluate the curve beyond its end, so the arrow is set exactly on the dot.
    arrowAnchor->SetAnchoredPosition(target);
}

}  // namespace Game
