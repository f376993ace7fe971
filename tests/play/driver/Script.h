#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Play {

// One command of a script.
struct Line {
    std::string origin;  // "tests/play/boss.play:12"
    std::string text;
};

// The script's commands, with the steps that it runs put in their places. "-" is standard input.
std::vector<Line> ReadScript(const std::filesystem::path& file);

// What follows a command's name, to be taken from the left. A missing or unfit argument throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(text) {}

    bool IsEmpty() const;
    std::string Word();
    double Number();
    // All that is left, with its inner spaces.
    std::string Rest();

private:
    std::string_view rest;
};

}  // namespace Play
