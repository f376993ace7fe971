/*
 * Supplies the version text and the notice built around it.
 */
#include "Base/Version.h"

#include <fmt/format.h>

namespace Base {

std::string_view Version() {
    // The view owns nothing, so ORBIX_VERSION must expand to text that stays alive, as a string
    // literal does.
    return ORBIX_VERSION;
}

std::string VersionNotice(std::string_view program) {
    // The notice brings its own final line break. As it is an fmt format, a literal brace in it
    // must be doubled.
    return fmt::format("{} (Orbix) {}\n"
                       "Copyright (C) 2026 the Orbix developers\n"
                       "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                       "Its art, sounds and texts are licensed under CC BY-SA 4.0\n"
                       "<https://creativecommons.org/licenses/by-sa/4.0/>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n",
                       program, Version());
}

}  // namespace Base
