#!/bin/sh
# installer_test.sh WINE64 SETUP WINDOWS_BUILD CAPTION_EXE SITE CLI WORKDIR: in a Wine prefix made
# afresh (WINEPREFIX), installs SETUP silently in each mode of the table below, checks the files
# against the build's, the Start menu folder and its shortcuts, the Add/Remove programs entry,
# the "Open with" entry, the PATH and the desktop shortcut (as the case's options ask), starts the
# installed program through the shortcut on a puzzle file and reads its caption (CAPTION_EXE),
# runs the installed kwadrix-cli in Dutch against the Linux CLI, then uninstalls silently and
# checks that drive C: and the PATH are as they were before the install and the entries gone.
# Run on a display (run_in_wine.sh).
set -u
wine64=$1 setup=$2 windows_build=$3 caption_exe=$4 site=$5 cli=$6 work=$7

status=0
fail() {
  printf 'FAIL (%s): %s\n' "$case_name" "$*"  # names hold backslashes, which echo would read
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
# Wine links the user's desktop to this machine's home folder: a folder of the prefix's instead,
# so that a desktop shortcut stays inside drive C: and its snapshot.
if [ -L "$user_folder/Desktop" ]; then
  rm "$user_folder/Desktop" && mkdir "$user_folder/Desktop"
fi

# A name with a space and letters beyond ASCII: the command line and the caption carry it whole.
puzzle="$work/BIN_Puzzel één"
"$cli" generate --size 6 --seed 7 -q -o "$puzzle" || exit 1
windows_puzzle=$(printf 'Z:%s' "$puzzle" | tr / '\\')
expected_caption="Kwadrix: Puzzel één"
# A help page that reads the same on both systems (generate's names each one's way to stop it).
"$cli" --lang nl check --help > "$work/help.nl"
"$cli" --lang en check --help > "$work/help.en"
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

check_menu() {  # FOLDER WINDOWS_FOLDER: the Start menu folder, its two shortcuts and their texts
  printf 'Kwadrix help.lnk\nKwadrix.lnk\n' > "$work/expected_menu"
  ls "$1" | diff "$work/expected_menu" - || fail "the Start menu folder holds other shortcuts"
  # A shortcut holds its target's path as it is, its description in UTF-16.
  strings -a "$1/Kwadrix.lnk" | grep -qxF "$2\\bin\\kwadrix.exe" ||
    fail "the Kwadrix shortcut starts another program"
  strings -el "$1/Kwadrix.lnk" | grep -qF "Enter and solve binary puzzles" ||
    fail "the Kwadrix shortcut has no description"
  # The installer speaks English here (Wine's language under C.UTF-8): the English page.
  strings -a "$1/Kwadrix help.lnk" |
    grep -qxF "$2\\share\\kwadrix\\site\\math\\kwadrix.en.html" ||
    fail "the help shortcut opens another page"
  strings -el "$1/Kwadrix help.lnk" | grep -qF "How to play Kwadrix" ||
    fail "the help shortcut has no description"
}

open_with='Software\Classes\Applications\kwadrix.exe'
check_open_with() {  # ROOT OTHER_ROOT WINDOWS_FOLDER: Kwadrix under "Open with", in ROOT only
  "$wine64" reg query "$1\\$open_with\\shell\\open\\command" /ve 2>&1 | tr -d '\r' > "$work/open_with"
  grep -qxF "    (Default)    REG_SZ    \"$3\\bin\\kwadrix.exe\" \"%1\"" "$work/open_with" ||
    fail "no \"Open with\" command for the installed program: $(cat "$work/open_with")"
  "$wine64" reg query "$1\\$open_with" /v FriendlyAppName 2>&1 | tr -d '\r' |
    grep -qxF "    FriendlyAppName    REG_SZ    Kwadrix" || fail "\"Open with\" has no name"
  "$wine64" reg query "$2\\$open_with" > /dev/null 2>&1 && fail "\"Open with\" in $2 too"
}

# NSIS's strings hold 1,024 characters: a PATH of 1,002 (long) is read, but has no room for the
# folder; one of 1,688 (longer) cannot be read whole. Either must stay as it is.
long_path() {  # long or longer
  count=71
  [ "$1" = longer ] && count=120
  printf 'C:\\Tools\\%04d;' $(seq 1 $count)
  printf 'C:\\Tools'
}

path_value() {  # The mode's PATH as reg shows it, or that there is none.
  "$wine64" reg query "$path_key" /v Path 2>&1 | tr -d '\r'
}
entries() {  # FILE: the PATH's value in reg's output
  sed -n 's/^    Path    REG_[A-Z_]*    //p' "$1"
}

check_path() {  # OPTIONS WINDOWS_FOLDER: kwadrix-cli's folder at the PATH's end where asked
  path_value > "$work/path_installed"
  before=$(entries "$work/path_before")
  expected=$before
  case " $1 " in
    *" /PATH "*) [ "$path_before" != - ] || expected="${before:+$before;}$2\\bin" ;;
  esac
  installed=$(entries "$work/path_installed")
  [ "$installed" = "$expected" ] || fail "the PATH is '$installed', not '$expected'"
}

