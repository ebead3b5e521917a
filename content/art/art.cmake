# Every SVG becomes a PNG of the size that it states: art/Icons/Life.svg is the texture "Icons/Life".
# The renderer only includes files that lie beside a drawing, so each is drawn from a copy next to motifs.xml.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.svg)
set(easel ${CMAKE_CURRENT_BINARY_DIR}/easel)
configure_file(${CMAKE_CURRENT_LIST_DIR}/motifs.xml ${easel}/motifs.xml COPYONLY)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE name)
    set(texture ${VELK_RESOURCES}/${name})
    cmake_path(GET texture PARENT_PATH folder)
    string(REPLACE / . copy ${drawing})
    add_custom_command(
        OUTPUT ${texture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${drawing} ${easel}/${copy}
        COMMAND ${RSVG_CONVERT} --output ${texture} ${easel}/${copy}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${drawing} ${easel}/motifs.xml
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND baked ${texture})
endforeach()

# The typeface is Quicksand (SIL Open Font License 1.1), as the fonts "Fonts/Bold" and "Fonts/Medium".
foreach(weight Bold Medium)
    find_file(QUICKSAND_${weight} Quicksand-${weight}.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
    set(font ${VELK_RESOURCES}/Fonts/${weight}.ttf)
    add_custom_command(
        OUTPUT ${font}
        COMMAND ${CMAKE_COMMAND} -E copy ${QUICKSAND_${weight}} ${font}
        DEPENDS ${QUICKSAND_${weight}}
        VERBATIM)
    list(APPEND baked ${font})
endforeach()
