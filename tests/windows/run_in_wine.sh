#!/bin/sh
# run_in_wine.sh ARGUMENTS...: the Windows program KWADRIX_WINDOWS_PROGRAM under Wine
# (KWADRIX_WINE64) with the arguments, or without those two the arguments as a command, on a
# display of its own (Xvfb, 1280 x 1024 unless KWADRIX_SCREEN says WIDTHxHEIGHTxDEPTH). The
# display stays until the Wine server of the prefix has ended: Wine's desktop lives on the
# display of the program that started the server, and goes with it.
if [ -n "$KWADRIX_WINDOWS_PROGRAM" ]; then
  set -- "$KWADRIX_WINE64" "$KWADRIX_WINDOWS_PROGRAM" "$@"
fi
exec xvfb-run -a -s "-screen 0 ${KWADRIX_SCREEN:-1280x1024x24}" \
  sh -c '"$@"; status=$?; "$KWADRIX_WINESERVER" -w; exit $status' run_in_wine "$@"
