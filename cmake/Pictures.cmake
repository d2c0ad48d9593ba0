# Defines the target pictures-MODULE, which bakes every scene under art/MODULE and art/common into data/ASSETS/bitmaps.
# The baker reports which shared files each scene used, so a change rebakes only the scenes that it shows in.
function(bake_pictures module assets)
    set(folder ${PROJECT_SOURCE_DIR}/art)
    file(GLOB_RECURSE scenes CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/${module}/*.svg ${folder}/common/*.svg)
    list(FILTER scenes EXCLUDE REGEX "/lib/")
    set(lists)
    foreach(scene IN LISTS scenes)
        set(list ${PROJECT_BINARY_DIR}/baked/${module}/${scene}.list)
        add_custom_command(
            OUTPUT ${list}
            COMMAND gravenhold-bake export ${folder}/${scene} ${PROJECT_BINARY_DIR}/data/${assets}/bitmaps ${list}
            DEPENDS gravenhold-bake ${folder}/${scene}
            DEPFILE ${list}.d
            COMMENT "Baking art/${scene}"
            VERBATIM)
        list(APPEND lists ${list})
    endforeach()
    add_custom_target(pictures-${module} ALL DEPENDS ${lists})
endfunction()
