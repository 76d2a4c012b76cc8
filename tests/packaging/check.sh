#!/usr/bin/env bash
# The packaging checks that CTest runs: check.sh CHECK ARGUMENTS. Each check prints what is wrong
# and exits 1; a folder it makes in the temp folder goes again when it ends, pass or fail.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/common.sh installs it)"
  done
}

scratch=""
make_scratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# A tool whose findings go to its output: passes only when it has nothing to say at all.
silent() {
  local said
  said=$("$@" 2>&1) || fail "$* failed: $said"
  [ -z "$said" ] || fail "$* said: $said"
}

# hardening BINARY...: built as Debian hardens its packages.
check_hardening() {
  need readelf
  for binary in "$@"; do
    # Read whole, not piped into grep -q, whose early exit would fail the pipe.
    local header dynamic segments symbols
    header=$(readelf -hW "$binary")
    dynamic=$(readelf -dW "$binary")
    segments=$(readelf -lW "$binary")
    symbols=$(readelf --dyn-syms -W "$binary")
    grep -Eq 'Type: +DYN' <<<"$header" || fail "$binary is not position-independent"
    grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" ||
      fail "$binary is not bound at start-up (-z now)"
    grep -q GNU_RELRO <<<"$segments" || fail "$binary has no read-only relocations"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$binary calls no stack protector"
  done
}

# lean_start PROGRAM: no library that only one command uses is loaded when the program starts.
check_lean_start() {
  need readelf
  local dynamic
  dynamic=$(readelf -dW "$1")
  for library in libcairo libfontconfig; do
    ! grep -q "(NEEDED).*\[$library" <<<"$dynamic" ||
      fail "$1 loads $library at start; it is for print alone"
  done
}

# fortify PROBE: a copy whose size may not fit went to its checked twin, which stops the probe
# before it writes past its buffer.
check_fortify() {
  need readelf
  local symbols said
  symbols=$(readelf --dyn-syms -W "$1")
  grep -Eq '__[a-z0-9]+_chk@' <<<"$symbols" ||
    fail "$1 has no checked (_chk) call: the build does not define _FORTIFY_SOURCE"
  "$1" >/dev/null || fail "$1 fails on a copy that fits"
  ulimit -c 0  # the stop is expected: no core file
  if said=$("$1" 0123456789abcdefghijklmnopqrstu 2>&1 >/dev/null); then
    fail "$1 wrote past its buffer unchecked"
  fi
  [[ $said == *"buffer overflow detected"* ]] || fail "$1 stopped otherwise: $said"
}

# site_root SCRIPT: cpack's check refuses a package whose program looks for its pages elsewhere.
check_site_root() {
  local root expected outcome
  while read -r root expected; do
    if cmake -D CPACK_PACKAGING_INSTALL_PREFIX=/usr -D "CPACK_KWADRIX_SITE_ROOT=$root" \
      -P "$1" >/dev/null 2>&1; then outcome=accepted; else outcome=refused; fi
    [ "$outcome" = "$expected" ] || fail "site root $root: $outcome, expected $expected"
  done <<'CASES'
file:///usr/share/kwadrix/site accepted
https://example.org accepted
file:///usr/local/share/kwadrix/site refused
file:///usr/share/kwadrix refused
CASES
}

check_desktop_entry() {
  need desktop-file-validate
  silent desktop-file-validate "$1"
  grep -qx 'Exec=kwadrix %f' "$1" || fail "$1 does not hand kwadrix the file it opens"
}

check_metainfo() {
  need appstreamcli
  appstreamcli validate --no-net "$1" || fail "appstreamcli finds fault with $1"
}

# mime XML TYPE: the type's name glob and its magic reach the cache a file manager reads.
check_mime() {
  need xmllint update-mime-database
  silent xmllint --noout "$1"
  make_scratch
  local mime="$scratch/mime"
  mkdir -p "$mime/packages"
  cp "$1" "$mime/packages/kwadrix.xml"
  XDG_DATA_DIRS="$scratch" silent update-mime-database "$mime"
  [ -s "$mime/mime.cache" ] || fail "no mime.cache made"
  grep -Eq "^[0-9]+:$2:BIN_\*:cs$" "$mime/globs2" || fail "no case-sensitive glob BIN_* for $2"
  # magic: a "[priority:type]" header, then ">offset=" with a big-endian length and the bytes.
  local magic
  magic=$(tr '\0\n' '~|' <"$mime/magic")
  [[ $magic == *"[80:$2]|>0=~"$'\x04'"BIN_|"* ]] ||
    fail "no magic BIN_ at offset 0 with priority 80 for $2"
}

