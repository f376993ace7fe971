if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Orbix needs clang 19 or later. Its timed behaviour is written as coroutines, which g++ 12 miscompiles "
        "without a warning (co_await in a condition, in ?: and beside temporaries). Use: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(ORBIX_LINKER "" CACHE STRING "What -fuse-ld= is given (the presets name lld-19)")
# Off for a player, whose newer compiler may warn of more; CI turns it on.
option(ORBIX_WERROR "Turn warnings into errors" OFF)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wimplicit-fallthrough -Wnon-virtual-dtor -Wsuggest-override
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    # libstdc++ 12 trips this one itself, inside std::stable_sort.
    -Wno-deprecated-declarations
    # A routine that renews itself looks like endless recursion, and is not.
    -Wno-infinite-recursion
    # A seed must give the same run on every machine.
    -ffp-contract=off
    # Lets ccache reuse the precompiled header.
    "SHELL:-Xclang -fno-pch-timestamp"
    # The program names its sources (the log's source locations) by their paths in the tree, never by the folder it
    # was built in, so that a build is the same from any folder. Its debug info names the folder each file was
    # compiled in as the tree's root.
    -ffile-prefix-map=${CMAKE_BINARY_DIR}/=
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    -fdebug-compilation-dir=.)
if(ORBIX_WERROR)
    add_compile_options(-Werror)
endif()
if(ORBIX_LINKER)
    add_link_options(-fuse-ld=${ORBIX_LINKER})
endif()

# ccache, where it is installed and can write its cache: a distribution's build machines may give the build a home that
# cannot be written, where each compile through ccache would fail. -DCCACHE=OFF leaves it out.
find_program(CCACHE ccache)
if(CCACHE)
    execute_process(COMMAND ${CCACHE} --get-config cache_dir OUTPUT_VARIABLE ccache_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CCACHE} --get-config read_only OUTPUT_VARIABLE ccache_read_only
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    # ccache makes the folder at its first compile; a file is put there and taken away again.
    execute_process(COMMAND sh -c [[mkdir -p -- "$1" && probe=$(mktemp -p "$1") && rm -f -- "$probe"]] sh
                            "${ccache_dir}" RESULT_VARIABLE ccache_unwritable OUTPUT_QUIET ERROR_QUIET)
    if(ccache_read_only STREQUAL "true" OR (ccache_dir AND NOT ccache_unwritable))
        set(CMAKE_CXX_COMPILER_LAUNCHER
            env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
            ${CCACHE})
    else()
        message(STATUS "Building without ccache, which cannot write its cache in \"${ccache_dir}\"")
    endif()
endif()

if(ORBIX_SANITIZERS)
    add_compile_options(-fsanitize=${ORBIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORBIX_SANITIZERS})
endif()
if(ORBIX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
