#!/bin/sh
# run_with_full_drive.sh COMMAND...: the command with KWADRIX_FULL_DRIVE naming a small file
# system that is full, as Wine's drive Z: shows it; only root can mount one, so without root the
# command runs without it.
drive=$(mktemp -d)
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=16k,mode=0777 tmpfs "$drive" 2> /dev/null; then
  head -c 1048576 /dev/zero > "$drive/filler" 2> /dev/null
  KWADRIX_FULL_DRIVE="Z:$(printf '%s' "$drive" | tr / '\\')"
  export KWADRIX_FULL_DRIVE
  "$@"
  status=$?
  umount "$drive"
else
  "$@"
  status=$?
fi
rmdir "$drive"
exit $status
