# The libraries that the engine wraps. All come from Debian; scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(wrapped REQUIRED IMPORTED_TARGET bullet egl freetype2 glesv2 libdw libenet sdl2 stb yaml-cpp)
find_package(Threads REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(FMT fmt REQUIRED)

add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE ${wrapped_LINK_LIBRARIES} ${TINYGLTF} Threads::Threads)
target_include_directories(wrapped_libraries SYSTEM INTERFACE ${wrapped_INCLUDE_DIRS})
