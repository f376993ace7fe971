/*
 * Sorts words into options and operands as the caller steps through them. Next gathers operands
 * until it meets an option, and Value then takes that option's value, so operands are complete
 * only when Next has returned false.
 */
#include "Base/CommandLine.h"

#include "Base/Errors.h"

namespace Base {

bool CommandLine::Next() {
    // Still set if the caller did not call Value for something like `--help=3`.
    if (hasValueLeft)
        throw ArgumentError("{} takes no value. Try --help.", Option());
    const auto isOperand = [](std::string_view word) { return !word.starts_with('-') || word == "-"; };
    while (next < words.size() && isOperand(words[next]))
        operands.emplace_back(words[next++]);
    if (next == words.size())
        return false;
    index = next++;
    if (Word() == "--") {
        for (; next < words.size(); ++next)
            operands.emplace_back(words[next]);
        return false;
    }
    hasValueLeft = Word().starts_with("--") && Word().find('=') != std::string_view::npos;
    return true;
}

std::string_view CommandLine::Option() const {
    return Word().starts_with("--") ? Word().substr(0, Word().find('=')) : Word();
}

std::string_view CommandLine::Value() {
    std::string_view value;
    if (hasValueLeft) {
        value = Word().substr(Word().find('=') + 1);
        hasValueLeft = false;
    } else if (next < words.size()) {
        // Taken even if it starts with a dash: `--size --wide` makes "--wide" the value.
        value = words[next++];
    }
    if (value.empty())
        throw ArgumentError("{} needs a value.", Option());
    return value;
}

void CommandLine::RefuseOption() const {
    throw ArgumentError("There is no option {}. Try --help.", Option());
}

}  // namespace Base