# man PAGE: groff has nothing to warn about.
check_man() {
  need groff
  silent groff -ww -z -man -Tutf8 "$1"
}

# cli_commands KWADRIX_CLI PAGE: the page has an entry for every command and for no other.
check_cli_commands() {
  local listed documented
  # In English whatever the locale of the run: the list is found by its English heading.
  listed=$("$1" --lang en --help | sed -n '/^commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | sort)
  [ -n "$listed" ] || fail "no commands found in $1 --help"
  # An entry is .TP and then .B or .BI with the command's name.
  documented=$(sed -n '/^\.SH COMMANDS/,/^\.SH /{/^\.TP/{n;s/^\.BI\{0,1\} \([a-z][a-z-]*\).*/\1/p}}' "$2" | sort)
  [ "$listed" = "$documented" ] ||
    fail "$(basename "$2") documents [$(tr '\n' ' ' <<<"$documented")]," \
      "kwadrix-cli has [$(tr '\n' ' ' <<<"$listed")]"
}

# window_options KWADRIX PAGE: the page names every option of `kwadrix --help`, which needs no
# display.
check_window_options() {
  local help page
  help=$("$1" --help)
  page=$(sed 's/\\-/-/g' "$2")  # roff writes a hyphen as \-
  local options
  options=$(grep -oE '(^|[ (])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ (]//' | sort -u)
  [ -n "$options" ] || fail "no options found in $1 --help"
  for option in $options; do
    grep -qwe "$option" <<<"$page" || fail "$(basename "$2") does not name $option"
  done
}

# versions VERSION CHANGELOG METAINFO FILE...: every place that names the version names this one:
# the manual pages' headers and the catalogues' Project-Id-Version.
check_versions() {
  local version=$1 changelog=$2 metainfo=$3 found
  shift 3
  need dpkg-parsechangelog
  found=$(dpkg-parsechangelog -l "$changelog" -S Version)
  [ "$found" = "$version" ] || fail "$changelog is at $found, the project at $version"
  found=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
  [ "$found" = "$version" ] || fail "$metainfo's latest release is $found, the project is $version"
  for file in "$@"; do
    case $file in
      *.po)
        grep -qF "\"Project-Id-Version: Kwadrix $version\\n\"" "$file" ||
          fail "$file does not name Kwadrix $version"
        ;;
      *)
        grep -q "^\.TH .*\"Kwadrix $version\"" "$file" || fail "$file does not name Kwadrix $version"
        ;;
    esac
  done
}

# The files a desktop needs, under ROOT (an install tree), the programs in BINDIR below it; ICON
# and the sizes as installed.
expect_desktop_files() {
  local root=$1 bindir=$2 app_id=$3 site=$4
  shift 4
  local expected=(
    "$bindir/kwadrix" "$bindir/kwadrix-cli"
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
    share/mime/packages/kwadrix.xml
    share/man/man6/kwadrix.6.gz share/man/man6/kwadrix-cli.6.gz
    share/doc/kwadrix/copyright share/doc/kwadrix/changelog.gz
  )
  for size in "$@"; do expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"); done
  for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "$file is not installed"
  done
  for page in index.html index.en.html index.css kwadrix.html kwadrix.en.html help.css; do
    [ -f "$site/math/$page" ] || fail "the program opens $site/math/$page: not installed"
  done
  grep -qx "Icon=$app_id" "$root/share/applications/$app_id.desktop" ||
    fail "the desktop entry names another icon than the installed $app_id"
  for text in share/man/man6/kwadrix.6.gz share/man/man6/kwadrix-cli.6.gz \
    share/doc/kwadrix/changelog.gz; do
    gzip -t "$root/$text" || fail "$text is not gzip"
    # gzip -n: no name flag (byte 3, bit 3) and no time (bytes 4 to 7).
    [ "$(od -An -tx1 -j3 -N5 "$root/$text" | tr -d ' ')" = 0000000000 ] ||
      fail "$text keeps a file name or time (compress with gzip -9n)"
  done
  grep -q '^License: MIT$' "$root/share/doc/kwadrix/copyright" || fail "copyright names no MIT"
  need appstreamcli
  appstreamcli validate-tree --no-net "$root" >/dev/null ||
    fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$root" 2>&1)"
}

