#include "QZR/GameData/BackendConnector.h"

namespace QZR::GameData {

REGISTER(BackendConnector)

}  // namespace QZR::GameData
