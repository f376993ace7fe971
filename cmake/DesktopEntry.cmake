# Run at installation: writes the desktop entry, which names the program by the prefix it went to.
cmake_path(ABSOLUTE_PATH ORBIX_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bin)
set(ORBIX_PROGRAM "${bin}/orbix")
# Exec is a command line: the program stands in double quotes, within which a backslash, a double quote, a backquote
# and a dollar sign take a backslash, and a percent sign is doubled. TryExec is a plain path. In both, as in every value
# of the entry, a backslash is then doubled once more.
string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" ORBIX_EXEC "${ORBIX_PROGRAM}")
string(REPLACE "%" "%%" ORBIX_EXEC "\"${ORBIX_EXEC}\"")
string(REPLACE "\\" "\\\\" ORBIX_EXEC "${ORBIX_EXEC}")
string(REPLACE "\\" "\\\\" ORBIX_PROGRAM "${ORBIX_PROGRAM}")
cmake_path(ABSOLUTE_PATH ORBIX_ENTRY_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE entry_dir)
set(entry "$ENV{DESTDIR}${entry_dir}/${ORBIX_DESKTOP_ID}.desktop")
configure_file("${ORBIX_ENTRY_SOURCE}" "${entry}" @ONLY)
message(STATUS "Installing: ${entry}")
