#!/bin/sh
# Builds the separate-debug-file fixtures from the symbol-file program
# (../symfile/t.s) with our assembler, linker and trasp: stripped programs
# that name their debug files by debug link or by build identifier, and
# debug files that must be refused.
set -e
bin=$1
src=$2
rt=$3
rtsrc=$4
cp "$src/../symfile/t.s" t.s
"$bin/as" -Aleon -o t.o t.s
cp "$rt/start.o" "$rt/libleon3rt.a" .
link() { "$bin/ld" "$@" -T "$rtsrc/leon3.ld" start.o t.o libleon3rt.a; }

# By debug link: prog.stripped names prog.debug; prog.badcrc names
# bad.debug, which changed after the link was made.
link -o prog
"$bin/trasp" --only-keep-debug prog prog.debug
"$bin/trasp" --strip-all prog prog.stripped
"$bin/trasp" --add-gnu-debuglink=prog.debug prog.stripped
# The same pair with the debug file in the program's .debug subdirectory.
mkdir -p sub/.debug
cp prog.stripped sub/
cp prog.debug sub/.debug/
cp prog.debug bad.debug
"$bin/trasp" --strip-all prog prog.badcrc
"$bin/trasp" --add-gnu-debuglink=bad.debug prog.badcrc
printf 'changed' >> bad.debug
# prog.trunc names trunc.debug, a debug file cut short before the link
# was made (so its CRC matches).
head -c 600 prog.debug > trunc.debug
"$bin/trasp" --strip-all prog prog.trunc
"$bin/trasp" --add-gnu-debuglink=trunc.debug prog.trunc
# prog.self names self.debug; the case makes self.debug a hard link to
# prog.self itself.
cp prog.debug self.debug
"$bin/trasp" --strip-all prog prog.self
"$bin/trasp" --add-gnu-debuglink=self.debug prog.self

# By build identifier 01 23 45 67 89 ab cd ef: the good file under dbg/,
# a file without an identifier under noid/, one with another identifier
# under otherid/.
id=0123456789abcdef
path=.build-id/01/23456789abcdef.debug
link --build-id=0x$id -o bid
"$bin/trasp" --only-keep-debug bid bid.debug
"$bin/trasp" --strip-all bid bid.stripped
link --build-id=0xfedcba9876543210 -o other
"$bin/trasp" --only-keep-debug other other.debug
mkdir -p dbg/.build-id/01 noid/.build-id/01 otherid/.build-id/01 self/.build-id/01
cp bid.debug dbg/$path
cp prog.debug noid/$path
cp other.debug otherid/$path
# A stripped program that lies at its own identifier's place.
cp bid.stripped self/$path
