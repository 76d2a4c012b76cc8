#!/bin/sh
# installer_test.sh WINE64 SETUP WINDOWS_BUILD CAPTION_EXE SITE CLI WORKDIR: in a Wine prefix made
# afresh (WINEPREFIX), installs SETUP silently in each mode of the table below, checks the files
# against the build's, the Start menu shortcut, the Add/Remove programs entry, starts the
# installed program through the shortcut on a puzzle file and reads its caption (CAPTION_EXE),
# runs the installed kwadrix-cli in Dutch against the Linux CLI, then uninstalls silently and
# checks that drive C: is as it was before the install. Run on a display (run_in_wine.sh).
set -u
wine64=$1 setup=$2 windows_build=$3 caption_exe=$4 site=$5 cli=$6 work=$7

status=0
fail() {
  echo "FAIL ($case_name): $*"
  status=1
}

rm -rf "$WINEPREFIX" "$work"
mkdir -p "$work"
"$wine64" wineboot -i || { echo "wineboot failed"; exit 1; }
drive_c=$WINEPREFIX/drive_c
user_folder=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -n 1)
user=$(basename "$user_folder")
menu=Microsoft/Windows/Start\ Menu/Programs
# Windows' folder for programs of one user, which it makes on first use and an uninstaller leaves.
mkdir -p "$user_folder/AppData/Local/Programs"

# A name with a space and letters beyond ASCII: the command line and the caption carry it whole.
puzzle="$work/BIN_Puzzel één"
"$cli" generate --size 6 --seed 7 -q -o "$puzzle" || exit 1
windows_puzzle=$(printf 'Z:%s' "$puzzle" | tr / '\\')
expected_caption="Kwadrix: Puzzel één"
"$cli" --lang nl generate --help > "$work/help.nl"
"$cli" --lang en generate --help > "$work/help.en"
cmp -s "$work/help.nl" "$work/help.en" && { echo "the Linux CLI has no Dutch to compare with"; exit 1; }

# What the install folder must hold: each file and the one it was made from.
expected_files() {
  echo "bin/kwadrix.exe $windows_build/app/kwadrix.exe"
  echo "bin/kwadrix-cli.exe $windows_build/cli/kwadrix-cli.exe"
  (cd "$windows_build" && find share/locale -type f -name kwadrix.mo) |
    while read -r mo; do echo "$mo $windows_build/$mo"; done
  (cd "$site" && find . -type f) | while read -r page; do
    page=${page#./}
    echo "share/kwadrix/site/$page $site/$page"
  done
}

# Drive C: but Windows' own folder and the temporary files (the uninstaller runs from a copy there).
snapshot() {
  (cd "$drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print) | sort
}

check_installed() {  # FOLDER OWN_FILE: every file there as built, the uninstaller, the user's
  expected_files | sort > "$work/expected"
  (cd "$1" && find . -type f | sed 's|^\./||' | sort) > "$work/installed"
  { cut -d' ' -f1 "$work/expected"; echo uninstall.exe; [ "$2" = - ] || echo "$2"; } |
    sort > "$work/expected_names"
  diff "$work/expected_names" "$work/installed" || fail "the install folder holds other files"
  while read -r name source; do
    cmp -s "$1/$name" "$source" || fail "$name differs from $source"
  done < "$work/expected"
}

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kwadrix'
check_entry() {  # ROOT OTHER_ROOT WINDOWS_FOLDER: the uninstaller's entry in ROOT only
  "$wine64" reg query "$1\\$key" /v InstallLocation > "$work/entry" 2>&1 ||
    fail "no entry in $1"
  tr -d '\r' < "$work/entry" | grep -qxF "    InstallLocation    REG_SZ    $3" || fail "the entry names another folder"
  "$wine64" reg query "$2\\$key" > /dev/null 2>&1 && fail "an entry in $2 too"
}

check_runs() {  # SHORTCUT FOLDER: the shortcut starts the program, which opens the puzzle
  "$wine64" start /unix "$1" "$windows_puzzle"
  caption=$("$wine64" "$caption_exe" KwadrixWindow | tr -d '\r')
  [ "$caption" = "$expected_caption" ] || fail "caption '$caption', not '$expected_caption'"
  # The catalogues are found from the installed program's folder.
  "$wine64" "$2\\bin\\kwadrix-cli.exe" --lang nl generate --help | tr -d '\r' > "$work/installed.nl"
  cmp -s "$work/installed.nl" "$work/help.nl" || fail "the installed kwadrix-cli speaks no Dutch"
}

# mode, the folder given with /D= (- for the mode's default), and a file of the user's own put
# in that folder before the install (- for none), which the uninstaller must leave.
while read -r case_name mode given own_file; do
  if [ "$mode" = /CurrentUser ]; then
    folder=$user_folder/AppData/Local/Programs/Kwadrix
    windows_folder="C:\\users\\$user\\AppData\\Local\\Programs\\Kwadrix"
    shortcut=$user_folder/AppData/Roaming/$menu/Kwadrix.lnk
    root=HKCU other_root=HKLM
  else
    folder=$drive_c/Program\ Files/Kwadrix
    windows_folder='C:\Program Files\Kwadrix'
    shortcut=$drive_c/ProgramData/$menu/Kwadrix.lnk
    root=HKLM other_root=HKCU
  fi
  set -- /S "$mode"
  if [ "$given" != - ]; then
    windows_folder=$given
    folder=$drive_c/$(printf '%s' "${given#C:\\}" | tr '\\' /)
    set -- "$@" "/D=$given"
  fi
  if [ "$own_file" != - ]; then
    mkdir -p "$folder" && echo "mine" > "$folder/$own_file"
  fi
  snapshot > "$work/before"

  "$wine64" "$setup" "$@" || fail "the installer failed"
  check_installed "$folder" "$own_file"
  [ -f "$shortcut" ] || fail "no shortcut $shortcut"
  check_entry "$root" "$other_root" "$windows_folder"
  check_runs "$shortcut" "$windows_folder"

  # The uninstaller returns at once and goes on from a copy: wait for the prefix's every process.
  "$wine64" "$windows_folder\\uninstall.exe" /S || fail "the uninstaller failed"
  "$KWADRIX_WINESERVER" -w
  snapshot > "$work/after"
  diff "$work/before" "$work/after" || fail "drive C: differs from before the install"
  "$wine64" reg query "$root\\$key" > /dev/null 2>&1 && fail "the entry in $root stays"
  echo "done: $case_name"
done <<'CASES'
per-user /CurrentUser - -
all-users /AllUsers - -
all-users-own-folder /AllUsers C:\Spellen\Kwadrix notes.txt
CASES
exit $status
