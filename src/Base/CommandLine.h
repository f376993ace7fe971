#pragma once

#include <span>
#include <string_view>
#include <vector>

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
// As with GNU's tools, a value is the next word or follows an equals sign (`--size 2x3`, `--size=2x3`), a word that
// does not start with a dash, or is one alone, is an operand wherever it stands, and "--" ends the options: the words
// after it are operands too. Its refusals are ArgumentErrors with a line for the person who typed the command.
class CommandLine {
public:
    explicit CommandLine(std::span<char*> words) : words(words) {}

    // Moves to the next option; false past the last, and at "--". Throws when the option before was given a value
    // that it does not take.
    bool Next();
    bool Is(std::string_view name) const { return Option() == name; }
    // Without the value that follows an equals sign.
    std::string_view Option() const;
    // Takes the option's value. Throws when there is none, or it is empty.
    std::string_view Value();
    [[noreturn]] void RefuseOption() const;
    // In the order given, once Next has given false.
    const std::vector<std::string_view>& Operands() const { return operands; }

private:
    std::string_view Word() const { return words[index]; }

    std::span<char*> words;
    size_t index = 0;
    size_t next = 0;
    std::vector<std::string_view> operands;
    bool hasValueLeft = false;  // the option's value followed an equals sign, and has not been taken
};

}  // namespace Base
