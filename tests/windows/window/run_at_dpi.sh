#!/bin/sh
# run_at_dpi.sh WINE64 DPI PROGRAM [ARGUMENTS...]: the Windows program under Wine with the
# screen's resolution set to DPI (Wine's LogPixels, which every program it starts afterwards
# reads), as Windows' display scaling of 100, 125 and 150 % sets 96, 120 and 144.
set -e
wine=$1
dpi=$2
shift 2
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
exec "$wine" "$@"
