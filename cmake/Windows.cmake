# The program on Windows: a GUI-subsystem executable (no console window behind
# the lesson) carrying the coin icon and a version resource, and the set-up
# scripts for NSIS and wixl with this version filled in. scripts/windows-package.sh
# stages the folder the program runs from and packs it.
set(windows_src ${PROJECT_SOURCE_DIR}/packaging/windows)
set(windows_out ${CMAKE_BINARY_DIR}/windows)

set_target_properties(economics PROPERTIES WIN32_EXECUTABLE ON)

# The icon is rendered from the drawings at build time, as the Debian package's
# PNGs are, so the SVGs stay the only source. Sizes below 32 px have
# pixel-drawn sources of their own (coin-<size>.svg).
find_program(LESSON_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LESSON_ICOTOOL icotool REQUIRED)
set(icon_sizes 16 24 32 48 64 256)
set(icon_args)
set(icon_pngs)
foreach(size ${icon_sizes})
    set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/coin.svg)
    if(EXISTS ${PROJECT_SOURCE_DIR}/packaging/icons/coin-${size}.svg)
        set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/coin-${size}.svg)
    endif()
    set(png ${windows_out}/icon-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_out}
        COMMAND ${LESSON_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
        DEPENDS ${svg} VERBATIM)
    list(APPEND icon_pngs ${png})
    # The largest image is kept as PNG inside the .ico, as Windows Vista and later read it.
    if(size EQUAL 256)
        list(APPEND icon_args --raw=${png})
    else()
        list(APPEND icon_args ${png})
    endif()
endforeach()
add_custom_command(OUTPUT ${windows_out}/economics.ico
    COMMAND ${LESSON_ICOTOOL} --create --output=${windows_out}/economics.ico ${icon_args}
    DEPENDS ${icon_pngs} VERBATIM)

# Version, names and publisher, in one place for the resource and both set-up programs.
string(REGEX REPLACE " *<.*" "" LESSON_PUBLISHER "${LESSON_MAINTAINER}")
file(READ ${PROJECT_SOURCE_DIR}/content/program-title.txt LESSON_TITLE)
string(STRIP "${LESSON_TITLE}" LESSON_TITLE)
string(REPLACE "." "," LESSON_VERSION_COMMAS "${PROJECT_VERSION}.0.0")
# The MSI's upgrade code never changes; its product code follows the version, so
# that the same version rebuilt is the same product. The set-up program looks
# for the MSI by the upgrade code.
set(LESSON_UPGRADE_CODE DA7DB325-52C2-49F1-AAA5-B23A9495F3B6)
string(UUID LESSON_PRODUCT_CODE NAMESPACE ${LESSON_UPGRADE_CODE} NAME "${PROJECT_VERSION}" TYPE SHA1 UPPER)
configure_file(${windows_src}/economics.rc.in ${windows_out}/economics.rc @ONLY)
configure_file(${windows_src}/setup.nsi.in ${windows_out}/setup.nsi @ONLY)
configure_file(${windows_src}/economics.wxs.in ${windows_out}/economics.wxs @ONLY)
target_sources(economics PRIVATE ${windows_out}/economics.rc)
set_source_files_properties(${windows_out}/economics.rc PROPERTIES OBJECT_DEPENDS ${windows_out}/economics.ico)
add_custom_target(windows_icon ALL DEPENDS ${windows_out}/economics.ico)
file(WRITE ${windows_out}/version.txt "${PROJECT_VERSION}\n")
