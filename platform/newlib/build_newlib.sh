#!/usr/bin/env bash
# Builds the C library (newlib, from Debian's newlib-source) for each of the
# driver's multilib directories (-print-multi-lib) with our own driver, assembler and archiver, one
# build per directory in parallel, and lays it out in the tool directory:
# headers in TOOLDIR/include; libc.a (and libg.a, libc_p.a), libm.a, the
# board's system calls (librtemsbsp.a) and the C++ support (libstdc++.a,
# platform/leon3rt/cxxrt.cc) in TOOLDIR/lib/DIR; the start
# file that calls exit after main as crt0.o.  A directory whose build is
# done (its stamp) is not built again.
#   build_newlib.sh TARBALL WORK TOOLDIR BINDIR RTDIR SYSCALLS CXXRT
# Only the tarball's newlib/ folder and the generic helper scripts beside
# it are unpacked.
set -euo pipefail
tarball=$1 work=$2 tooldir=$3 bindir=$4 rtdir=$5 syscalls=$6 cxxrt=$7
shift 7
# Our tools are built with the sanitizers in a test build.  Their leaks are
# the test suite's business: the leak checker, which stops every thread of
# each compile at its exit, only makes the C library step fail under load.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
# The directories, as the driver lists them (the default one first).
set -- $("$bindir/ocra" -print-multi-lib | cut -d';' -f1)
[ $# -gt 0 ] || { echo "newlib: the driver lists no multilib directories" >&2; exit 1; }
# The directories build side by side: the machine's cores shared among them.
jobs=${NEWLIB_JOBS:-$(($(nproc) / $# > 2 ? $(nproc) / $# : 2))}
src=$work/src
if [ ! -x "$src/newlib/configure" ]; then
  [ -f "$tarball" ] || { echo "newlib: $tarball missing (scripts/install-deps.sh installs newlib-source)" >&2; exit 1; }
  rm -rf "$src" && mkdir -p "$src"
  top=$( (tar -tJf "$tarball" || true) | head -1 | cut -d/ -f1)
  tar -xJf "$tarball" -C "$src" --strip-components=1 "$top/newlib" "$top/config.sub" \
    "$top/config.guess" "$top/install-sh" "$top/missing" "$top/mkinstalldirs"
  # The configure scripts source this for multilib builds, which are made
  # here one directory at a time: nothing to do.
  : > "$src/config-ml.in"
fi
# What the board's run time provides itself (malloc, exit, signals, the
# clock and __getreent come from the library; the system calls from us).
provided="-DCLOCK_PROVIDED -DMALLOC_PROVIDED -DEXIT_PROVIDED -DSIGNAL_PROVIDED -DGETREENT_PROVIDED -DHAVE_ASSERT_FUNC"

build_failed() {  # directory, log: the log's first error, not the commands it echoes
  echo "newlib ($1): build failed, see $2; the first error:" >&2
  grep -v '^\S*ocra ' "$2" | grep -m1 -A2 -E 'error:|Error [0-9]|[Cc]annot |unavailable|Sanitizer|not found|No such file' >&2 ||
    tail -5 "$2" >&2
}

flags_of() {  # the driver's options for a multilib directory
  "$bindir/ocra" -print-multi-lib | awk -F';' -v d="$1" '$1 == d { gsub(/@/, " -", $2); print $2 }'
}

build_one() {
  local dir=$1 flags obj inst
  flags=$(flags_of "$dir")
  # One folder per directory, side by side ("." is "default").
  local name=${dir//\//-}
  [ "$dir" = . ] && name=default
  obj=$work/build/$name inst=$work/install/$name
  [ -f "$obj/stamp" ] || build_newlib "$dir" "$flags" "$obj" "$inst" || return 1
  # The board's system calls, cheap to build: every time.
  "$bindir/ocra" $flags -g -O2 -Wall -Werror -c "$syscalls" -isystem "$inst/sparc-rtems4.11/include" \
    -o "$obj/syscalls.o"
  rm -f "$obj/librtemsbsp.a" && "$bindir/ar" rcs "$obj/librtemsbsp.a" "$obj/syscalls.o"
  # The C++ support over this C library, which ocra++ links as libstdc++.a.
  "$bindir/ocra++" $flags -g -O2 -Wall -Werror -fno-exceptions -fno-rtti -c "$cxxrt" \
    -isystem "$inst/sparc-rtems4.11/include" -o "$obj/cxxrt.o"
  rm -f "$obj/libstdc++.a" && "$bindir/ar" rcs "$obj/libstdc++.a" "$obj/cxxrt.o"
}

build_newlib() {
  local dir=$1 flags=$2 obj=$3 inst=$4
  rm -rf "$obj" "$inst" && mkdir -p "$obj"
  cd "$obj"
  "$src/newlib/configure" --host=sparc-rtems4.11 --target=sparc-rtems4.11 \
    --build=x86_64-pc-linux-gnu --prefix="$inst" --disable-dependency-tracking \
    --disable-multilib CC="$bindir/ocra $flags" AR="$bindir/ar" RANLIB="$bindir/ranlib" \
    AS="$bindir/as" CC_FOR_BUILD=false CFLAGS="-g -O2" >configure.log 2>&1 ||
    { echo "newlib ($dir): configure failed, see $obj/configure.log" >&2; tail -20 configure.log >&2; return 1; }
  for p in $provided; do find . -name Makefile -exec sed -i "s/ $p\b//" {} +; done
  # The manual's tools are programs for the build machine: not built.
  sed -i 's/^DOCDIR = doc$/DOCDIR =/' Makefile
  make -j"$jobs" >make.log 2>&1 || { build_failed "$dir" "$obj/make.log"; return 1; }
  make install >install.log 2>&1 || { build_failed "$dir" "$obj/install.log"; return 1; }
  # The objects are in the installed archives: keep only the logs.
  find . \( -name '*.o' -o -name '*.a' \) -delete
  touch stamp
}

pids=()
for dir in "$@"; do
  build_one "$dir" &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || exit 1

# The layout, every time: the tool tree's stand-in libraries are replaced.
first=$1
rm -rf "$tooldir/include"
first_name=${first//\//-}
[ "$first" = . ] && first_name=default
cp -r "$work/install/$first_name/sparc-rtems4.11/include" "$tooldir/include"
# The compiler's own <stdatomic.h> serves (lib/ocra/.../include): the C
# library's, found first, needs <stdint.h> before it.
rm -f "$tooldir/include/stdatomic.h"
for dir in "$@"; do
  name=${dir//\//-}
  [ "$dir" = . ] && name=default
  lib=$tooldir/lib/$dir built=$work/install/$name/sparc-rtems4.11/lib
  mkdir -p "$lib"
  # The system calls in libc.a too: a link without -qrtems names no
  # librtemsbsp.a.
  cp "$built/libc.a" "$lib/libc.a"
  "$bindir/ar" rs "$lib/libc.a" "$work/build/$name/syscalls.o"
  for a in libg.a libc_p.a; do ln -f "$lib/libc.a" "$lib/$a"; done
  cp "$built/libm.a" "$lib/libm.a"
  cp "$work/build/$name/librtemsbsp.a" "$lib/librtemsbsp.a"
  cp "$work/build/$name/libstdc++.a" "$lib/libstdc++.a"
  case "$(flags_of "$dir")" in
    *-msoft-float*) cp "$rtdir/start-soft-libc.o" "$lib/crt0.o" ;;
    *) cp "$rtdir/start-libc.o" "$lib/crt0.o" ;;
  esac
done
