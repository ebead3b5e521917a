# Every recipe becomes a clip: sound/Button.sound is "Sounds/Button". bake-sound describes the recipes.
foreach(tool abc2midi fluidsynth sox)
    find_program(VELK_${tool} ${tool} REQUIRED)
endforeach()
find_file(VELK_SOUND_FONT FluidR3Mono_GM.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED)

file(GLOB recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sound)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    # Music has a score beside its recipe and is compressed; effects stay plain samples, which load at once.
    file(GLOB score CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${name}.abc)
    if(score)
        set(clip Sounds/${name}.ogg)
    else()
        set(clip Sounds/${name}.wav)
    endif()
    add_custom_command(
        OUTPUT ${VELK_RESOURCES}/${clip}
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/bake-sound ${recipe} ${VELK_SOUND_FONT} ${VELK_RESOURCES}/${clip}
        DEPENDS ${recipe} ${score} ${CMAKE_CURRENT_LIST_DIR}/bake-sound
        COMMENT "Playing ${clip}"
        VERBATIM)
    list(APPEND baked ${VELK_RESOURCES}/${clip})
endforeach()
