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

eval "$steps"
