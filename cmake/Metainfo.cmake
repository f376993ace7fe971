# The desktop's metainfo and the manual pages. The releases, and the date of this one, come from CHANGELOG.md; the
# metainfo's screenshots from those that scripts/screens keeps in docs/screenshots/, published under the homepage. A
# build that names no homepage names no address at all, since none would be true.
set(ORBIX_HOMEPAGE "" CACHE STRING "Where the game is published, with docs/screenshots/ as its screenshots/ folder")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md
                                                              ${CMAKE_SOURCE_DIR}/docs/screenshots/captions.txt)

function(orbix_escape_xml result text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# "## 1.8.0 (2026-12-29)" opens a release, and each "- " line below it is one of its changes. The first is this version.
set(ORBIX_RELEASES "")
set(is_open FALSE)
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md changelog ENCODING UTF-8)
foreach(line IN LISTS changelog)
    if(line MATCHES "^## ([0-9.]+) \\(([0-9-]+)\\)$")
        if(NOT is_open AND NOT CMAKE_MATCH_1 VERSION_EQUAL PROJECT_VERSION)
            message(FATAL_ERROR "CHANGELOG.md begins at ${CMAKE_MATCH_1}, and the project is at ${PROJECT_VERSION}.")
        endif()
        if(NOT is_open)
            set(ORBIX_RELEASE_DATE ${CMAKE_MATCH_2})
        endif()
        if(is_open)
            string(APPEND ORBIX_RELEASES "        </ul>\n      </description>\n    </release>\n")
        endif()
        string(APPEND ORBIX_RELEASES "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\">\n"
                                     "      <description>\n        <ul>\n")
        set(is_open TRUE)
    elseif(is_open AND line MATCHES "^- (.+)$")
        orbix_escape_xml(change "${CMAKE_MATCH_1}")
        string(APPEND ORBIX_RELEASES "          <li>${change}</li>\n")
    elseif(line MATCHES "^## ")
        message(FATAL_ERROR "CHANGELOG.md: a release is headed \"## 1.8.0 (2026-12-29)\", not \"${line}\".")
    endif()
endforeach()
if(NOT is_open)
    message(FATAL_ERROR "CHANGELOG.md names no release.")
endif()
string(APPEND ORBIX_RELEASES "        </ul>\n      </description>\n    </release>\n")

# "FILE CAPTION", one screenshot a line, the first the one shown first.
set(ORBIX_URLS "")
set(ORBIX_SCREENSHOTS "")
set(kind " type=\"default\"")
file(STRINGS ${CMAKE_SOURCE_DIR}/docs/screenshots/captions.txt captions ENCODING UTF-8)
if(NOT ORBIX_HOMEPAGE)
    set(captions "")
else()
    orbix_escape_xml(homepage "${ORBIX_HOMEPAGE}")
    set(ORBIX_URLS "  <url type=\"homepage\">${homepage}</url>\n")
    set(ORBIX_SCREENSHOTS "  <screenshots>\n")
endif()
foreach(line IN LISTS captions)
    if(NOT line MATCHES "^([^ ]+\\.jpg) (.+)$")
        message(FATAL_ERROR "docs/screenshots/captions.txt: \"${line}\" is not \"FILE.jpg CAPTION\".")
    endif()
    orbix_escape_xml(caption "${CMAKE_MATCH_2}")
    string(APPEND ORBIX_SCREENSHOTS "    <screenshot${kind}>\n"
                                    "      <caption>${caption}</caption>\n"
                                    "      <image>${homepage}/screenshots/${CMAKE_MATCH_1}</image>\n"
                                    "    </screenshot>\n")
    set(kind "")
endforeach()
if(ORBIX_HOMEPAGE)
    string(APPEND ORBIX_SCREENSHOTS "  </screenshots>\n")
endif()

configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/orbix.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${ORBIX_DESKTOP_ID}.metainfo.xml @ONLY)
# The pages' headers name the version and its date.
foreach(page orbix orbix-server)
    configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.6.in ${CMAKE_BINARY_DIR}/man/${page}.6 @ONLY)
endforeach()