# install BUILD PREFIX SITE_ROOT APP_ID BINDIR SIZE...: cmake --install into a DESTDIR has it all.
check_install() {
  local build=$1 prefix=$2 site_root=$3 app_id=$4 bindir=$5
  shift 5
  make_scratch
  DESTDIR="$scratch" cmake --install "$build" >/dev/null
  local site="$scratch$prefix/share/kwadrix/site"
  case $site_root in
    file://*) site="$scratch${site_root#file://}" ;;
  esac
  expect_desktop_files "$scratch$prefix" "$bindir" "$app_id" "$site" "$@"
}

# deb BUILD VERSION APP_ID BINDIR SIZE...: the package cpack makes, its fields, files and
# permissions, its programs in /usr/BINDIR finding their catalogues from there, and lintian with
# nothing to say but information.
check_deb() {
  local build=$1 version=$2 app_id=$3 bindir=$4
  shift 4
  need cpack dpkg-deb dpkg-shlibdeps readelf lintian
  make_scratch
  # Only looked into here, so a build for another prefix may make it too.
  cpack --config "$build/CPackConfig.cmake" -B "$scratch" -D CPACK_KWADRIX_INSPECT_ONLY=ON \
    >"$scratch/cpack.log" 2>&1 || fail "cpack: $(cat "$scratch/cpack.log")"
  local deb
  deb=$(ls "$scratch"/*.deb)
  [ "$(basename "$deb")" = "kwadrix_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package named $(basename "$deb")"
  local field expected
  while read -r field expected; do
    [ "$(dpkg-deb -f "$deb" "$field")" = "$expected" ] ||
      fail "$field is $(dpkg-deb -f "$deb" "$field"), expected $expected"
  done <<FIELDS
Package kwadrix
Version $version
Section games
Priority optional
FIELDS
  local depends dependencies=(libc6 libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6
    fonts-liberation2 qt6-qpa-plugins)
  # What print loads, where the build has print (KWADRIX_PRINT_BUILT).
  [ "${KWADRIX_PRINT_BUILT:?whether print is built}" = OFF ] ||
    dependencies+=(libcairo2 libfontconfig1)
  depends=$(dpkg-deb -f "$deb" Depends)
  for dependency in "${dependencies[@]}"; do
    [[ ", $depends," == *", $dependency "* || ", $depends," == *", $dependency,"* ]] ||
      fail "Depends lacks $dependency: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends is $(dpkg-deb -f "$deb" Recommends), expected qt6-translations-l10n"
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no long description"
  # Owners and modes: root's, directories and programs 755, everything else 644.
  local mode owner path
  while read -r mode owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path belongs to $owner"
    [[ $path == ./usr/* ]] || fail "$path is outside /usr"
    case $path in
      */) [ "$mode" = drwxr-xr-x ] || fail "$path is $mode" ;;
      "./usr/$bindir/"*) [ "$mode" = -rwxr-xr-x ] || fail "$path is $mode" ;;
      *) [ "$mode" = -rw-r--r-- ] || fail "$path is $mode" ;;
    esac
  done < <(dpkg-deb -c "$deb")
  mkdir "$scratch/root"
  dpkg-deb -x "$deb" "$scratch/root"
  # Every language's catalogue (KWADRIX_LANGUAGES, from po/LINGUAS), where gettext looks for it.
  local languages catalogue
  read -ra languages <<<"${KWADRIX_LANGUAGES:?the languages to find}"
  for catalogue in "${languages[@]}"; do
    [ -f "$scratch/root/usr/share/locale/$catalogue/LC_MESSAGES/kwadrix.mo" ] ||
      fail "no catalogue for $catalogue"
  done
  local sections
  for program in kwadrix kwadrix-cli; do
    sections=$(readelf -SW "$scratch/root/usr/$bindir/$program")
    ! grep -q '\.symtab' <<<"$sections" || fail "$program is not stripped"
  done
  # The catalogues are found at ../share/locale from the program's folder (the package is not
  # installed here, so the compiled-in /usr/share/locale does not hold them).
  local help
  help=$("$scratch/root/usr/$bindir/kwadrix-cli" --lang nl --help)
  [[ $help == gebruik:* ]] || fail "kwadrix-cli in /usr/$bindir does not find its catalogue: $help"
  expect_desktop_files "$scratch/root/usr" "$bindir" "$app_id" "$scratch/root/usr/share/kwadrix/site" "$@"
  # Errors and warnings fail; information (I:) is listed in docs/packaging.md with its reasons.
  local findings
  findings=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) ||
    fail "lintian: $findings"
}

check=$1
shift
case $check in
  hardening | lean_start | fortify | site_root | desktop_entry | metainfo | mime | man | cli_commands | \
    window_options | versions | install | deb) "check_$check" "$@" ;;
  *) fail "no check $check" ;;
esac
