# Everything comes from the Debian packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)

set(PLATFORM_LIBRARIES PkgConfig::Sdl PkgConfig::Gles PkgConfig::Bullet Threads::Threads)
set(FOUNDATION_LIBRARIES PkgConfig::Nettle PkgConfig::Icu)

set(FONT_SEARCH PATH_SUFFIXES share/fonts/opentype/league-spartan REQUIRED)
find_file(FONT_FILE LeagueSpartan-ExtraBold.otf ${FONT_SEARCH})
find_file(BOLD_FONT_FILE LeagueSpartan-Black.otf ${FONT_SEARCH})
set_source_files_properties(src/platform/ui/text/Font.cpp PROPERTIES
    COMPILE_DEFINITIONS "FONT_FILE=\"${FONT_FILE}\";BOLD_FONT_FILE=\"${BOLD_FONT_FILE}\""
    SKIP_PRECOMPILE_HEADERS ON)
