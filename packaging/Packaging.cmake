# Installs the program as a desktop application (menu entry, icons, AppStream
# data, manual page) and describes its Debian package for CPack.
include(GNUInstallDirs)

set(LESSON_PACKAGE economics-lesson)
set(LESSON_MAINTAINER "Economics Lesson Developers <maintainers@users.noreply.c-seed-c10d37b2.example>")
set(packaging_src ${CMAKE_CURRENT_LIST_DIR})
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

# A version bumped in one place only would ship a package that contradicts itself.
file(STRINGS ${packaging_src}/changelog changelog_head LIMIT_COUNT 1)
file(READ ${packaging_src}/${LESSON_APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
set(metainfo_version "${CMAKE_MATCH_1}")
string(REGEX MATCH "^${LESSON_PACKAGE} \\(([^)]*)\\)" _ "${changelog_head}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION OR NOT metainfo_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog and the metainfo's newest release must both be version ${PROJECT_VERSION}")
endif()

install(TARGETS ${LESSON_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_src}/${LESSON_APP_ID}.desktop ${packaging_src}/${LESSON_APP_ID}.journal.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_src}/${LESSON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_src}/icons/coin.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${LESSON_APP_ID}.svg)

# The PNG icons are rendered from the SVGs at build time, so the drawings are the only source.
# Sizes below 32 px have pixel-drawn sources of their own (coin-<size>.svg).
find_program(LESSON_RSVG_CONVERT rsvg-convert)
if(LESSON_RSVG_CONVERT)
    set(icon_pngs)
    foreach(size 16 22 24 32 48 64 128 256)
        set(svg ${packaging_src}/icons/coin.svg)
        if(EXISTS ${packaging_src}/icons/coin-${size}.svg)
            set(svg ${packaging_src}/icons/coin-${size}.svg)
        endif()
        set(dir ${packaging_out}/icons/${size}x${size})
        add_custom_command(OUTPUT ${dir}/${LESSON_APP_ID}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${LESSON_RSVG_CONVERT} --width=${size} --height=${size}
                    --output=${dir}/${LESSON_APP_ID}.png ${svg}
            DEPENDS ${svg} VERBATIM)
        list(APPEND icon_pngs ${dir}/${LESSON_APP_ID}.png)
        install(FILES ${dir}/${LESSON_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(icons ALL DEPENDS ${icon_pngs})
else()
    install(CODE "message(FATAL_ERROR \"rsvg-convert (Debian package librsvg2-bin) is needed to render the icons\")")
endif()

# Debian wants the manual page and the changelog compressed, without a time stamp inside.
set(man_page ${packaging_out}/economics.1)
set(changelog ${packaging_out}/changelog)
foreach(plain ${man_page} ${changelog})
    get_filename_component(name ${plain} NAME)
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${packaging_src}/${name} ${plain}
        COMMAND gzip -9nf ${plain}
        DEPENDS ${packaging_src}/${name} VERBATIM)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${man_page}.gz ${changelog}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog}.gz ${packaging_src}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${LESSON_PACKAGE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${LESSON_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LESSON_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ukrainian-language school economics lesson on international trade")
set(CPACK_PACKAGE_DESCRIPTION "\
The program of one lesson of a school economics course, «Міжнародна торгівля»
(international trade, currency relations and a country's trade balance), with
its interface in Ukrainian. One pupil at a classroom computer works through
a learning or a testing mode and four timed exercises: matching terms with
definitions, a crossword, a five-question test and calculation problems with
an on-screen calculator. The results screen gives the grade on the 12-point
school scale.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens are laid out for the metrics of Liberation Serif and Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
