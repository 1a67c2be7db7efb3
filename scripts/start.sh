#!/usr/bin/env bash
# Sets up, builds what the program needs, lays out the program folder and starts the program.
# The program folder is ${SUIYING_HOME:-~/.local/share/suiying}. The first time, it prepares the
# database files there with the first member ${SUIYING_FIRST_MEMBER:-管理员}; the password comes from
# SUIYING_FIRST_PASSWORD, or a random one is printed once. A user's database file is never replaced.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SUIYING_BUILD_DIR:-$root/build}
home=${SUIYING_HOME:-$HOME/.local/share/suiying}

"$root/scripts/setup.sh"
# Only the program, its artwork and the preparing tool: the tests and the other tools are the test
# command's to build.
cmake --build "$build" --target suiying artwork prepare-database

# A folder made here holds the household's records and is its owner's alone; a folder the user
# already has keeps the mode the user gave it.
if [ ! -d "$home" ]; then
  mkdir -p "$(dirname "$home")"
  mkdir -m 700 "$home"
fi
# The executable and the artwork are ours to replace; the database files are the user's.
find "$build/program" -maxdepth 1 -type f ! -name qsb.dll ! -name systempoint.dll -exec cp -f {} "$home/" \;
"$build/tools/prepare/prepare-database" --folder "$home" --member "${SUIYING_FIRST_MEMBER:-管理员}"

# The program places its windows itself, which a Wayland session refuses; XWayland takes the placements.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "没有图形桌面：在虚拟显示器上启动。"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$home/suiying"
fi
QT_QPA_PLATFORM=xcb exec "$home/suiying"
