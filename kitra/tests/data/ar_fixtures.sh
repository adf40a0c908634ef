#!/bin/sh
# Inputs of the archiver's program tests (ar.cases, ranlib.cases), written
# into the work directory.  Text members keep listings independent of any
# object layout; the hand-made archives hold what ar itself never writes.
set -e
printf 'one\n' > t1.txt
printf 'two\n' > t2.txt
printf 'three\n' > t3.txt
printf 'four\n' > t4.txt
printf 'fifteen\n' > member15chars.o
printf 'sixteen\n' > member16_chars.o
mkdir -p one two
printf 'first x\n' > one/x.txt
printf 'second x\n' > two/x.txt

# A member named "../x" (through the long-name table) before a set-user-id
# member "ok.txt" of mode 104755.
printf '%s' \
  '!<arch>
//                                              6         `
../x/
/0              0           0     0     644     5         `
evil

ok.txt/         0           0     0     104755  3         `
ok
' > evil.a
printf '\n' >> evil.a

# One member dated 1000 seconds after the epoch.
printf '%s' \
  '!<arch>
dated.txt/      1000        0     0     644     6         `
dated
' > dated.a

# A member whose header claims 100 bytes of which 5 are there.
printf '%s' \
  '!<arch>
cut.txt/        0           0     0     644     100       `
short' > cut.a
