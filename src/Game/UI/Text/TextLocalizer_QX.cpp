/*
 * Looks up a key, applies the replacements and then the event tags, and writes the result to a
 * label together with its direction. Localize does this on enabling, for a new key, when forced
 * and after a change of language. If event names are needed before their manager exists,
 * FillTLETags signs Localize up to run again. The language last written is kept, so that Start can
 * tell whether a change was missed.
 */
#include "Game/UI/Text/TextLocalizer_QX.h"

#include "Base/Text.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Events/TLEManager.h"
#include "QZR/Localization/Localization.h"

namespace Game {

using QZR::Localization;

REGISTER(TextLocalizer_QX)

Base::Ref<Engine::Label> TextLocalizer_QX::Text() const {
    return text ? text.Get() : Owner().Get<Engine::Label>();
}

void TextLocalizer_QX::SetKey(std::string_view key) {
    localizationId = key;
    Localize();
}

void TextLocalizer_QX::Start() {
    eventSystem.Listen({this, &TextLocalizer_QX::OnLanguageChanged});
    // Asking loads the tables if nothing has yet. A load since OnEnable has gone unheard.
    if (Localization::HasAsset() && Localization::Instance()->CurrentLanguage() != shownLanguage)
        Localize();
}

void TextLocalizer_QX::Localize() {
    const Base::Ref<Engine::Label> label = Text();
    if (!label || !Localization::HasKey(localizationId))
        return;
    std::string localized = Localization::Localize(localizationId);
    if (localized.empty())
        return;

    // Each replacement works on the result of the one before: with "%a%" to "%b%" and then "%b%"
    // to "5", the text "%a%" ends as "5".
    for (const auto& [toReplace, replaceWith, isLocalizedKey] : replacements) {
        if (!toReplace.empty())
            localized =
                Base::Replace(localized, toReplace, isLocalizedKey ? Localization::Localize(replaceWith) : replaceWith);
    }
    if (NeedsTLE())
        localized = FillTLETags(std::move(localized));
    label->SetRightToLeft(Localization::UseRTLGetText);
    label->SetText(localized);
    // Reached only after a write. If the key was unknown so far, this is still empty, which
    // differs from every language, and Start tries again.
    shownLanguage = Localization::Instance()->CurrentLanguage();
}

// The names come from the event's design data, which the manager holds; a text made before it exists is filled once
// it has started.
std::string TextLocalizer_QX::FillTLETags(std::string localized) {
    const auto events = TLEManager::Instance();
    if (!events) {
        // Removing first keeps a single subscription, however often Localize runs before the
        // manager exists.
        TLEManager::onInitialized.Remove(this, &TextLocalizer_QX::Localize);
        TLEManager::onInitialized.Add(this, &TextLocalizer_QX::Localize);
        return localized;
    }
    TLEManager::onInitialized.Remove(this, &TextLocalizer_QX::Localize);
    if (fillTLENameTag)
        localized = events->FillTLENameString(localized);
    if (fillTLECurrencyTag)
        localized = events->FillTLECurrencyNameString(localized);
    if (fillTLEFamilyTag)
        localized = events->FillTLEFamilyNameString(localized);
    if (fillTLETabTag)
        localized = events->FillTLETabNameString(localized);
    return localized;
}

void TextLocalizer_QX::OnLanguageChanged() {
    Localize();
    const Base::Ref<Engine::Label> label = Text();
    if (!label)
        return;
    // The label is laid out first, so that its parent can then arrange itself around the new size.
    Engine::Layout::RebuildNow(label->GetRectTransform());
    if (const auto parent = label->GetRectTransform().ParentRect())
        Engine::Layout::RebuildNow(*parent);
}

void TextLocalizer_QX::Check() const {
    Localization::RequireKnownKey(localizationId);
    for (const LocalizableReplacer& replacement : replacements) {
        if (replacement.isLocalizedKey)
            Localization::RequireKnownKey(replacement.replaceWith);
    }
}

}  // namespace Game
