# The libraries that each layer brings in. Their packages are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(orbix_libraries layer)
    pkg_check_modules(${layer}Libraries REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Lib::${layer} ALIAS PkgConfig::${layer}Libraries)
    # One precompiled header serves every target, so no library may bring compiler flags of its own.
    set_property(TARGET PkgConfig::${layer}Libraries PROPERTY INTERFACE_COMPILE_OPTIONS "")
    set_property(TARGET PkgConfig::${layer}Libraries APPEND PROPERTY INTERFACE_LINK_LIBRARIES Threads::Threads)
endfunction()

orbix_libraries(Base fmt glm gmp icu-i18n icu-uc libcrypto nlohmann_json pugixml zlib)
orbix_libraries(Server cpp-httplib sqlite3)
orbix_libraries(Engine egl fontconfig freetype2 glesv2 harfbuzz imgui openal sdl2 SDL2_image)
orbix_libraries(Services dbus-1 libcurl)

# Debian's cpp-httplib is a compiled library: its header must see the switches that it was built with.
add_compile_definitions(CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT CPPHTTPLIB_BROTLI_SUPPORT)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# Bullet serves the physics world alone: only its sources see Bullet's headers, so that no other file's build changes.
pkg_check_modules(Physics REQUIRED bullet)
function(orbix_physics layer)
    file(GLOB sources ${CMAKE_SOURCE_DIR}/src/Engine/Physics/*.cpp)
    list(TRANSFORM Physics_INCLUDE_DIRS PREPEND "-isystem" OUTPUT_VARIABLE options)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${layer}Objects PROPERTIES COMPILE_OPTIONS "${options}")
    target_link_libraries(${layer} INTERFACE ${Physics_LINK_LIBRARIES})
endfunction()

# The developer tools read the call stack with the unwinder that comes with the compiler's GCC runtime files
# (libgcc-12-dev). Its folder also holds GCC's own compiler headers, so only the one source that reads the stack sees
# it, and after every other folder, where clang's headers come first.
function(orbix_backtrace layer source)
    foreach(file libbacktrace.a include/backtrace.h)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file} OUTPUT_VARIABLE found
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT EXISTS "${found}")
            message(FATAL_ERROR "${file} of the GCC runtime files (libgcc-12-dev) is missing")
        endif()
        list(APPEND paths ${found})
    endforeach()
    list(GET paths 0 library)
    list(GET paths 1 header)
    get_filename_component(folder ${header} DIRECTORY)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} TARGET_DIRECTORY ${layer}Objects
                                PROPERTIES COMPILE_OPTIONS "-idirafter;${folder}")
    target_link_libraries(${layer} INTERFACE ${library})
endfunction()
