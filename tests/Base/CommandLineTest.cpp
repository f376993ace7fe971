/*
 * Runs whole command lines through CommandLine and compares what comes out as plain text. Walk
 * plays the part of a program with two options that take a value and one that takes none; the
 * tests give it words and expect either the list it saw or an ArgumentError.
 */
#include "Base/CommandLine.h"

#include "Base/Errors.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Base {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each option as "name" or "name=value", for the options that take a value.
std::vector<std::string> Walk(std::vector<std::string> words) {
    std::vector<char*> pointers;
    // The pointers lead into the strings of words, which must stay unchanged for as long as line
    // is in use.
    for (std::string& word : words)
        pointers.push_back(word.data());
    std::vector<std::string> seen;
    CommandLine line(pointers);
    while (line.Next()) {
        if (line.Is("--size") || line.Is("--name"))
            seen.push_back(fmt::format("{}={}", line.Option(), line.Value()));
        else if (line.Is("--help"))
            seen.emplace_back(line.Option());
        else
            line.RefuseOption();
    }
    // Operands are added after the loop, so they come last in the expected lists wherever they
    // stood among the words.
    for (const std::string_view operand : line.Operands())
        seen.push_back(fmt::format("operand {}", operand));
    return seen;
}

TEST(CommandLine, TakesValuesThatLookLikeOptions) {
    EXPECT_THAT(Walk({}), ElementsAre());
    // The second --help is the value of --name, not an option.
    EXPECT_THAT(Walk({"--size", "2x3", "--help", "--name", "--help"}),
                ElementsAre("--size=2x3", "--help", "--name=--help"));
}

TEST(CommandLine, TakesAValueAfterAnEqualsSignAndEndsTheOptionsAtTwoDashes) {
    // Only the first equals sign splits: --name=a=b has the value a=b.
    EXPECT_THAT(Walk({"--size=2x3", "--name=a=b", "--name", "c=d"}),
                ElementsAre("--size=2x3", "--name=a=b", "--name=c=d"));
    // The first -- ends the options and is dropped; the second is an operand like any other.
    EXPECT_THAT(Walk({"--help", "--", "--fast", "--"}), ElementsAre("--help", "operand --fast", "operand --"));
    EXPECT_THAT(Walk({"--"}), ElementsAre());
}

TEST(CommandLine, TakesAWordWithoutADashAsAnOperandWhereverItStands) {
    EXPECT_THAT(Walk({"foo", "--size", "2x3", "bar", "--help", "--", "--name"}),
                ElementsAre("--size=2x3", "--help", "operand foo", "operand bar", "operand --name"));
    EXPECT_THAT(Walk({"--name", "foo", "-"}), ElementsAre("--name=foo", "operand -"));
}

TEST(CommandLine, RefusesAMissingValueAndAnUnknownOption) {
    // An empty value counts as a missing one. Walk never asks --help for its value, so the refusal
    // of --help=yes has to come from CommandLine itself, even when it is the last word.
    const struct {
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {{"--help", "--size"}, "--size needs a value."},
        {{"--size", "", "--help"}, "--size needs a value."},
        {{"--help", "--fast"}, "There is no option --fast. Try --help."},
        {{"-v"}, "There is no option -v."},
        {{"--size="}, "--size needs a value."},
        {{"--help=yes", "--size", "2x3"}, "--help takes no value. Try --help."},
        {{"--size", "2x3", "--help=yes"}, "--help takes no value."},
        {{"--fast=1"}, "There is no option --fast."},
    };
    for (const auto& [words, message] : cases) {
        try {
            Walk(words);
            ADD_FAILURE() << message;
        } catch (const ArgumentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

}  // namespace
}  // namespace Base
