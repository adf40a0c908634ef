#!/bin/bash
# Runs the shell steps of one copier or stripper case in a fresh folder of
# the table's work directory:   trasp_steps.sh @BIN@ FOLDER 'STEPS'
# The programs run under their plain names (messages begin "trasp:" or
# "strip:"); the helpers below show what the steps wrote.
set -u
bin=$1 dir=$2 steps=$3
rm -rf "$dir" && mkdir "$dir" && cd "$dir" || exit 99
umask 022

trasp() { (exec -a trasp "$bin/trasp" "$@"); }
strip() { (exec -a strip "$bin/strip" "$@"); }
ar() { (exec -a ar "$bin/ar" "$@"); }
nm() { (exec -a nm "$bin/nm" "$@"); }
vexil() { (exec -a vexil "$bin/vexil" "$@"); }
# The exit status of the step before.
status() { echo "status $?"; }
# Bytes in hexadecimal, 16 to a line.
hex() { od -An -tx1 -v "$1" | sed 's/^ //'; }
# Whether each named file exists.
exists() { for f in "$@"; do if [ -e "$f" ]; then echo "$f exists"; else echo "$f missing"; fi; done; }
# The files of the folder, one a line.
files() { ls -A | sort; }
# Whether two files have the same sections (names, sizes, addresses and
# flags; file offsets and alignments may differ) with the same contents.
same_sections() {
  vexil -h "$1" | tail -n +4 | cut -c1-46 > first.sections
  vexil -h "$2" | tail -n +4 | cut -c1-46 > second.sections
  vexil -s "$1" | tail -n +3 > first.contents
  vexil -s "$2" | tail -n +3 > second.contents
  if cmp -s first.sections second.sections && cmp -s first.contents second.contents; then
    echo "same sections"
  else
    diff first.sections second.sections; diff first.contents second.contents
  fi
}

eval "$steps"
