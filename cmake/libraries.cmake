find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

# Only the platform's own sources see these.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    bullet freetype2 glesv2 libcurl libpng openal pugixml sdl2 sndfile yaml-cpp zlib)
