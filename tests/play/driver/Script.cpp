/*
 * Flattens a script into a list of commands and takes a command's arguments apart. ReadScript
 * hands the file to Append, which calls itself at each `run` line, so the steps land where that
 * line stood. Arguments consumes its view from the left and does not own the text, which must
 * outlive it.
 */
#include "play/driver/Script.h"

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Parse.h"
#include "Base/Text.h"

#include <iostream>
#include <iterator>
#include <utility>

namespace Play {
namespace {

using Path = std::filesystem::path;

// The script itself is at depth 0. A `run` found deeper than 16 throws, which stops a file that
// runs itself.
constexpr int kDeepest = 16;

// Beside the script, from the working folder, or among the project's own scripts.
Path FindSteps(const Path& script, const Path& name) {
    const Path tests = ORBIX_TESTS_DIR;
    for (const Path& folder : {script.parent_path(), Path(), tests / "play", tests.parent_path()}) {
        if (Base::Files::Exists(folder / name))
            return folder / name;
    }
    return {};
}

void Append(std::vector<Line>& lines, const Path& file, int depth) {
    const std::string source =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Base::Files::Read(file);
    int number = 0;
    for (const std::string& raw : Base::Split(source, '\n')) {
        // Counted before blank lines and comments are skipped, so the origin matches the file.
        Line line{fmt::format("{}:{}", file.string(), ++number), std::string(Base::Trim(raw))};
        if (line.text.empty() || line.text.starts_with('#'))
            continue;
        if (!line.text.starts_with("run ")) {
            lines.push_back(std::move(line));
            continue;
        }
        const Path steps = FindSteps(file, Base::Trim(std::string_view(line.text).substr(4)));
        if (steps.empty() || depth > kDeepest)
            throw Base::FileError("{}: {}: the file is missing, or runs itself.", line.origin, line.text);
        Append(lines, steps, depth + 1);
    }
}

}  // namespace

std::vector<Line> ReadScript(const Path& file) {
    std::vector<Line> lines;
    Append(lines, file, 0);
    return lines;
}

bool Arguments::IsEmpty() const {
    return Base::Trim(rest).empty();
}

std::string Arguments::Word() {
    if (IsEmpty())
        throw Base::ArgumentError("An argument is missing.");
    rest = Base::TrimStart(rest);
    // For the last word find gives npos, and substr then takes all that is left.
    std::string word(rest.substr(0, rest.find(' ')));
    rest.remove_prefix(word.size());
    return word;
}

double Arguments::Number() {
    return Base::ParseDouble(Word());
}

std::string Arguments::Rest() {
    // Emptying the view makes a later Word throw instead of reading the same text twice.
    return std::string(Base::Trim(std::exchange(rest, {})));
}

}  // namespace Play
