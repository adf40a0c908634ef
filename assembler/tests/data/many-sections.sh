#!/bin/sh
# 20,000 sections, each entered once and every 1000th entered again (a
# section is found by its name and group without walking all the others;
# the time limit is only a guard against a hang).  Shows the count and a
# few section headers, in the order the sections were first made.
# usage: many-sections.sh BIN
bin=$1
awk 'BEGIN {
  for (i = 0; i < 20000; i++) printf "\t.section .text.f%d,\"ax\",@progbits\n\t.byte %d\n", i, i % 200
  for (i = 0; i < 20000; i += 1000) printf "\t.section .text.f%d\n\t.byte 255\n", i
}' > many.s || exit 2
timeout 600 "$bin/as" -o many.o many.s
status=$?
if [ $status -eq 124 ]; then
  echo "as did not finish in 600 seconds"
  exit $status
fi
test $status -eq 0 || exit $status
"$bin/quarn" -S many.o > headers.txt || exit $?
head -n 1 headers.txt
grep -E '^  \[ *(4|5|1003|1004|1005|20003|20004)\]' headers.txt
