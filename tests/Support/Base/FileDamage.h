#pragma once

#include "Base/Errors.h"
#include "Base/Files.h"
#include "Base/Random.h"

#include <string>
#include <string_view>

namespace Testing {

// The ways in which the tests damage a file that the game keeps: a byte inverted at the start, in the middle or at the
// end; cut to one byte, to half, or by its last byte; emptied; as many random bytes; a folder in its place; 64 MiB of
// text.
inline constexpr std::string_view kFileDamages[] = {
    "flip-start", "flip-middle", "flip-end", "cut-to-one", "cut-in-half",
    "cut-last",   "empty",       "random",   "folder",     "huge",
};

// Does that to a file of at least two bytes, or one of the kFileDamages, or "bit-N", which flips the lowest bit of the
// byte at offset N: a damage that may leave a text file readable. Throws ArgumentError for a damage of another name.
inline void DamageFile(const Base::Files::Path& file, std::string_view how) {
    if (how == "folder") {
        Base::Files::Delete(file);
        Base::Files::MakeFolders(file / "inside");
        return;
    }
    std::string bytes = Base::Files::Read(file);
    const auto flip = [&](size_t at) { bytes[at] = static_cast<char>(~bytes[at]); };
    if (how == "flip-start") {
        flip(0);
    } else if (how == "flip-middle") {
        flip(bytes.size() / 2);
    } else if (how == "flip-end") {
        flip(bytes.size() - 1);
    } else if (how == "cut-to-one") {
        bytes.resize(1);
    } else if (how == "cut-in-half") {
        bytes.resize(bytes.size() / 2);
    } else if (how == "cut-last") {
        bytes.pop_back();
    } else if (how == "empty") {
        bytes.clear();
    } else if (how == "random") {
        Base::RandomGenerator random(7);
        for (char& byte : bytes)
            byte = static_cast<char>(random.Range(0, 256));
    } else if (how.starts_with("bit-")) {
        const size_t at = std::stoul(std::string(how.substr(4)));
        if (at >= bytes.size())
            throw Base::ArgumentError("The file has no byte {}.", at);
        bytes[at] = static_cast<char>(bytes[at] ^ 1);
    } else if (how == "huge") {
        bytes.assign(size_t{64} << 20, 'a');
    } else {
        throw Base::ArgumentError("No damage is called {}.", how);
    }
    Base::Files::WriteAtomically(file, bytes);
}

}  // namespace Testing
