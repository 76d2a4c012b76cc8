#!/usr/bin/env bash
# Every include names its folder from the one include root, and no layer reaches up or sideways:
# the engine, i18n and the build's settings (config) know nothing of ours; the solver and the
# files know the engine; the window's logic (ui) knows those; a front end knows the window's
# logic, and the web and Windows front ends the drawn controls they share; the programs know what
# they drive; the window program's command line (start) knows the solver. A source in a folder
# that is not named here fails too, so that a new folder is given its place before it is used.
#   check_includes.sh SOURCE_ROOT
# The sources are the git work tree's files, or every file below SOURCE_ROOT outside a work tree.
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
  [frontends/headless]="engine i18n solver storage ui config"
  [frontends/drawn]="engine i18n solver storage ui config"
  [frontends/qt]="engine i18n solver storage ui config"
  [frontends/web]="engine i18n solver storage ui frontends/drawn config"
  [frontends/win32]="engine i18n solver storage ui frontends/drawn config"
  [cli]="engine i18n solver storage ui frontends/headless config"
  [app]="engine i18n solver storage ui frontends/qt frontends/win32 start config"
)
# Folders whose sources may include from any layer: they test, measure or draw the others.
free_layers=" tests bench tools "

layer_of() {
  case $1 in
    frontends/*/*) local rest=${1#frontends/}; echo "frontends/${rest%%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
  esac
}

sources() {
  if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files '*.cpp' '*.h'
  else
    find . -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n' | sort
  fi
}

faults=0
while IFS= read -r file; do
  layer=$(layer_of "$file")
  [[ "$free_layers" == *" $layer "* ]] && continue
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$file: the folder $layer has no place among the layers"
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r included; do
    case $included in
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
done < <(sources)
[ "$faults" -eq 0 ]
