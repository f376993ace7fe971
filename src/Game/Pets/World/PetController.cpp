/*
 * Puts the pet of one deck slot into the world and runs it. TakePetFromDeck picks the pet, and
 * SetPetData clears the old one, builds the attack system and behaviour tree, and starts the tree
 * after a random delay. Update then runs both and eases the pet onto its orbit, while events bring
 * new world dimensions and pet sizes. The tree asks back for durations, the next rotation and
 * whether the pet can attack.
 */
#include "Game/Pets/World/PetController.h"

#include "Base/Maths.h"
#include "Base/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Game/Data/Player/PlayerData.h"
#include "Game/Pets/Combat/PetProjectileAttackSystem.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/Roster/PetsList.h"
#include "Game/Pets/World/PetBehaviour.h"
#include "Game/Pets/World/PetView.h"
#include "Game/UI/Tutorial/UIDialogBox.h"
#include "Game/World/WorldManager.h"
#include "Hollowpine/Extensions/BehaviourExtensions.h"

namespace Game {
namespace {

constexpr float kLongestStartDelay = 2;
// The part of the way to its place that it covers in a second.
constexpr float kSettleRate = 8;

std::unique_ptr<AttackSystem> GetAttackSystemInstance(PetController& owner) {
    const bool hitsOften = owner.GetPetGameData().m_AttackSystemTypeEnum == AttackSystemTypeEnum::MultiHitAttackSystem;
    // Both branches end as a pointer to PetProjectileAttackSystem, so the multi-hit one must
    // derive from it.
    auto system = hitsOften ? std::make_unique<MultiHitPetProjectileAttackSystem>()
                            : std::make_unique<PetProjectileAttackSystem>();
    system->Initialize(owner);
    system->EnableSystem();
    return system;
}

}  // namespace

REGISTER(PetController)

PetController::PetController() = default;
PetController::~PetController() = default;

void PetController::Init(int slot) {
    deckIndex = slot;
    petView->Init();
    TakePetFromDeck();
}

void PetController::TakePetFromDeck() {
    SetPetData(PetsList::Instance()->GetPetDataByID(PlayerData::Instance()->GetPetIDAtDeckSlot(deckIndex)));
    const float tilt = RandomTilt();
    Owner().SetEulerAngles({tilt, Base::Random::Range(0, 360), 0});
}

void PetController::SetPetData(const Base::Ref<PetData>& petData) {
    Dismiss();
    if (!petData)
        return petView->Hide();

    // Set first, since GetAttackSystemInstance reads the pet's design through the controller.
    m_PetData = petData;
    petView->SetPetData(petData, true);
    petView->SetSizeScale(petData->GetSizeAtCurrentLevel());
    m_AttackSystem = GetAttackSystemInstance(*this);
    m_PetBehaviour = MakePetBehaviour(*this);
    Hollowpine::StopAndStartCoroutine(this, delayedStart, StartAfter(Base::Random::Range(0.0f, kLongestStartDelay)));
    // Worlds may have come and gone while it had no pet and was not listening.
    OnWorldCreated(*WorldManager::Instance());
    // Read directly, since the listeners added below hear only later events.
    m_WorldIsAlive = WorldManager::Instance()->CurrentWorldIsAlive();
    AddListeners();
}

void PetController::Dismiss() {
    // Dropping the tree does not call OnEnd on its states; the attack system is switched off
    // separately.
    m_PetBehaviour.reset();
    if (m_AttackSystem) {
        m_AttackSystem->DisableSystem();
        // Kept alive: the event that dismisses a pet may still be on its way to cancel that pet's projectiles.
        dismissedAttackSystem = std::move(m_AttackSystem);
    }
    // A start still waiting would otherwise run on a tree that is gone.
    Hollowpine::DestroyCoroutine(this, delayedStart);
    subscriptions.Clear();
}

void PetController::AddListeners() {
    subscriptions.Add(WorldManager::onWorldCreated, this, &PetController::OnWorldCreated);
    subscriptions.Add(WorldManager::onWorldDestroyed, this, &PetController::OnWorldDestroyed);
    subscriptions.Add(WorldManager::onWorldDisplayed, this, &PetController::OnWorldDisplayed);
    subscriptions.Add(PetData::onPetLevelChanged, this, &PetController::OnPetLevelChanged);
}

void PetController::OnWorldCreated(WorldManager& world) {
    SetWorldDimensions(world.CurrentWorldSize(), world.WorldRadius2());
}

void PetController::OnPetLevelChanged(PetData& pet) {
    // The event is shared by all pets, so news of the others is passed over.
    if (m_PetData == &pet && petView)
        petView->SetSizeScale(pet.GetSizeAtCurrentLevel());
}

Engine::Routine PetController::StartAfter(float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    m_PetBehaviour->Start();
}

void PetController::Update() {
    const float deltaTime = Engine::Time::Delta();
    // Runs ahead of the tree, and also while the tree waits for its start. An attack that the tree
    // begins gets its first update in the next frame.
    if (m_AttackSystem)
        m_AttackSystem->UpdateSystem(deltaTime);
    if (m_PetBehaviour && m_PetBehaviour->IsActive())
        m_PetBehaviour->Update(deltaTime);

    // At 60 frames a second the share is about 0.13: in a world of size 20, a pet at height 0
    // first rises to about 1.3 on its way to 10.
    const float share = deltaTime * kSettleRate;
    Owner().SetPosition(Base::kUp * Base::Lerp(Owner().Position().y, static_cast<float>(m_CachedWorldSize) / 2, share));
    Engine::SceneObject& view = petView->Owner();
    // The view sits back from the controller by the orbit's radius, so turning the controller
    // swings the pet round the world.
    view.SetLocalPosition(Base::Lerp(view.LocalPosition(), -Base::kForward * EllipsisRadius(), share));
}

float PetController::RandomTilt() const {
    return static_cast<float>(Base::Random::Range(0, maxVerticalRotation + 1));
}

Base::Vec2 PetController::GetNextRotation(float yAngle, float motionDuration) const {
    const float direction = Base::Random::Range(0, 2) == 0 ? -1 : 1;
    // Arc length over radius is the angle in radians: speed 5 for 2 seconds at radius 10 gives 1,
    // about 57 degrees. The heading is not wrapped, so 350 turns on to 407 and not back to 47.
    const float arc = glm::degrees(moveSpeed * motionDuration / EllipsisRadius());
    return {RandomTilt(), yAngle + direction * arc};
}

bool PetController::PetCanAttack() const {
    // While this is false, warm-up and attack stand still, but rests and moves go on.
    return m_WorldIsAlive && m_GameplayLocks <= 0 && !UIDialogBox::IsBlockingTouch();
}

float PetController::AtAttackSpeed(float duration, bool scales) const {
    // At attack speed 2 a scaled duration of 0.6 becomes 0.3.
    return scales ? duration / m_PetData->GetTotalAttackSpeed() : duration;
}

float PetController::GetAttackWarmupDuration() const {
    const PetGameData& design = GetPetGameData();
    return AtAttackSpeed(design.baseAttackWarmupDuration, design.attackWarmupDurationScalesWithAttackSpeed);
}

float PetController::GetAttackDuration() const {
    const PetGameData& design = GetPetGameData();
    return AtAttackSpeed(design.baseAttackDuration, design.attackDurationScalesWithAttackSpeed);
}

float PetController::GetAttackRestDuration() const {
    const PetGameData& design = GetPetGameData();
    return AtAttackSpeed(design.baseAttackRestDuration, design.attackRestDurationScalesWithAttackSpeed);
}

float PetController::GetAttackSequenceDuration() const {
    // Not scaled, so where attack speed shortens a cycle, more cycles fit in.
    return GetPetGameData().attackSequenceDuration;
}

PetView& PetController::GetPetView() const {
    return *petView;
}
const PetGameData& PetController::GetPetGameData() const {
    return m_PetData->GetPetGameData();
}
Base::Vec3 PetController::GetAttackStartPoint() const {
    return petView->MainAttackPoint();
}
Base::Vec3 PetController::GetAttackSecondaryStartPoint() const {
    return petView->SecondaryAttackPoint();
}
void PetController::EnableFireBubbleVFX() {
    petView->EnableFireBubbleVFX();
}
void PetController::DisableFireBubbleVFX() {
    petView->DisableFireBubbleVFX();
}
void PetController::ResetMotion() {
    petView->SetMotion(0);
}

}  // namespace Game
