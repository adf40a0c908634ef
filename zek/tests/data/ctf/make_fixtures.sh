#!/bin/sh
# Builds the CTF fixtures: prog.s assembled and linked by our as and ld with
# the LEON3 runtime, the CTF data of ctf_fixture_writer added as ".ctf"
# (prog), copies whose ".ctf" section is cut short, is not CTF or gives int
# a size of 3 (damage_ctf.py), and the symbol-file fixture (with DWARF)
# given the same ".ctf" section.
set -e
bin=$1
src=$2
rt=$3
rtsrc=$4
cp "$src/prog.s" prog.s
"$bin/as" -Aleon -o prog.o prog.s
cp "$rt/start.o" "$rt/libleon3rt.a" .
"$bin/ld" -T "$rtsrc/leon3.ld" -o plain start.o prog.o libleon3rt.a
"$bin/ctf_fixture_writer" types.ctf
"$bin/trasp" --add-section .ctf=types.ctf plain prog
head -c 30 types.ctf > cut.ctf
"$bin/trasp" --add-section .ctf=cut.ctf plain prog-cut
printf 'not CTF data at all\n' > junk.ctf
"$bin/trasp" --add-section .ctf=junk.ctf plain prog-junk
python3 "$src/damage_ctf.py" types.ctf align.ctf
"$bin/trasp" --add-section .ctf=align.ctf plain prog-align
cp "$src/../symfile/t.s" t.s
"$bin/as" -Aleon -o t.o t.s
"$bin/ld" -T "$rtsrc/leon3.ld" -o dwarf-plain start.o t.o libleon3rt.a
"$bin/trasp" --add-section .ctf=types.ctf dwarf-plain prog-dwarf
