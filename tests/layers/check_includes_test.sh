#!/usr/bin/env bash
# The include check fails on a wrong-way include in any layer, each front end's folder among them,
# and on a folder that has no place among the layers, and passes a tree whose includes keep to
# the layers: each case is a small tree of its own outside any git work tree.
#   check_includes_test.sh CHECK_INCLUDES_SH
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE:INCLUDE...: a tree of empty sources, each including what it names.
tree() {
  local root="$work/$1"
  shift
  mkdir -p "$root"
  for entry in "$@"; do
    local file=${entry%%:*} included=${entry#*:}
    mkdir -p "$root/$(dirname "$file")"
    printf '#include "%s"\n' "$included" >> "$root/$file"
  done
  echo "$root"
}

# expect PASS|FAIL NAME FILE:INCLUDE...
expect() {
  local want=$1 name=$2
  shift 2
  local root output status
  root=$(tree "$name" "$@")
  output=$(bash "$check" "$root" 2>&1)
  status=$?
  if [ "$want" = PASS ] && [ $status -ne 0 ]; then
    echo "FAIL $name: the check refused a sound tree: $output"
    failures=$((failures + 1))
  elif [ "$want" = FAIL ] && { [ $status -eq 0 ] || [[ "$output" != *"${1%%:*}"* ]]; }; then
    echo "FAIL $name: the check let a wrong include through ($status): $output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect PASS sound \
  "engine/binp_unit.h:engine/masks.h" "ui/Unit1.h:engine/binp_unit.h" \
  "frontends/web/web_window.cpp:frontends/drawn/drawn_window.h" \
  "frontends/win32/win32_window.cpp:frontends/drawn/pixel_canvas.h" \
  "frontends/qt/main_window.cpp:ui/door.h" "frontends/headless/headless_port.h:ui/port.h" \
  "cli/window_session.h:frontends/headless/headless_port.h" \
  "app/main.cpp:frontends/qt/main_window.h" "tests/any_test.cpp:frontends/web/web_window.h"
# The deliberate wrong-way includes, the first file of each tree the faulty one.
expect FAIL qt_includes_web "frontends/qt/main_window.cpp:frontends/web/web_window.h"
expect FAIL web_includes_qt "frontends/web/web_window.cpp:frontends/qt/qt_canvas.h"
expect FAIL win32_includes_headless "frontends/win32/win32_window.cpp:frontends/headless/headless_port.h"
expect FAIL drawn_includes_web "frontends/drawn/drawn_controls.cpp:frontends/web/web_canvas.h"
expect FAIL headless_includes_drawn "frontends/headless/headless_port.cpp:frontends/drawn/pixel_canvas.h"
expect FAIL ui_includes_a_front_end "ui/door.cpp:frontends/drawn/drawn_window.h"
expect FAIL engine_includes_ui "engine/binp_unit.cpp:ui/Unit1.h"
expect FAIL cli_includes_qt "cli/commands.cpp:frontends/qt/main_window.h"
expect FAIL unknown_folder "scan/reader.cpp:engine/binp_unit.h"
expect FAIL unknown_front_end "frontends/touch/touch_window.cpp:ui/door.h"
expect FAIL include_without_folder "frontends/web/web_main.cpp:web_window.h"
[ "$failures" -eq 0 ]
