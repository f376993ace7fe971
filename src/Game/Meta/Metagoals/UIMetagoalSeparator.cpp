/*
 * Places a tier's line by setting both vertical anchors to the tier's share of the highest tier,
 * so the line keeps its relative place at whatever height the track has.
 */
#include "Game/Meta/Metagoals/UIMetagoalSeparator.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Meta/Metagoals/MetagoalProgression.h"
#include "Hollowpine/Extensions/StringExtensions.h"

namespace Game {

REGISTER(UIMetagoalSeparator)

void UIMetagoalSeparator::Init(int tierCount) {
    const int maxTier = MetagoalProgression::Instance()->MaxTier();
    // Tier 50 of 200 gives 0.25; without the casts, integer division would give 0.
    const float height = static_cast<float>(tierCount) / static_cast<float>(maxTier);
    rectTransform->SetAnchors({0, height}, {1, height});
    tierCountText->SetText(Hollowpine::SpaceSeparate(std::to_string(tierCount)));
    image->SetEnabled(tierCount < maxTier);
}

}  // namespace Game
