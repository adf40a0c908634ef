#!/bin/sh
# Copies the driver's tree (the driver programs and the stand-in compiler
# proper in their installed places, the compiler's directory with the
# records of the target's macros) into ./tree, damages the default
# directory's record as KIND says, and runs the copy's PROGRAM on the
# arguments, with a guard against a hang; messages on standard output, the
# copy's folder written TREE, then the exit status.
# usage: damaged_record.sh BIN KIND PROGRAM ARGS...
bin=$1 kind=$2 prog=$3
shift 3
lib=lib/ocra/sparc-rtems4.11/1.0.0
rm -rf tree
mkdir -p tree/bin tree/libexec/ocra/sparc-rtems4.11/1.0.0 tree/lib/ocra/sparc-rtems4.11
cp "$bin/ocra" "$bin/cpp" tree/bin/ || exit 1
for p in kessa kessaplus; do ln -s "$bin/kessa" tree/libexec/ocra/sparc-rtems4.11/1.0.0/$p; done
cp -r "$bin/../$lib" tree/$lib || exit 1
record=tree/$lib/target-macros
case $kind in
  intact) ;;
  no-equals) sed -i '1a +__kessa_broken' $record ;;
  random-bytes) sed -i '1a +\x01\xfe\xff\x80junk=1' $record ;;
  cut-short) head -c 30000 $record > cut && mv cut $record ;;
  missing-v8) rm tree/$lib/v8/target-macros ;;
  fifo) rm $record && mkfifo $record ;;
  dev-zero) rm $record && ln -s /dev/zero $record ;;
  missing) rm $record ;;
  empty) : > $record ;;
  crlf) sed -i 's/$/\r/' $record ;;
  directory) rm $record && mkdir $record ;;
  huge) truncate -s 17M $record ;;
  *) echo "unknown damage $kind"; exit 2 ;;
esac
out=$(timeout 60 "tree/bin/$prog" "$@" 2>&1)
s=$?
printf '%s\n' "$out" | sed "s,$PWD/tree/,TREE/,g"
echo "status $s"
rm -rf tree
