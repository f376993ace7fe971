#pragma once

#include "Game/PowerUps/StatEffect.h"

#include <string>

namespace Game {

// A rune's record in the design data. Both formulas have the one variable "level".
struct RuneStatData {
    int _ID = 0;
    std::string _runeNameKeyID;
    std::string _dataRuneName;
    std::string _descriptionKeyID;
    StatEffect::Effect _statEffect{};
    int _maxLevel = 0;  // 0: no maximum
    std::string _valueProgressionExpression;
    std::string _priceProgressionExpression;
    int _valueDivisor = 1;
    bool _displayAsFloat = false;

    DESCRIBE_RECORD(RuneStatData, _ID, _runeNameKeyID, _dataRuneName, _descriptionKeyID, _statEffect, _maxLevel,
                    _valueProgressionExpression, _priceProgressionExpression, _valueDivisor, _displayAsFloat)
};

}  // namespace Game
