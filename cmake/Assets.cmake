# Everything under data/ in the build folder. The target assets-MODULE bakes one module, assets all of them.
add_subdirectory(tools/bake/pictures)
add_subdirectory(tools/bake/sound)
include(cmake/Pictures.cmake)
include(cmake/Sounds.cmake)

configure_file(art/fonts/text.font data/text.font COPYONLY)
configure_file(extras/index.html data/extras/index.html COPYONLY)

add_custom_target(assets)
function(bake_module module assets)
    bake_pictures(${module} ${assets})
    bake_sounds(${module} ${assets})
    add_custom_target(assets-${module})
    add_dependencies(assets-${module} pictures-${module} sounds-${module})
    add_dependencies(assets assets-${module})
endfunction()

bake_module(hub assets)
bake_module(gravenhold1 assets_gh1)
bake_module(gravenhold2 assets_gh2)
bake_module(gravenhold3 assets_gh3)
