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
