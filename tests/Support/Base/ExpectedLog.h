#pragma once

#include "Base/Log.h"

#include <string>
#include <string_view>
#include <vector>

// The log of the running test. An error in it fails the test, unless the test has announced it.
namespace Testing {

// Announces that one or more errors holding `text` will be logged. The test fails if none is.
void ExpectError(std::string text);

// The messages of that level so far.
std::vector<std::string> Logged(Base::Log::Level level);

}  // namespace Testing
