#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/Localization/Language.h"
#include "QZR/Localization/LocalizationEvents.h"

namespace Game {

struct LocalizableReplacer {
    std::string toReplace;
    std::string replaceWith;
    bool isLocalizedKey = false;  // replaceWith is a key

    DESCRIBE_RECORD(LocalizableReplacer, toReplace, replaceWith, isLocalizedKey)
};

// Keeps a label showing the text of a key in the current language: <Label with="TextLocalizer_QX" key="common_ok"/>.
// An unknown key or an empty text leaves the label as it was.
class TextLocalizer_QX : public Engine::Behaviour {
public:
    std::string localizationId;
    // Applied in their order. After changing them, call ForceLocalize.
    std::vector<LocalizableReplacer> replacements;

    // Which of the time-limited event's names the text has tags for.
    bool fillTLENameTag = false;
    bool fillTLECurrencyTag = false;
    bool fillTLEFamilyTag = false;
    bool fillTLETabTag = false;

    // That of its own object, unless another is bound.
    Base::Ref<Engine::Label> Text() const;
    bool NeedsTLE() const { return fillTLENameTag || fillTLECurrencyTag || fillTLEFamilyTag || fillTLETabTag; }
    bool HasReplacements() const { return !replacements.empty(); }

    void SetKey(std::string_view key);
    void ForceLocalize() { Localize(); }

    void Check() const override;

protected:
    virtual void Localize();

private:
    void Start() override;
    void OnEnable() override { Localize(); }
    void OnLanguageChanged();
    std::string FillTLETags(std::string localized);

    Base::OptionalRef<Engine::Label> text;
    std::optional<QZR::Language> shownLanguage;
    QZR::LocalizationEvents eventSystem;

    DESCRIBE(TextLocalizer_QX, Engine::Behaviour, text, localizationId, SetKey, replacements, fillTLENameTag,
             fillTLECurrencyTag, fillTLEFamilyTag, fillTLETabTag)
};

}  // namespace Game
