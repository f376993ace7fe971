#pragma once

#include "Base/OrderedDictionary.h"
#include "Base/Reflection/Describe.h"

namespace QZR::GameData {

// The record type of each design-data file, by asset name, in the order of loading.
using TypeLookupTable = Base::OrderedDictionary<std::string, const Base::Type*>;

// How a game tells the loader of its files: it REGISTERs a subclass.
class GameDataTypeLookupTableProvider : public Base::Object {
public:
    virtual TypeLookupTable GetDataTypeLookupTable() const = 0;

    DESCRIBE(GameDataTypeLookupTableProvider, Base::Object)
};

}  // namespace QZR::GameData
