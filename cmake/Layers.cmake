set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")
# A layer's sources need only the headers of those below, so the layers compile side by side.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# Every layer with its QML: what a program that runs the game links.
add_library(pondrel_game INTERFACE)

# pondrel_layer(<name> [QML <module>] LINKS <library>...)
# Makes the library pondrel_<name> from everything under the current folder. Its QML files, whatever their subfolder,
# and its QML_ELEMENT classes form the module Pondrel.<module>.
function(pondrel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" QML LINKS)
    set(target pondrel_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    target_link_libraries(pondrel_game INTERFACE ${target})
    pondrel_use_precompiled_headers(${target})
    if(arg_QML)
        _pondrel_qml_module(${target} ${arg_QML} "${sources}")
    endif()
endfunction()

function(_pondrel_qml_module target module sources)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME alias)
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Without the list as a dependency, moc overlooks a header that has just been added.
    file(CONFIGURE OUTPUT sources.txt CONTENT "${sources}")
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON AUTOGEN_TARGET_DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/sources.txt")
    # The layers below, so that the linter knows the types that this module's views take from them.
    get_property(below GLOBAL PROPERTY pondrel_qml_modules)
    set_property(GLOBAL APPEND PROPERTY pondrel_qml_modules Pondrel.${module})
    qt_add_qml_module(${target} URI Pondrel.${module} VERSION 1.0 RESOURCE_PREFIX /qml NO_CACHEGEN
        DEPENDENCIES QtQuick ${below} QML_FILES ${views})
    target_link_libraries(pondrel_game INTERFACE ${target}plugin)

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTY INCLUDE_DIRECTORIES ${folders})
endfunction()

function(pondrel_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS "${folder}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH directory)
        add_subdirectory("${directory}")
    endforeach()
endfunction()
