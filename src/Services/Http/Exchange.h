#pragma once

#include "Services/Http/Http.h"

#include <stop_token>

namespace Services::Http {

// Performs a request on the calling thread. Once `stop` is asked for, it gives up within a second.
Response Exchange(const Request& request, std::stop_token stop = {});

}  // namespace Services::Http
