#!/usr/bin/env bash
# Writes hi.elf with the library and runs it on qemu's LEON3 board.  The
# program loops after printing, so qemu is stopped as soon as the greeting
# shows (or after 20 s) and its output is searched for it.
set -u
writer=$1 elf=$2 qemu=$3
"$writer" "$elf" || { echo "writing $elf failed"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$qemu" -M leon3_generic -nographic -kernel "$elf" </dev/null >"$log" 2>&1 &
pid=$!
for _ in $(seq 200); do
  grep -q "Hi" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if grep -q "Hi" "$log"; then
  exit 0
fi
echo "qemu did not print Hi; its output was:"
cat "$log"
exit 1
