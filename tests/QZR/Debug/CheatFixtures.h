/*
 * Supplies static functions for the cheat tests to register and call, some of which record their
 * calls as text in one shared list. The recorded list and the flag are static and outlive a test,
 * so tests clear or restore them around their checks.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

// Cheats of their own assembly, which a test scans by naming it.
namespace CheatFixtures {

enum class Level { Low = 0, High = 1 };

struct Tools {
    static inline std::vector<std::string> calls;
    static inline std::string flag = "TRUE";

    static void Give(int amount, std::string note) { calls.push_back(fmt::format("Give {} {}", amount, note)); }
    static void Reset() { calls.push_back("Tools.Reset"); }
    static void Pick(Level level) { calls.push_back(fmt::format("Pick {}", static_cast<int>(level))); }
    static std::string Flag() { return flag; }
    static std::string Caption() { return "caption " + std::to_string(calls.size()); }
};

// Shares the function name Reset with Tools and Third, so that equal paths clash when all three
// are put in one category.
struct Other {
    static void Reset() { Tools::calls.push_back("Other.Reset"); }
};

struct Third {
    static void Reset() {}
};

struct Paths {
    static void Plain() {}
    static void Gaps() {}
    static void Slashes() {}
    static void Blank() {}
    static void Populated() {}
    static void BadPopulate() {}
};

}  // namespace CheatFixtures
