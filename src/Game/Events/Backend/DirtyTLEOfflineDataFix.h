#pragma once

#include "Game/Events/Backend/CustomTLEContentScriptable.h"

namespace Game::Backend {

// The last event content that came from the backend, kept in the preferences so that the event runs on offline.
class DirtyTLEOfflineDataFix : public TLEContentOverFields {
public:
    static constexpr std::string_view kPreferenceKey = "DirtyTLEOfflineDataFix";

    using TLEContentOverFields::TLEContentOverFields;

    // Null for no content.
    static std::unique_ptr<DirtyTLEOfflineDataFix> Create(const CustomTLEContentScriptable* content);
    // Throws FormatError for a text that is not such a copy.
    static std::unique_ptr<DirtyTLEOfflineDataFix> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Game::Backend
