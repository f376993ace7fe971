# The libraries that each layer brings in. Their packages are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# A layer's libraries reach every program above it, and a program needs only those whose symbols it calls.
add_link_options(LINKER:--as-needed)

function(orbix_libraries layer)
    pkg_check_modules(${layer}Libraries REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(Lib::${layer} ALIAS PkgConfig::${layer}Libraries)
    # One precompiled header serves every target, so no library may bring compiler flags of its own.
    set_property(TARGET PkgConfig::${layer}Libraries PROPERTY INTERFACE_COMPILE_OPTIONS "")
    set_property(TARGET PkgConfig::${layer}Libraries APPEND PROPERTY INTERFACE_LINK_LIBRARIES Threads::Threads)
endfunction()

orbix_libraries(Base fmt glm gmp icu-i18n icu-uc libcrypto nlohmann_json pugixml zlib)
orbix_libraries(Server cpp-httplib sqlite3)
# libX11 1.8 is the first that lets a program go on past a broken connection to the display.
orbix_libraries(Engine egl fontconfig freetype2 glesv2 harfbuzz imgui openal sdl2 SDL2_image x11>=1.8)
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

# The developer tools read the call stack with the C library's backtrace() and name its frames from the programs' symbol
# and line tables with elfutils' libdw. Only the one source that reads the stack sees it.
pkg_check_modules(Backtrace REQUIRED IMPORTED_TARGET libdw)
function(orbix_backtrace layer source)
    target_link_libraries(${layer} INTERFACE PkgConfig::Backtrace)
endfunction()
