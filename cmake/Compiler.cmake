set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wall$<SEMICOLON>-Wextra$<SEMICOLON>-Werror>)
# GCC 12 reports overlaps and overflows that are not there in optimised std::string code.
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-restrict$<SEMICOLON>-Wno-stringop-overflow>)
add_compile_definitions(QT_NO_KEYWORDS)

if(PONDREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(PONDREL_FUZZ)
    # Everything is instrumented, so that a fuzzer sees inside the readers; only the fuzzers link libFuzzer itself.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings precompiled headers are cached too, and checkouts share their results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header serves the whole program, so everything that uses it is compiled with the same flags.
add_library(pondrel_flags INTERFACE)
target_include_directories(pondrel_flags INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(pondrel_flags INTERFACE Qt6::DBus Qt6::Multimedia Qt6::Quick Qt6::Svg fmt::fmt)

file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(pondrel_precompiled OBJECT "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_link_libraries(pondrel_precompiled PRIVATE pondrel_flags)
target_precompile_headers(pondrel_precompiled PRIVATE
    <algorithm> <any> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>
    <QAbstractListModel> <QColor> <QObject> <QQmlEngine> <QQuickItem> <QString> <QVariant>)

function(pondrel_use_precompiled_headers target)
    target_link_libraries(${target} PRIVATE pondrel_flags)
    target_precompile_headers(${target} REUSE_FROM pondrel_precompiled)
    set_target_properties(${target} pondrel_precompiled PROPERTIES POSITION_INDEPENDENT_CODE OFF)
endfunction()
