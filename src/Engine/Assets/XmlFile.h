#pragma once

#include "Base/Errors.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// An element of an XML asset, which knows where it was written.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string text;
    std::string origin;  // "assets/templates/Dialog.xml:12"

    // Null when there is no such attribute.
    const std::string* Find(std::string_view name) const;
    // Throws when there is none.
    const std::string& Require(std::string_view name) const;
};

// An error that names its place in a file.
struct LocatedError : Base::FormatError {
    LocatedError(std::string_view origin, std::string_view message) : FormatError("{}: {}", origin, message) {}
};

// Runs `action`, and gives what it throws this origin unless it has one.
template <class Action>
auto Locating(std::string_view origin, Action action) {
    try {
        return action();
    } catch (const LocatedError&) {
        throw;
    } catch (const std::exception& error) {
        throw LocatedError(origin, error.what());
    }
}

// The root element.
XmlElement ReadXmlFile(const std::filesystem::path& file);

}  // namespace Engine
