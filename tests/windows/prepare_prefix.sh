#!/bin/sh
# prepare_prefix.sh WINE64: makes or updates the Wine prefix of WINEPREFIX for the windows' tests.
# Wine has no Arial and no Courier New; the Liberation fonts have their metrics, and are what the
# desktop's font matching draws those faces with, so the pixels can be compared.
set -e
"$1" wineboot -i
replacements='HKCU\Software\Wine\Fonts\Replacements'
"$1" reg add "$replacements" /v "Arial" /d "Liberation Sans" /f > /dev/null
"$1" reg add "$replacements" /v "Courier New" /d "Liberation Mono" /f > /dev/null
