# target_resources(TARGET RC script.rc [INCLUDE_DIRS dir...])
#
# Compiles a resource script (dialogs, pictures, string tables, list entries) into the target: cadrc turns it
# into a C++ source that registers the resources under the target's own module when it is loaded. Pictures
# are SVG files beside the script, rasterised at build time. A fault in the script fails the build with its
# file and line.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

function(target_resources target)
    cmake_parse_arguments(R "" "RC" "INCLUDE_DIRS" ${ARGN})
    if(NOT R_RC)
        message(FATAL_ERROR "target_resources(${target}): RC script.rc is required")
    endif()
    get_filename_component(script ${R_RC} ABSOLUTE)
    get_filename_component(stem ${script} NAME_WE)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    set(out ${dir}/${stem}.rc.cpp)
    set(includes)
    foreach(include ${R_INCLUDE_DIRS})
        get_filename_component(include ${include} ABSOLUTE)
        list(APPEND includes -I ${include})
    endforeach()
    add_custom_command(OUTPUT ${out}
        COMMAND cadrc --output ${out} --depfile ${out}.d --work-dir ${dir}/pictures
                --rsvg-convert ${RSVG_CONVERT} --convert ${IMAGEMAGICK_CONVERT} ${includes} ${script}
        DEPENDS cadrc ${script}
        DEPFILE ${out}.d
        COMMENT "Compiling resources ${R_RC} for ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
    # The generated source needs the resource data layout (a header only) and the registry of libcadwin.
    target_include_directories(${target} PRIVATE ${CADUI_INCLUDE_DIR})
    target_link_libraries(${target} PRIVATE cadwin)
endfunction()

# add_lettering_test(NAME name PICTURES picture.svg...): a test that every mark lettered on the 1-bit
# pictures reads on its own once rasterised as above: clear of other ink all round, an 8 not a B.
function(add_lettering_test)
    cmake_parse_arguments(L "" "NAME" "PICTURES" ${ARGN})
    add_test(NAME ${L_NAME} COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check-lettering.py
        --rsvg-convert ${RSVG_CONVERT} --convert ${IMAGEMAGICK_CONVERT} ${L_PICTURES})
endfunction()
