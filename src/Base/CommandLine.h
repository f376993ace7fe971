#pragma once

#include <span>
#include <string_view>

namespace Base {

// Walks the words of a command line, one option at a time, for a program whose options all start with "--":
//
//     for (CommandLine line(arguments); line.Next();) {
//         if (line.Is("--size"))
//             size = ParseSize(line.Value());
//         else
//             line.RefuseOption();
//     }
//
// Its refusals are ArgumentErrors with a line for the person who typed the command.
class CommandLine {
public:
    explicit CommandLine(std::span<char*> words) : words(words) {}

    // Moves to the next option; false past the last.
    bool Next();
    bool Is(std::string_view name) const { return Option() == name; }
    std::string_view Option() const { return words[index]; }
    // Takes the word after the option as its value. Throws when there is none, or it is empty.
    std::string_view Value();
    [[noreturn]] void RefuseOption() const;

private:
    std::span<char*> words;
    size_t index = 0;
    size_t next = 0;
};

}  // namespace Base
