# Shaders go along as they are, and the panorama of clouds that the sky shows is painted by a program of its own.
file(GLOB shaders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.glsl)
foreach(shader IN LISTS shaders)
    add_custom_command(
        OUTPUT ${VELK_RESOURCES}/Shaders/${shader}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${shader} ${VELK_RESOURCES}/Shaders/${shader}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${shader}
        VERBATIM)
    list(APPEND baked ${VELK_RESOURCES}/Shaders/${shader})
endforeach()

add_custom_command(
    OUTPUT ${VELK_RESOURCES}/Sky/Clouds.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELK_RESOURCES}/Sky
    COMMAND paint-clouds ${VELK_RESOURCES}/Sky/Clouds.png
    DEPENDS paint-clouds
    COMMENT "Painting the clouds"
    VERBATIM)
list(APPEND baked ${VELK_RESOURCES}/Sky/Clouds.png)
