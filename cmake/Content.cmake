# Packs content/ into one resource bundle and assembles it into the target, which is far quicker than compiling it.
function(pondrel_embed_content target)
    set(root "${PROJECT_SOURCE_DIR}/content")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.json" "${root}/*.svg" "${root}/*.wav")
    # These only serve the making and checking of levels.
    list(FILTER files EXCLUDE REGEX "^themes/|^levels/(logic|wording|plan)\\.json$")

    list(TRANSFORM files REPLACE "^(.+)$" "<file alias=\"\\1\">${root}/\\1</file>" OUTPUT_VARIABLE entries)
    list(JOIN entries "\n" entries)
    list(TRANSFORM files PREPEND "${root}/")

    set(bundle "${CMAKE_CURRENT_BINARY_DIR}/content")
    file(CONFIGURE OUTPUT "${bundle}.qrc" CONTENT "<RCC><qresource prefix=\"/content\">\n${entries}\n</qresource></RCC>\n")
    add_custom_command(OUTPUT "${bundle}.rcc"
        COMMAND Qt6::rcc --binary --no-compress -o "${bundle}.rcc" "${bundle}.qrc"
        DEPENDS "${bundle}.qrc" ${files}
        COMMENT "Packing the content")
    file(CONFIGURE OUTPUT "${bundle}.s" CONTENT [[
    .section .rodata
    .global pondrel_content
    .balign 8
pondrel_content:
    .incbin "@bundle@.rcc"
    .section .note.GNU-stack,"",%progbits
]])
    target_sources(${target} PRIVATE "${bundle}.s" "${bundle}.rcc")
    set_source_files_properties("${bundle}.s" PROPERTIES OBJECT_DEPENDS "${bundle}.rcc")
endfunction()
