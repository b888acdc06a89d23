# shellcheck shell=bash disable=SC2034 # the names are for the scripts that source this
# Sourced by every Windows script, from the top of the work tree: the MinGW-w64
# triple and toolchain file, where the builds go, and the Qt for Windows they
# build against. That Qt is cross-built once into a machine-local cache outside
# the work tree (scripts/windows-qt.sh), in a folder named by its stamp: a hash
# of Debian's qt6-base version, the compiler, the flags below and the toolchain
# file, so that a change to any of them builds Qt again and nothing else does.
# The stamp's text must stay as it is written here: another text is another
# stamp, and the cached Qt would be built again for nothing.
# LESSON_JOBS sets the builds' parallelism (default: every core).

scripts/setup.sh g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools dpkg-dev ninja-build

triple=x86_64-w64-mingw32
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
jobs="${LESSON_JOBS:-$(nproc)}"
out="$PWD/build/windows"
app_build="$out/app"
stage_root="$out/stage"
mingw_dirs=("/usr/lib/gcc/$triple/$("$triple-g++-posix" -dumpversion)" "/usr/$triple/lib")

qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF # the dfsg source has no wintab header
    -DINPUT_opengl=no
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=ON
    -DFEATURE_testlib=ON
)
stamp_text="qt6-base $qt_version
$("$triple-g++-posix" --version | head -n 1)
${qt_flags[*]}
$(sha256sum <"$toolchain")"
stamp="$(sha256sum <<<"$stamp_text" | cut -c 1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/economics-lesson"
qt_prefix="$cache/qt6-mingw-$stamp"
qt_stamp_file="$qt_prefix/economics-lesson-stamp.txt"

# The names of the built program: its version, the packages' base name and the
# staged folder the program runs from. Set once the program is built.
program_names() {
    version="$(cat "$app_build/windows/version.txt")"
    name="economics-lesson-$version"
    stage="$stage_root/$name"
}

# The titles the shortcuts carry, as the desktop entries have them in Ukrainian.
title="$(cat content/program-title.txt)"
journal_title="Журнал уроку"
