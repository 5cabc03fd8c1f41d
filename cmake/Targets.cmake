# Compiler settings for every target, and the helpers that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out the fields that keep their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(MOLD mold)
if(MOLD)
    # Every segment on pages of its own: otherwise mold 1.10 may start the range that turns read-only after
    # relocation on a page that no segment maps, and the program cannot load ("cannot apply additional memory
    # protection after relocation").
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(add_sources_below target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

function(add_program name)
    add_executable(${name})
    add_sources_below(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE game)
endfunction()
