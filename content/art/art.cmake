# Every SVG becomes a PNG of the size that it states: art/Icons/Life.svg is the texture "Icons/Life".
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE name)
    set(texture ${VELK_RESOURCES}/${name})
    cmake_path(GET texture PARENT_PATH folder)
    add_custom_command(
        OUTPUT ${texture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --output ${texture} ${CMAKE_CURRENT_LIST_DIR}/${drawing}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${drawing}
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND baked ${texture})
endforeach()
