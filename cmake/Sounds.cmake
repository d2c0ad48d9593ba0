# bake_sounds(MODULE ASSETS) defines the target sounds-MODULE, which bakes every sound/MODULE/**/NAME.sco into
# data/ASSETS/sounds/NAME.ogg in the build folder.

find_program(CSOUND_PROGRAM csound REQUIRED)

function(bake_sounds module assets)
    cmake_path(SET sources NORMALIZE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../sound")
    file(GLOB_RECURSE scores CONFIGURE_DEPENDS "${sources}/${module}/*.sco")

    set(outputs)
    foreach(score IN LISTS scores)
        cmake_path(GET score STEM name)
        set(output "${CMAKE_BINARY_DIR}/data/${assets}/sounds/${name}.ogg")
        set(work "${CMAKE_BINARY_DIR}/bake/sound/${module}/${name}")
        if(output IN_LIST outputs)
            message(FATAL_ERROR "${score}: ${module} has another score named ${name}")
        endif()
        # The baker lists the included scores and the orchestra files that it used in the depfile.
        add_custom_command(
            OUTPUT "${output}"
            COMMAND gravenhold-bake-sound "${CSOUND_PROGRAM}" "${sources}/orchestra" "${score}" "${output}" "${work}"
            DEPENDS gravenhold-bake-sound "${score}"
            DEPFILE "${work}/sources.d"
            COMMENT "Baking sound ${module}/${name}"
            VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()
    add_custom_target(sounds-${module} ALL DEPENDS ${outputs})
endfunction()
