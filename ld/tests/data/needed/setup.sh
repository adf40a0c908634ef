# Fixtures of the DT_NEEDED search, made with our own as and ld.
#   sub/libb.so   soname libb.so, defines bfunc
#   liba.so       soname liba.so, needs libb.so, afunc calls bfunc
#   libao.so      as liba.so with the run path $ORIGIN/sub
#   z5/libz.so.5, libz.so.6   two versions of one library (sonames as named)
#   old/libq.so   needs libz.so.5; new/libq.so needs libz.so.6
#   libaq.so      soname libaq.so, needs libq.so
set -e
BIN=$1
SRC=$2
for f in a b main mainb q; do "$BIN/as" -KPIC -o $f.o "$SRC/$f.s"; done
mkdir -p sub z5 old new
"$BIN/ld" -shared -soname libb.so -o sub/libb.so b.o
"$BIN/ld" -shared -soname liba.so -o liba.so a.o sub/libb.so
"$BIN/ld" -shared -soname liba.so -rpath '$ORIGIN/sub' -o libao.so a.o sub/libb.so
"$BIN/ld" -shared -soname libz.so.5 -o z5/libz.so.5 b.o
"$BIN/ld" -shared -soname libz.so.6 -o libz.so.6 b.o
"$BIN/ld" -shared -soname libq.so -o old/libq.so q.o z5/libz.so.5
"$BIN/ld" -shared -soname libq.so -o new/libq.so q.o libz.so.6
"$BIN/ld" -shared -soname libaq.so -o libaq.so a.o new/libq.so
