add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 reports overlaps and unset values inside its own library that are not there.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")
# Clang reports what GCC 12's own library does inside std::stable_sort.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness and Clang's flag let it work with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(POSY_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # Clang also keeps the templates that these instantiate, which is most of the work of a small file.
    foreach(header core/context core/fields core/log core/signal core/strings scene/component scene/layout scene/stage)
        list(APPEND POSY_COMMON_HEADERS ${PROJECT_SOURCE_DIR}/src/runtime/${header}.h)
    endforeach()
endif()

# Lists the .cpp files at and below a folder. A new file needs no entry anywhere.
function(posy_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
