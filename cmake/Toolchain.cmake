set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(VARDELLO_ENGINE_OPTIMISATION "" CACHE STRING "Optimisation flag for the engine in builds that otherwise have none")

# Designated initialisers leave fields at their defaults on purpose. The other three are false alarms that GCC 12
# raises inside the standard library when it optimises.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds)
# No fused multiply-add, so that one seed gives one game on every processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and these allowances let every checkout share one cache, precompiled headers included. A header
    # that changes while it compiles keeps the result out of the cache: a checkout merged mid-build must not store
    # an object of the old header under the new one.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only list their objects, so a one-file change does not rewrite a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
