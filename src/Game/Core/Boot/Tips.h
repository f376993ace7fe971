#pragma once

#include "Hollowpine/Core/SingletonScriptableObject.h"

namespace Game {

// What the splash screen has to say. A tip may quote one number of the design data, so that it follows the tuning.
class Tips : public Hollowpine::SingletonScriptableObject<Tips> {
public:
    enum class TagValue {
        None,
        RareEggsTier,
        EpicEggsTier,
        LegendaryEggsTier,
        TempBoostLimit,  // whole hours
        AstralPlaneStep,
        MaxOfflineTime,  // whole hours
    };

    struct Tip {
        std::string textKeyID;
        std::string replaceTag;
        TagValue tagValue = TagValue::None;
        bool enabled = true;

        std::string GetTextLocalized() const;
        std::string GetTaggedTextLocalized(int value) const;

        DESCRIBE_RECORD(Tip, textKeyID, replaceTag, tagValue, enabled)
    };

    int defaultTip = 0;
    std::vector<Tip> tips;

    // Enabled or not.
    std::string GetDefaultTip() const { return tips.at(defaultTip).GetTextLocalized(); }
    // Empty when none is enabled.
    std::string GetRandomTip() const;

    void Check() const override;

    DESCRIBE(Tips, Engine::Asset, defaultTip, tips)
};

}  // namespace Game
