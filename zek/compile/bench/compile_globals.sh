#!/bin/sh
# Times "compile code" over a snippet naming 200 globals of a LEON3 program
# stopped in main on qemu, against the same session compiling "1" and one
# compiling nothing.  Every compile ends where SPARC maps no inferior
# memory, so the figure is text generation, the plug-in's oracle calls,
# clang and our as.  Usage: compile_globals.sh BUILD-DIR [RUNS]
set -e
build=$(cd "$1" && pwd)
runs=${2:-10}
src=$(cd "$(dirname "$0")/../../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/compile-bench-XXXXXX")
trap 'cat "$work/last-session.txt" 2>/dev/null | tail -5; rm -rf "$work"' EXIT
cd "$work"
python3 - <<'PY'
names = ["g%d" % i for i in range(200)]
with open("g.c", "w") as f:
    f.write("".join("int %s;\n" % n for n in names))
    f.write("int main (void) { return 0; }\n")
with open("snippet", "w") as f:
    f.write(" ".join("%s = 1;" % n for n in names))
PY
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -S g.c -o g.s
"$build/bin/as" -Aleon -o g.o g.s
"$build/bin/ld" -T "$src/platform/leon3rt/leon3.ld" -o g "$build/platform/leon3rt/start.o" g.o \
  "$build/platform/leon3rt/libleon3rt.a"
session() {
  start=$(date +%s.%N)
  python3 "$src/tests/zek-remote/compile_session.py" --plugin-dir "$build/lib" \
    --assembler "$build/bin/as" --keep '^(This target|Compil|Could|kessa|No )' "$build/bin/zek" g -nx -batch \
    -ex 'target remote :@PORT@' -ex 'break main' -ex continue "$@" -ex kill g > out.txt
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
snippet=$(cat snippet)
set --
i=0
while [ $i -lt "$runs" ]; do set -- "$@" -ex "compile code $snippet"; i=$((i + 1)); done
globals=$(session "$@")
n=$(grep -c "This target" out.txt || true); cp out.txt last-session.txt
set --
i=0
while [ $i -lt "$runs" ]; do set -- "$@" -ex "compile code 1"; i=$((i + 1)); done
plain=$(session "$@")
none=$(session)
echo "runs $runs (errors seen $n): 200 globals ${globals}s, '1' ${plain}s, no compile ${none}s"
