#pragma once

#include "Base/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Server {

// What the operator publishes to every player, with its dates worked out for the day asked. The files are read and
// checked once; a faulty one throws.
class Catalogue {
public:
    explicit Catalogue(const std::filesystem::path& folder);
    ~Catalogue();

    // A list of {contentId, tags, version, properties}.
    nlohmann::json Contents(Base::DateTime now) const;
    // An object of texts.
    nlohmann::json RemoteValues(Base::DateTime now) const;
    // The fields of each document, by path.
    const nlohmann::json& Documents() const;
    // The content of a promo code, looked up in upper case, or null when none is available at `now`.
    nlohmann::json PromoCode(std::string_view code, Base::DateTime now) const;
    // A list of {id, version, ref, name, text}: the trials that every player takes part in, and the text of each.
    const nlohmann::json& Trials() const;

private:
    struct Files;
    std::unique_ptr<const Files> files;
};

}  // namespace Server
