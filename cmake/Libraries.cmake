find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Everything that only the engine may see.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 fontconfig openal libcurl libcrypto stb)
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::WRAPPED DetourCrowd Detour Recast
                                                 Threads::Threads)

# Debian ships Dear ImGui as a static library that leans on its stb.
add_library(imgui INTERFACE)
target_link_libraries(imgui INTERFACE -limgui -lstb)

pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
