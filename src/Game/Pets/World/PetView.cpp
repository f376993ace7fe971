/*
 * Draws one pet by switching on the model of its family, and drives that model's animator, effects
 * and show-off attacks. SetPetData() picks the family index, and the lists of models, renderers,
 * animators and start points are then read at that index. An attack's animation goes through
 * FireStart(), StopFireLoop() and StopFire(). For a show-off a timed routine raises one event per
 * projectile and leaves the shot itself to the listeners. Calls that need the shown animator or an
 * attack point require a pet to be set.
 */
#include "Game/Pets/World/PetView.h"

#include "Base/Log.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Effects/World/VFX_LegendaryPet.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Projectiles/FamilyProjectiles.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {
namespace {

constexpr float kAnimatorStateTransitionDuration = 0.1f;
constexpr float kAnimatorMinDuration = 0.001f;

void SwitchIfPresent(const Engine::Ref<Engine::SceneObject>& object, bool isOn) {
    if (object)
        object->SetActive(isOn);
}

}  // namespace

REGISTER(PetView)

void PetView::Init() {
    Hide();
    // With -1 no family is chosen. at() turns it into a huge unsigned index, so asking for the
    // animator or an attack point now throws std::out_of_range instead of using the previous
    // pet's.
    petCategoryID = -1;
}

void PetView::SetPetData(const Base::Ref<PetData>& pet, bool triggerLegendaryVFX) {
    petData = pet;
    if (!pet)
        return Init();

    // Must come before Show() and Dress(), which both choose by this index.
    petCategoryID = FamilyIndex(pet->GetPetGameData().category);
    Show();
    const bool isLegendary = pet->GetRarity() == PetRarity::Legendary;
    Dress(*pet, isLegendary);
    // For an ordinary pet the effects are always stopped. For a legendary one they start only on
    // request, and otherwise stay as they are.
    if (!isLegendary || triggerLegendaryVFX)
        HandleLegendaryVFX(isLegendary);
}

void PetView::Dress(const PetData& pet, bool isLegendary) {
    // Each family has two renderers, and both are set here because the view may have shown a pet
    // of the other kind before.
    Engine::MeshRenderer& normal = *meshRenderers.at(petCategoryID);
    Engine::MeshRenderer& legendary = *legendaryMeshRenderers.at(petCategoryID);
    normal.SetEnabled(!isLegendary);
    legendary.SetEnabled(isLegendary);
    (isLegendary ? legendary : normal).material = pet.MeshMaterial();

    // The list may end before this family. The animator then keeps the controller it has, as it
    // also does when the chosen entry is empty.
    if (petCategoryID >= std::ssize(animatorControllerSwitches))
        return;
    const AnimatorControllerSwitch& choice = animatorControllerSwitches[petCategoryID];
    if (const auto& controller = isLegendary ? choice.legendaryAnimatorController : choice.defaultAnimatorController)
        ShownAnimator().SetController(controller);
}

Base::Ref<PetData> PetView::GetPetData() const {
    if (!petData)
        Base::Log::Error("Petdata not set yet");
    return petData;
}

void PetView::SetSizeScale(float scale) {
    Owner().SetLocalScale(Base::Vec3(scale));
}

void PetView::Show() {
    for (int family = 0; family < std::ssize(views); ++family)
        views[family]->SetActive(family == petCategoryID);
    SwitchIfPresent(mainVFXGroup, true);
    legendaryVFXGroup->SetActive(true);
}

void PetView::Hide() {
    for (const auto& view : views)
        view->SetActive(false);
    SwitchIfPresent(mainVFXGroup, false);
    legendaryVFXGroup->SetActive(false);
}

void PetView::HandleLegendaryVFX(bool activate) {
    for (int family = 0; family < std::ssize(legendaryVFX); ++family) {
        // Every other family is stopped in the same pass, so a change of family leaves no old
        // effect playing.
        if (activate && family == petCategoryID)
            legendaryVFX[family]->Play();
        else
            legendaryVFX[family]->Stop(true);
    }
}

void PetView::EnableFireBubbleVFX() {
    SwitchIfPresent(fireBubbleVFX, true);
}
void PetView::DisableFireBubbleVFX() {
    SwitchIfPresent(fireBubbleVFX, false);
}

Engine::Animator& PetView::ShownAnimator() const {
    return *animators.at(petCategoryID);
}

void PetView::SetMotion(int motion) {
    ShownAnimator().SetInteger("motionState", motion);
}

