/*
 * Writes one credits section into labels that already exist, so a section can hold no more names
 * than allNames has; at() throws beyond that.
 */
#include "Game/Popups/System/CreditTitleAndName.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Label.h"

namespace Game {

REGISTER(CreditTitleAndName)

void CreditTitleAndName::SetTitle(std::string_view text) {
    title->SetText(text);
}

void CreditTitleAndName::ActivateNames(int number) {
    for (int index = 0; index < number; ++index)
        allNames.at(index)->Owner().SetActive(true);
}

void CreditTitleAndName::DeactivateNames() {
    for (const auto& name : allNames)
        name->Owner().SetActive(false);
}

// Sets texts without switching labels on, so ActivateNames has to run for the same count.
void CreditTitleAndName::SetNames(std::span<const std::string> texts) {
    for (int index = 0; index < std::ssize(texts); ++index)
        SetNameAtIndex(texts[index], index);
}

void CreditTitleAndName::SetNameAtIndex(std::string_view text, int index) {
    allNames.at(index)->SetText(text);
}

}  // namespace Game
