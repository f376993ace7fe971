#include "Base/Reflection/Describe.h"
#include "Engine/Time.h"
#include "Formulon/Functions/Library.h"

// Formulas tell the date by the engine's clock, like everything else in the game.
AT_STARTUP(Formulon::Functions::localClock = Engine::Time::Now);