void PetView::FitClip(std::string_view state, std::string_view speedParameter, float duration) const {
    // The speed is the clip's length over the wanted time: a 1 s clip gets 2 to fill 0.5 s, and
    // 0.25 to fill 4 s. A duration of a millisecond or less leaves the parameter as it was, which
    // also avoids a division by zero.
    if (duration > kAnimatorMinDuration)
        ShownAnimator().SetFloat(speedParameter, ShownAnimator().ClipLength(state) / duration);
}

void PetView::FireStart(float warmupDuration) {
    FitClip("Fire Start", "fireStartSpeed", warmupDuration);
    Engine::Animator& animator = ShownAnimator();
    // Both flags go up here. StopFireLoop() lowers only the loop flag, for the rest phase, and
    // StopFire() lowers both.
    animator.SetBool("fire", true);
    animator.SetBool("fireLoop", true);
    animator.CrossFade("Fire Start", kAnimatorStateTransitionDuration);
}

void PetView::StopFireLoop(float restDuration) {
    FitClip("Fire Stop", "fireStopSpeed", restDuration);
    ShownAnimator().SetBool("fireLoop", false);
}

void PetView::StopFire() {
    ShownAnimator().SetBool("fire", false);
    ShownAnimator().SetBool("fireLoop", false);
}

// The span looks into the view's own list, so it must not outlive the view.
std::span<const Base::Ref<Engine::SceneObject>> PetView::GetAllAttackPointsTransform() const {
    return projectileStartPoints.at(petCategoryID).startPoints;
}

Base::Vec3 PetView::MainAttackPoint() const {
    return projectileStartPoints.at(petCategoryID).startPoints.at(0)->Position();
}

Base::Vec3 PetView::SecondaryAttackPoint() const {
    return projectileStartPoints.at(petCategoryID).startPoints.at(1)->Position();
}

std::vector<Base::Vec3> PetView::MuzzlePoints(Base::Vec3 start, int projectileIndex) const {
    const PetGameData& design = petData->GetPetGameData();
    switch (design.category) {
    // This family fires from a single point that depends on the projectile's rank, while the two
    // below flash at the given start and at their second point.
    case PetCategory::Kirin: {
        const auto points = GetAllAttackPointsTransform();
        const int count = static_cast<int>(points.size());
        return {points[KirinsProjectile::GetStartingPositionIndex(projectileIndex, count, design.m_NbProjectiles)]
                    ->Position()};
    }
    case PetCategory::Phoenix:
    case PetCategory::Sylvan: return {start, SecondaryAttackPoint()};
    default: return {start};
    }
}

float PetView::ShowOffUnit() const {
    constexpr float kShareOfPet = 0.6f;
    return Owner().WorldScale().x * kShareOfPet;
}

void PetView::ShowingOff(const Engine::SceneObject& target) {
    StartShowOff(target.Position(), 0);
}

void PetView::ShowingOff() {
    constexpr float kReach = 10;
    constexpr float kScale = 3;
    // With a world scale of 2 the unit is 1.2, so the target lies 12 ahead.
    StartShowOff(Owner().Position() + Owner().Forward() * (kReach * ShowOffUnit()), kScale);
}

void PetView::StartShowOff(Base::Vec3 target, float scale) {
    FireStart(petData->GetPetGameData().baseAttackWarmupDuration);
    Hollowpine::StopAndStartCoroutine(this, projSequence, ProjectileSequence(target, scale));
}

Engine::Routine PetView::ProjectileSequence(Base::Vec3 target, float scale) {
    // A copy, because the routine runs on over many frames and petData may be replaced or emptied
    // meanwhile.
    const PetGameData design = petData->GetPetGameData();
    co_await Seconds(design.baseAttackWarmupDuration);
    nbrOfProjectilShot = 0;
    for (int index = 0; index < design.m_NbProjectiles; ++index) {
        onPetShowOffAttack.Raise(*this, target, index, scale);
        ++nbrOfProjectilShot;
        // The shots share the attack time evenly: 4 projectiles in 1 s leave 0.25 s after each.
        // The last one is waited for too, before the fire flags drop.
        co_await Seconds(design.baseAttackDuration / static_cast<float>(design.m_NbProjectiles));
    }
    StopFire();
}

void PetView::CancelShowOff(bool hideAtOnce) {
    // With no show-off to cancel, listeners hear nothing.
    if (!projSequence)
        return;
    onPetCancelShowOff.Raise(*this, hideAtOnce, nbrOfProjectilShot);
    projSequence.Stop();
}

}  // namespace Game
