# Checks the includes below SOURCES against the layers of ARCHITECTURE.md, and names every one that breaks them.
#     cmake -D SOURCES=src -P tests/programs/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# Each may include itself and those before it.
set(layers platform foundation framework flow enemies skills content app)

# The rules that must know the classes they create or act on. Their headers stay in order.
set(reaching_down
    framework/managers/PrefabManager.cpp
    flow/base/BaseController.cpp
    flow/launcher/Player.cpp
    flow/launcher/SpearTipController.cpp
    flow/spawning/EnemySpawner.cpp)
set(out_of_their_reach content app)

set(platform_libraries "^(SDL|GL|EGL/|KHR/|bt[A-Z]|[Bb]ullet|LinearMath/|nlohmann/)")

function(check_include file layer quote header)
    string(REGEX MATCH "^[^/]*" target "${header}")
    list(FIND layers "${layer}" own_rank)
    list(FIND layers "${target}" target_rank)
    if(header MATCHES "${platform_libraries}" AND NOT layer STREQUAL "platform")
        message(SEND_ERROR "${file} includes ${header}, which only platform/ may")
    elseif(header MATCHES "\\.\\./" OR (quote STREQUAL "\"" AND target_rank EQUAL -1))
        # A path from src/ names its layer, so that the order below can be checked.
        message(SEND_ERROR "${file} includes ${header}: write the path from src/")
    elseif(target_rank GREATER own_rank AND (NOT file IN_LIST reaching_down OR target IN_LIST out_of_their_reach))
        message(SEND_ERROR "${file} includes ${header}, but ${layer}/ comes before ${target}/")
    endif()
endfunction()

cmake_path(ABSOLUTE_PATH SOURCES)
file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
if(NOT files)
    message(FATAL_ERROR "No sources below ${SOURCES}")
endif()

set(directive "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]*" layer "${file}")
    if(NOT layer IN_LIST layers)
        message(SEND_ERROR "${file} is in no layer")
        continue()
    endif()
    file(STRINGS ${SOURCES}/${file} lines REGEX "${directive}")
    foreach(line IN LISTS lines)
        if(line MATCHES "${directive}")
            check_include(${file} ${layer} "${CMAKE_MATCH_1}" ${CMAKE_MATCH_2})
        endif()
    endforeach()
endforeach()
