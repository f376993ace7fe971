/*
 * Reads margins and anchors from text and writes them back. Both parsers share ParseNumbers and
 * throw a FormatError when the count of numbers is wrong; anchors are first looked up by name in a
 * table. ToString writes all four numbers, a form that Parse accepts, so a named anchor comes back
 * as its fractions.
 */
#include "Engine/UI/Layout/Edges.h"

#include "Base/Errors.h"
#include "Base/Parse.h"
#include "Base/Text.h"

namespace Engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

// Each entry holds the lower left and upper right corners, with y running upwards. Equal corners
// make a point; corners that differ on one axis stretch along it.
constexpr NamedAnchor kAnchors[] = {
    {"fill", {{0, 0}, {1, 1}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Base::SplitWords(text))
        numbers.push_back(Base::ParseFloat(word));
    return numbers;
}

}  // namespace

Edges Edges::Parse(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 4)
        throw Base::FormatError("'{}' is not one to four numbers.", text);
    // Missing sides copy those already set, so the order matters: "10 20" gives top 10, right 20,
    // bottom 10, left 20, and "5" gives 5 all round.
    Edges edges{.top = numbers[0]};
    edges.right = numbers.size() > 1 ? numbers[1] : edges.top;
    edges.bottom = numbers.size() > 2 ? numbers[2] : edges.top;
    edges.left = numbers.size() > 3 ? numbers[3] : edges.right;
    return edges;
}

std::string Edges::ToString() const {
    return fmt::format("{} {} {} {}", top, right, bottom, left);
}

Anchor Anchor::Parse(std::string_view text) {
    for (const NamedAnchor& named : kAnchors) {
        if (named.name == text)
            return named.anchor;
    }
    // Without a digit the text can only be a misspelt name, so it goes on to the error that lists
    // the valid ones instead of being parsed as numbers.
    if (text.find_first_of("0123456789") != std::string_view::npos) {
        const std::vector<float> numbers = ParseNumbers(text);
        // Two numbers are a point, used for both corners: "0.5 1" equals "top".
        if (numbers.size() == 2)
            return At({numbers[0], numbers[1]});
        if (numbers.size() == 4)
            return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
    throw Base::FormatError("'{}' is not two or four fractions, nor one of {}.", text,
                            Base::Join(kAnchors, ", ", [](const NamedAnchor& named) { return named.name; }));
}

std::string Anchor::ToString() const {
    return fmt::format("{} {} {} {}", min.x, min.y, max.x, max.y);
}

}  // namespace Engine
