#include "Base/CommandLine.h"

#include "Base/Errors.h"

namespace Base {

bool CommandLine::Next() {
    index = next++;
    return index < words.size();
}

std::string_view CommandLine::Value() {
    if (next == words.size() || *words[next] == '\0')
        throw ArgumentError("{} needs a value.", Option());
    return words[next++];
}

void CommandLine::RefuseOption() const {
    throw ArgumentError("There is no option {}. Try --help.", Option());
}

}  // namespace Base
