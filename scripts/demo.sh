#!/usr/bin/env bash
# Runs the installed tools on the bundled example.  $1 is the installed
# program prefix (for example stage/bin/sparc-rtems4.11-).
set -euo pipefail
prefix=$1
cd "$(dirname "$0")/.."
example=kitra/tests/data/hello.o
echo "Installed programs:"
ls "$(dirname "$prefix")"
echo
echo "Symbols of the bundled SPARC object:"
"${prefix}nm" "$example"
echo
echo "Its section sizes:"
"${prefix}size" "$example"
"${prefix}size" -A "$example"
echo "A mangled name, demangled:"
echo "call _ZN3abc3getEv" | "${prefix}nemka"
echo
echo "Its code, disassembled with relocations:"
"${prefix}vexil" -d -r "$example"
echo
echo "An archive of the bundled objects, its members and its index:"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"${prefix}ar" rcs "$scratch/libdemo.a" kitra/tests/data/hello.o kitra/tests/data/cxx.o \
  kitra/tests/data/debug.o
"${prefix}ar" t "$scratch/libdemo.a"
"${prefix}nm" -s "$scratch/libdemo.a"
echo
# A C program (its clang -S assembly is committed beside its source) built
# with the installed as and ld against the installed LEON3 runtime.
target=${prefix##*/}
rtlib="$(dirname "$prefix")/../${target%-}/lib"
echo "A C program, assembled and linked against the LEON3 runtime:"
echo "  ${prefix##*/}as -Aleon -o demo.o platform/leon3rt/demo/demo.s"
"${prefix}as" -Aleon -o "$scratch/demo.o" platform/leon3rt/demo/demo.s
echo "  ${prefix##*/}ld -T leon3.ld -o demo.elf start.o demo.o -lleon3rt"
"${prefix}ld" -T "$rtlib/leon3.ld" -o "$scratch/demo.elf" "$rtlib/start.o" "$scratch/demo.o" \
  -L"$rtlib" -lleon3rt
"${prefix}size" "$scratch/demo.elf" | sed "s|$scratch/||"
"${prefix}quarn" -h "$scratch/demo.elf" | grep "Entry point"
echo
if command -v qemu-system-sparc >/dev/null 2>&1; then
  echo "Its run on qemu's LEON3 board:"
  timeout 10 qemu-system-sparc -M leon3_generic -display none -monitor none \
    -serial stdio -kernel "$scratch/demo.elf" </dev/null
  echo
  echo "The same program held at reset by qemu's stub, debugged: a breakpoint,"
  echo "a backtrace and the variables where it stops, the third time it is hit:"
  python3 tests/zek-remote/qemu_session.py "${prefix}zek" "$scratch/demo.elf" "$scratch/uart.out" \
    -nx -batch -ex "directory $PWD/platform/leon3rt/demo" -ex 'target remote :@PORT@' \
    -ex 'break put_unsigned' -ex 'ignore 1 2' \
    -ex 'continue' -ex 'bt' -ex 'print value' -ex 'up' -ex 'print i' \
    -ex 'print composite[4]' -ex 'kill' "$scratch/demo.elf"
  echo
  echo "A C program over the C library (printf, snprintf, malloc, strlen, sqrt, sin,"
  echo "exp), built with one driver command:"
  echo "  ${prefix##*/}ocra -mcpu=leon3 -qrtems -O2 -g libc_demo.c -o libc_demo -lm"
  "${prefix}ocra" -mcpu=leon3 -qrtems -O2 -g platform/leon3rt/demo/libc_demo.c \
    -o "$scratch/libc_demo" -lm
  timeout 10 qemu-system-sparc -M leon3_generic -display none -monitor none \
    -serial stdio -kernel "$scratch/libc_demo" </dev/null
  echo
  echo "Debugged: a breakpoint, finish out of malloc, a heap block printed, and a"
  echo "backtrace from the UART write through printf:"
  python3 tests/zek-remote/qemu_session.py "${prefix}zek" "$scratch/libc_demo" \
    "$scratch/uart.out" -nx -batch -ex 'target remote :@PORT@' -ex 'break make' \
    -ex 'continue' -ex 'break malloc' -ex 'continue' -ex 'finish' -ex 'delete' \
    -ex 'break show' -ex 'continue' -ex 'print *r' -ex 'print *r->next' \
    -ex 'break _write_r' -ex 'continue' -ex 'bt' -ex 'kill' "$scratch/libc_demo"
else
  echo "qemu-system-sparc is not installed: the programs are built but not run."
fi
