#!/bin/bash
# Runs the shell steps of one archiver case with the built ar and ranlib,
# in a fresh folder of the table's work directory so that cases which write
# files never share them:   ar_steps.sh @BIN@ FOLDER 'STEPS'
# The programs run under their plain names (messages begin "ar:"), times
# print in UTC, and the helpers below show what the steps wrote.
set -u
bin=$1 dir=$2 steps=$3
if [ ! -x "$bin/ar" ] || [ ! -x "$bin/ranlib" ]; then
  echo "ar_steps: ar and ranlib are not built in $bin" >&2
  exit 99
fi
rm -rf "$dir" && mkdir "$dir" && cd "$dir" || exit 99
export TZ=UTC0
umask 022

ar() { (exec -a ar "$bin/ar" "$@"); }
ranlib() { (exec -a ranlib "$bin/ranlib" "$@"); }
# The exit status of the step before.
status() { echo "status $?"; }
# The name field of an archive's first header: "/" when it has an index.
first_name() { dd if="$1" bs=1 skip=8 count=16 2>/dev/null; echo; }
# Permission bits in octal and the modification time in seconds.
mode() { stat -c '%a %n' "$@"; }
mtime() { stat -c '%Y %n' "$@"; }

eval "$steps"
