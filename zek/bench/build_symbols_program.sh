#!/bin/sh
# Builds the symbol-loading benchmark's program into DIR: C sources from
# gen_symbols_program.py, SPARC assembly from the fixtures' clang command,
# then our as and ld with the LEON3 runtime.  FILES sets the number of
# files (30: 0.7 MB of .debug_info; 150: 3.3 MB; 430: 9.5 MB), JOBS how
# many are compiled at once; with SOURCE=c++ the same sources are compiled
# as C++; BIG=N adds "struct zz_big" of N members to the first file.
# PREFIX=P starts every name the program defines with P and stops at the
# objects, for build_copies_program.sh to link.
# usage: [FILES=N] [JOBS=N] [SOURCE=c++] [BIG=N] [PREFIX=P] build_symbols_program.sh BIN RUNTIME-BUILD RUNTIME-SOURCE DIR
set -e
bin=$1
rt=$2
rtsrc=$3
dir=$4
here=$(dirname "$0")
python3 "$here/gen_symbols_program.py" "$dir/src" ${FILES:-30} 120 ${BIG:-0} ${PREFIX:-}
case ${SOURCE:-c} in
  c) lang="" ;;
  c++) lang="-x c++ -ffreestanding" ;;
  *) echo "build_symbols_program.sh: SOURCE is c or c++" >&2; exit 1 ;;
esac
ls "$dir"/src/unit*.c | LANGFLAGS=$lang xargs -P "${JOBS:-1}" -n 1 sh -c '
  s=${1%.c}.s
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -O0 $LANGFLAGS -S "$1" -o "$s"
  "$0/as" -Aleon -o "${1%.c}.o" "$s"' "$bin"
if [ -n "${PREFIX:-}" ]; then exit 0; fi
"$bin/ld" -T "$rtsrc/leon3.ld" -o "$dir/prog" "$rt/start.o" "$dir"/src/unit*.o "$rt/libleon3rt.a"