check_runs() {  # SHORTCUT FOLDER: the shortcut starts the program, which opens the puzzle
  "$wine64" start /unix "$1" "$windows_puzzle"
  caption=$("$wine64" "$caption_exe" KwadrixWindow | tr -d '\r')
  [ "$caption" = "$expected_caption" ] || fail "caption '$caption', not '$expected_caption'"
  # The catalogues are found from the installed program's folder.
  "$wine64" "$2\\bin\\kwadrix-cli.exe" --lang nl check --help | tr -d '\r' > "$work/installed.nl"
  cmp -s "$work/installed.nl" "$work/help.nl" || fail "the installed kwadrix-cli speaks no Dutch"
}

# mode, the folder given with /D= (- for the mode's default), a file of the user's own put in
# that folder before the install (- for none), which the uninstaller must leave, the PATH before
# the install (- as it is: none for the user, Windows' own for all users; long: one that the
# installer can read but not add to; longer: one too long for it to read; see long_path) and the
# installer's options.
while read -r case_name mode given own_file path_before options; do
  if [ "$mode" = /CurrentUser ]; then
    folder=$user_folder/AppData/Local/Programs/Kwadrix
    windows_folder="C:\\users\\$user\\AppData\\Local\\Programs\\Kwadrix"
    menu_folder=$user_folder/AppData/Roaming/$menu/Kwadrix
    desktop=$user_folder/Desktop
    root=HKCU other_root=HKLM
    path_key='HKCU\Environment'
  else
    folder=$drive_c/Program\ Files/Kwadrix
    windows_folder='C:\Program Files\Kwadrix'
    menu_folder=$drive_c/ProgramData/$menu/Kwadrix
    desktop=$drive_c/users/Public/Desktop
    root=HKLM other_root=HKCU
    path_key='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
  fi
  if [ "$path_before" != - ]; then
    "$wine64" reg add "$path_key" /v Path /t REG_EXPAND_SZ /f /d "$(long_path "$path_before")" \
      > /dev/null
  fi
  path_value > "$work/path_before"
  # The options unquoted: each is a word of its own.
  set -- /S "$mode" $options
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
  check_menu "$menu_folder" "$windows_folder"
  case " $options " in
    *" /DESKTOP "*) [ -f "$desktop/Kwadrix.lnk" ] || fail "no desktop shortcut" ;;
    *) [ -e "$desktop/Kwadrix.lnk" ] && fail "a desktop shortcut unasked" ;;
  esac
  check_entry "$root" "$other_root" "$windows_folder"
  check_open_with "$root" "$other_root" "$windows_folder"
  check_path "$options" "$windows_folder"
  check_runs "$menu_folder/Kwadrix.lnk" "$windows_folder"

  # The uninstaller returns at once and goes on from a copy: wait for the prefix's every process.
  "$wine64" "$windows_folder\\uninstall.exe" /S || fail "the uninstaller failed"
  "$KWADRIX_WINESERVER" -w
  snapshot > "$work/after"
  diff "$work/before" "$work/after" || fail "drive C: differs from before the install"
  "$wine64" reg query "$root\\$key" > /dev/null 2>&1 && fail "the entry in $root stays"
  "$wine64" reg query "$root\\$open_with" > /dev/null 2>&1 && fail "\"Open with\" stays"
  path_value | cmp -s "$work/path_before" - || fail "the PATH differs from before the install"
  if [ "$path_before" != - ]; then
    "$wine64" reg delete "$path_key" /v Path /f > /dev/null
  fi
  echo "done: $case_name"
done <<'CASES'
per-user /CurrentUser - - - /PATH /DESKTOP
all-users /AllUsers - - -
all-users-own-folder /AllUsers C:\Spellen\Kwadrix notes.txt - /PATH
per-user-long-path /CurrentUser - - long /PATH
per-user-longer-path /CurrentUser - - longer /PATH
CASES
exit $status
