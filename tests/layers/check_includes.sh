#!/usr/bin/env bash
# Every include names its folder from the one include root, and no layer reaches up: the engine,
# i18n and the build's settings (config, generated) know nothing of ours, the solver and the files
# know the engine, the window's logic knows those, a front end knows the window's logic, the
# programs know what they drive; the window program's command line (start) knows the solver.
#   check_includes.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

# The folders a layer may include from, besides its own.
declare -A allowed=(
  [engine]=""
  [i18n]=""
  [config]=""
  [solver]="engine i18n"
  [storage]="engine i18n"
  [start]="engine i18n solver config"
  [ui]="engine i18n solver storage config"
  [ui/qt]="engine i18n solver storage ui config"
  [ui/win32]="engine i18n solver storage ui config"
  [cli]="engine i18n solver storage ui config"
  [app]="engine i18n solver storage ui ui/qt ui/win32 start config"
)

layer_of() {
  case $1 in
    ui/*/*) echo "${1%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
  esac
}

faults=0
while IFS= read -r file; do
  layer=$(layer_of "$file")
  [ -n "${allowed[$layer]+set}" ] || continue  # tests, benchmarks and tools may use any layer
  while IFS= read -r included; do
    case $included in
      *.moc) continue ;;  # Qt's generated code, beside the test that includes it
      */*) ;;
      *)
        echo "$file: \"$included\" does not name its folder"
        faults=$((faults + 1))
        continue
        ;;
    esac
    target=$(layer_of "$included")
    [ "$target" = "$layer" ] && continue
    if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
      echo "$file: the $layer layer includes \"$included\" from $target"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files '*.cpp' '*.h')
[ "$faults" -eq 0 ]
