# The program finds its data at ../share/gravenhold from where it stands, so an installed tree can be moved.
install(TARGETS gravenhold DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/gravenhold)
install(FILES packaging/gravenhold.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/assets/bitmaps/icon.png
        DESTINATION share/icons/hicolor/32x32/apps RENAME gravenhold.png)
