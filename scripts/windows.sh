#!/usr/bin/env bash
# Builds the program for 64-bit Windows on this Debian machine and packs it:
#   build/windows/economics-lesson-<version>-setup.exe   (NSIS, per-machine)
#   build/windows/economics-lesson-<version>-x64.msi     (for Group Policy)
#   build/windows/economics-lesson-<version>-win64.zip   (runs without installing)
# Each step is a script of its own, sharing scripts/windows-toolchain.sh:
#   scripts/windows-qt.sh           the cached Qt for Windows, cross-built once
#   scripts/windows-package.sh      the program, its tests and the three files
#   scripts/windows-wine-check.sh   all of it under Wine
#
# Usage: scripts/windows.sh            build the three files
#        scripts/windows.sh --check    and test them under Wine: the whole test
#                                      suite, the staged folder's imports, the
#                                      silent set-up, the start screen, the MSI,
#                                      each refusing beside the other, the
#                                      command line and one lesson per session
#        scripts/windows.sh --qt       only make sure the cached Qt is there
# LESSON_JOBS sets the builds' parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
case "$mode" in
    "" | --check | --qt) ;;
    *) echo "usage: $0 [--check|--qt]" >&2; exit 2 ;;
esac

scripts/windows-qt.sh
[ "$mode" = --qt ] && exit 0
scripts/windows-package.sh
[ "$mode" = --check ] || exit 0
scripts/windows-wine-check.sh
