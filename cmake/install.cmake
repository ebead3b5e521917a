install(TARGETS velkorinth DESTINATION bin)
# What only the tools read stays behind.
install(DIRECTORY ${VELK_RESOURCES} DESTINATION share REGEX "/velkorinth/(author|Layouts|pieces)$" EXCLUDE)
install(FILES cmake/velkorinth.desktop DESTINATION share/applications)
install(FILES ${VELK_RESOURCES}/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME velkorinth.png)
