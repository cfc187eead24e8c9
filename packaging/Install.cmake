# What `cmake --install` and `cpack -G DEB` put where: the game and the tools in bin/, the tables,
# assets and icon art under share/tidebook/, the desktop entry, icons and AppStream metadata
# where desktops look, the licences under share/doc/tidebook/.
set(app_id io.github.tidebook.Tidebook)
set(icon_art assets/vendor/node_modules/@iconify-json/game-icons)

install(TARGETS tidebook tidebook-tools RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/CsvTable/CSVOutput DESTINATION ${TIDEBOOK_DATA_INSTALL_DIR}/data/CsvTable)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TIDEBOOK_DATA_INSTALL_DIR}/assets PATTERN vendor EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/${icon_art}/icons.json ${CMAKE_SOURCE_DIR}/${icon_art}/info.json
              ${CMAKE_SOURCE_DIR}/${icon_art}/package.json
        DESTINATION ${TIDEBOOK_DATA_INSTALL_DIR}/${icon_art})

install(FILES packaging/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop icons are drawn once, as packaging/tidebook.svg, and rendered at every size by the
# tools' own SVG rasteriser.
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icon_dir}/512x512/apps/tidebook.png
                   COMMAND tidebook-tools icons ${CMAKE_SOURCE_DIR}/packaging/tidebook.svg ${icon_dir}
                   DEPENDS tidebook-tools ${CMAKE_SOURCE_DIR}/packaging/tidebook.svg
                   COMMENT "Rendering the desktop icons")
add_custom_target(tidebook_icons ALL DEPENDS ${icon_dir}/512x512/apps/tidebook.png)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES packaging/tidebook.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME tidebook)
set(CPACK_PACKAGE_VENDOR "The Tidebook developers")
set(CPACK_PACKAGE_CONTACT "The Tidebook developers <tidebook@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sailing game told as a book whose pages turn")
set(CPACK_PACKAGE_DESCRIPTION "A single-player sailing game for touch screens: recruit a crew in port,
ready a ship and sail out chapter by chapter through events, dice, searches and duels.
Comes with tidebook-tools, the designers' table checker and balance simulator.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read by path at run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum")
set(CPACK_STRIP_FILES ON)
include(CPack)
