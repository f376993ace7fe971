#pragma once

#include "Base/DateTime.h"
#include "Game/Events/Backend/TLECategory.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game::Backend {

class ICustomTLEPhase {
public:
    virtual ~ICustomTLEPhase() = default;
    virtual std::string GetPhaseName() const = 0;
    virtual int64_t GetDurationInSeconds() const = 0;
};

// A scheduled content of the backend: the event, or an offer. Its phases follow each other from the start.
class ICustomTLEContent {
public:
    virtual ~ICustomTLEContent() = default;
    virtual std::string GetTLEId() const = 0;
    virtual std::string GetTLEName() const = 0;
    virtual TLECategory GetTLECategory() const = 0;
    // UTC. Throws FormatError for a start that cannot be read.
    virtual Base::DateTime GetTLEStartTime() const = 0;
    virtual std::vector<std::unique_ptr<ICustomTLEPhase>> GetEventPhases() const = 0;
    // "1.8.0"; empty for no limit.
    virtual std::string GetRequiredMinVersion() const = 0;
    // What the consumer of the category knows how to read: an offer's record. Empty for the event.
    virtual std::any GetDataObject() const = 0;
};

// Reads a content's start. A text with no zone is the machine's local time.
Base::DateTime ParseContentStartTime(const std::string& text);

}  // namespace Game::Backend
