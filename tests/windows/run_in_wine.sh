#!/bin/sh
# run_in_wine.sh ARGUMENTS...: the Windows program KWADRIX_WINDOWS_PROGRAM under Wine
# (KWADRIX_WINE64), on a display of its own (Xvfb), in the Wine prefix the environment names.
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$KWADRIX_WINE64" "$KWADRIX_WINDOWS_PROGRAM" "$@"
