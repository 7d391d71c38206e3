# add_cad_module(NAME SOURCES ... [LIBRARIES ...] [OUTPUT_DIRECTORY dir])
#
# A plug-in module: a shared object named NAME.arx whose command group is NAME. It carries the SDK's
# application framework and the suite's module entry, exports only the host's three entry points, and
# keeps its registration tables in source order.
function(add_cad_module name)
    cmake_parse_arguments(M "" "OUTPUT_DIRECTORY" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT M_OUTPUT_DIRECTORY)
        set(M_OUTPUT_DIRECTORY ${STAGE_DIR})
    endif()
    add_library(${name} MODULE ${M_SOURCES})
    target_link_libraries(${name} PRIVATE cadsdk_module framework_entry cadhost cadwin cadui cadhostui ${M_LIBRARIES})
    # Section order must be source order: LISP function codes are ordinals in the table.
    # No unique symbols: they would keep an unloaded module mapped.
    target_compile_options(${name} PRIVATE -fno-toplevel-reorder -fno-gnu-unique)
    target_link_options(${name} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map
                        -Wl,--no-undefined)
    set_target_properties(${name} PROPERTIES
        PREFIX "" SUFFIX ".arx"
        LIBRARY_OUTPUT_DIRECTORY ${M_OUTPUT_DIRECTORY}
        BUILD_RPATH "$ORIGIN;${STAGE_DIR}"
        LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/module.map)
endfunction()
