set(VARDELLO_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every .cpp below the given folders, so that adding a file needs no edit here.
function(vardello_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The sanitizers' bookkeeping makes every object several times larger, so that builds shares one copy of each row among
# the test programs instead of linking all rows into each of them.
option(VARDELLO_SHARED_ROWS "Build each row of src/ as a shared library" OFF)

# A library of one row of src/: static unless the build shares its rows.
function(vardello_row name)
    cmake_parse_arguments(ROW "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ROW_FOLDERS PREPEND "${PROJECT_SOURCE_DIR}/src/")
    vardello_sources(sources ${ROW_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ROW_PUBLIC})
        return()
    endif()
    if(VARDELLO_SHARED_ROWS)
        add_library(${name} SHARED ${sources})
        # No export macro: the rows share one precompiled header, which needs the same definitions everywhere.
        set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ROW_PUBLIC} PRIVATE ${ROW_PRIVATE})
    # The engine is compiled with flags of its own; the rows above it share the foundation's header.
    if(name MATCHES "^(engine|foundation)$")
        target_precompile_headers(${name} PRIVATE ${VARDELLO_PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM foundation)
    endif()
endfunction()
