/*
 * Moves the details between three pages and takes the pet and its target block along. A drag stops
 * the running move, and its end picks a page for CoGoToInfo, which scrolls the strip and blends
 * the pet between two poses. Arriving at the effect page starts the shooting loop; leaving that
 * page stops it. The handles pageMove and showOff each hold one routine, so a new move replaces
 * the old one.
 */
#include "Game/Popups/Pets/Popup_PetDetails.h"

#include "Base/Maths.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Pets/PetData.h"
#include "Game/Pets/PetGameData.h"
#include "Game/Pets/World/PetView.h"

namespace Game {
namespace {

constexpr int kEffectPage = 1;
constexpr int kLastPage = 2;

// From the start of an attack to the landing of its last projectile.
float AttackSeconds(const PetGameData& pet) {
    float seconds = pet.m_ProjectileTravelDuration + pet.baseAttackWarmupDuration;
    // The last of several projectiles leaves one share before the attack's end: with 3 of them, a
    // duration of 0.9 adds 0.9 - 0.3 = 0.6. A single projectile adds nothing.
    if (pet.m_NbProjectiles > 1)
        seconds += pet.baseAttackDuration - pet.baseAttackDuration / static_cast<float>(pet.m_NbProjectiles);
    return seconds;
}

}  // namespace

void Popup_PetDetails::GoToInfo(int index) {
    // The move reads the pet's data, so without a pet nothing starts. An index out of range goes
    // to the nearest end.
    if (petData)
        RestartRoutine(pageMove, CoGoToInfo(std::clamp(index, 0, kLastPage)));
}

void Popup_PetDetails::OnBeginDrag() {
    pageMove.Stop();
    startDragPosition = infosScrollRect->Content().AnchoredPosition().x;
}

void Popup_PetDetails::GoToNearestInfoIndex() {
    GoToInfo(GetCurrentPage(kLastPage + 1));
}

int Popup_PetDetails::GetCurrentPage(int pageCount) const {
    const Engine::RectTransform& strip = infosScrollRect->Content();
    const float x = strip.AnchoredPosition().x;
    // Favours the direction of the drag. With a power of 1.5 and pages 1000 wide, a drag from 0 to
    // -400 counts as 600 and rounds to page 1. A drag back from -1000 to -600 takes the factor
    // 0.5, counts as 300 and gives page 0.
    const float factor = x < startDragPosition ? pageTransitionSmoothingPower : 2 - pageTransitionSmoothingPower;
    const float pageWidth = strip.Width() / static_cast<float>(pageCount);
    return std::clamp(static_cast<int>(std::lround(std::abs(x * factor) / pageWidth)), 0, kLastPage);
}

Engine::Routine Popup_PetDetails::CoGoToInfo(int page) {
    const bool isEffectPage = page == kEffectPage;
    // A drag that falls back to the same page neither brings the block in again nor interrupts the
    // shooting.
    if (page != currentVisiblePage) {
        if (isEffectPage)
            voxel.OnVoxelAppears();
        else
            StopShowingOff();
    }
    currentVisiblePage = page;
    RefreshInfoDots();
    petRotationScrollRect->SetEnabled(!isEffectPage);

    const float startScroll = infosScrollRect->HorizontalNormalizedPosition();
    // Pages 0, 1 and 2 lie at 0, 0.5 and 1 of the scroll range.
    const float endScroll = static_cast<float>(page) / kLastPage;
    // Starts from the pet's present place, so a move that was cut short goes on without a jump.
    const float startPlace = petPlace;
    const float endPlace = isEffectPage ? 1 : 0;
    for (float t = 0; t < infoIndexSmoothCurve.Duration();) {
        // Time is added before the curve is read, so the last pass reads it at or past its end.
        t += Engine::Time::Delta();
        const float progress = infoIndexSmoothCurve.Evaluate(t);
        infosScrollRect->SetHorizontalNormalizedPosition(std::lerp(startScroll, endScroll, progress));
        // A pet that stays where it is keeps the turn that the player gave it.
        if (startPlace != endPlace)
            PlacePet(std::lerp(startPlace, endPlace, Base::Clamp01(progress)));
        co_await NextFrame();
    }
    if (isEffectPage && !showOff)
        RestartRoutine(showOff, WaitForNextShowOff(AttackSeconds(petData->GetPetGameData())));
}

// Has no end of its own and runs until showOff is stopped. The block is already there for the
// first round, since the page move brought it in; the period lets the hit play as the last
// projectile lands.
Engine::Routine Popup_PetDetails::WaitForNextShowOff(float period) {
    while (true) {
        co_await NextFrame();
        petView->ShowingOff(*voxel.fakeVoxel);
        co_await Seconds(period);
        voxel.PlayVoxelHit();
        voxel.PlayVoxelDeath();
        voxel.OnVoxelDisappears();
        co_await Seconds(timeBeforeNextShowOff);
        voxel.OnVoxelAppears();
    }
}

void Popup_PetDetails::StopShowingOff() {
    // Stopped first, or the loop could bring the block back after it was sent away.
    showOff.Stop();
    if (!petData)
        return;
    petView->StopFire();
    voxel.OnVoxelDisappears();
    petView->HideProjectileVFX();
}

// 0 is the pose of the stats, 1 that of the effect page. The value is kept so that the next move
// can start from it.
void Popup_PetDetails::PlacePet(float towardEffect) {
    petPlace = towardEffect;
    const Engine::SceneObject& base = *petBaseStatPosition;
    const Engine::SceneObject& effect = *petEffectPosition;
    const bool isKirin = petData->GetPetGameData().category == PetCategory::Kirin;
    // A Kirin takes only its rotation from its own anchor; position and scale still come from the
    // common one.
    const Base::Quat aim = (isKirin ? *petEffectPosition_ForKirin : effect).LocalRotation();

    Engine::SceneObject& pet = petView->Owner();
    pet.SetLocalPosition(glm::mix(base.LocalPosition(), effect.LocalPosition(), petPlace));
    pet.SetLocalScale(glm::mix(base.LocalScale(), effect.LocalScale(), petPlace));
    pet.SetLocalRotation(glm::slerp(base.LocalRotation(), aim, petPlace));
    petSurroundings->SetAnchoredPosition({pet.LocalPosition().x, 0});
}

void Popup_PetDetails::RefreshInfoDots() {
    for (int page = 0; page < std::ssize(infoDotImage); ++page) {
        const bool isCurrent = page == currentVisiblePage;
        Engine::Image& dot = *infoDotImage[page];
        dot.GetRectTransform().SetSize(Base::Vec2(isCurrent ? infoDotExpandedSize : infoDotShrinkedSize));
        dot.SetAlpha(isCurrent ? infoDotExpandedAlpha : infoDotShrinkedAlpha);
    }
}

// The strip has no ends and shows nothing: only its speed counts.
void Popup_PetDetails::ScrollRectPetRotationChanged() {
    // Dividing by the screen's dots per inch makes the same finger movement turn the pet alike on
    // coarse and dense screens.
    const float degrees = -petRotationDragFactor * petRotationScrollRect->Velocity().x / Engine::Screen::Dpi();
    Engine::SceneObject& pet = petView->Owner();
    // Multiplied from the left, the turn is about the parent's vertical axis, however the pet is
    // tilted. Normalizing keeps rounding errors from piling up over many small turns.
    pet.SetLocalRotation(glm::normalize(Base::FromEuler({0, degrees, 0}) * pet.LocalRotation()));
}

}  // namespace Game
