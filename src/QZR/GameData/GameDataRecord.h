#pragma once

#include "Base/Reflection/Describe.h"

namespace QZR::GameData {

// What one design-data file is read into. A subclass describes its fields, which are the file's keys, and is
// REGISTERed.
class GameDataRecord : public Base::Object {
    DESCRIBE(GameDataRecord, Base::Object)
};

}  // namespace QZR::GameData
