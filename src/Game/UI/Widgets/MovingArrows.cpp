/*
 * Derives the position of every arrow from elapsed time, so no offset is stored between frames,
 * and shows the panel only while stopped.
 */
#include "Game/UI/Widgets/MovingArrows.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Game {
namespace {

constexpr float kDimmedAlpha = 100 / 255.0f;

}  // namespace

REGISTER(MovingArrows)

void MovingArrows::SetMoving(bool value) {
    isMoving = value;
    _blackPanel->SetAlpha(isMoving ? 0 : kDimmedAlpha);
}

void MovingArrows::Update() {
    const double length = _spacing * static_cast<double>(_allArrows.size());
    if (!isMoving || length == 0)
        return;
    double travelled = Engine::Time::Elapsed() * _movingSpeed;
    for (const auto& arrow : _allArrows) {
        // With 4 arrows spaced 50 apart, 170 travelled wraps at 200 and gives 170, 20, 70 and 120.
        arrow->SetAnchoredPosition({std::fmod(travelled, length), arrow->AnchoredPosition().y});
        travelled += _spacing;
    }
}

}  // namespace Game
