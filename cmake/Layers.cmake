# Sources are found by folder, so adding a file never touches a build script.
function(orbix_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A target whose only product is a precompiled header, for others to reuse.
function(orbix_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(ORBIX_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
orbix_precompiled_header(CommonHeaders ${ORBIX_COMMON_HEADERS})

add_custom_target(check-layers ALL COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_SOURCE_DIR}/src)

# Classes register themselves, so a program takes every object file of what it uses, referred to or not.
function(orbix_objects name headers sources)
    add_library(${name}Objects OBJECT ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${headers}.cpp)
    target_include_directories(${name}Objects PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name}Objects PRIVATE ${ARGN})
    target_precompile_headers(${name}Objects REUSE_FROM ${headers})

    # The objects are handed on as files, which tell make nothing of the target that compiles them: a program in
    # another folder would otherwise be linked before they exist.
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}Objects)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}Objects> ${ARGN})
endfunction()

function(orbix_layer name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM arg_FOLDERS PREPEND ${CMAKE_SOURCE_DIR}/src/)
    orbix_sources(sources ${arg_FOLDERS})
    orbix_objects(${name} CommonHeaders "${sources}" ${arg_USES})
endfunction()

# A program made of the sources in FOLDERS and of SOURCES, over a layer and all that the layer uses.
function(orbix_program name)
    cmake_parse_arguments(arg "" "LAYER;HEADERS" "FOLDERS;SOURCES;USES" ${ARGN})
    if(arg_FOLDERS)
        orbix_sources(sources ${arg_FOLDERS})
    endif()
    if(NOT sources AND NOT arg_SOURCES)
        return()
    endif()
    if(NOT arg_HEADERS)
        set(arg_HEADERS CommonHeaders)
    endif()
    add_executable(${name} ${sources} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYER} ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
    add_dependencies(${name} check-layers)
endfunction()
