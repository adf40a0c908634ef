#!/bin/sh
# The linker under a memory limit.  usage: memory_limits.sh MODE BIN DATA
# MODE plain: the programs run under an address-space limit of 200 MB
# (ulimit -v), as a user or a build farm sets one.  MODE asan: the
# sanitizer's shadow memory alone is far larger than any such limit, so
# the start-up cases are skipped, and the sanitizer's allocations are
# capped instead (a request past 64 MB fails).
# The cases: ld starts and links (its heap reservation does not fit and
# is dropped); an input whose 256 MiB string table cannot be held (plain:
# neither mapped nor read) is reported as memory exhausted, not as a
# damaged symbol, and leaves no output behind, while under the capped
# allocations alone it is mapped and links.  In plain builds, a link of
# 400,000 globals and one of 400,000 weak definitions overridden by as
# many strong ones, each under a table of limits from far too little to
# enough, and one of 2,000
# references to 400,000 globals in fine steps where it begins to fit
# (where allocations of helper threads fail as well): at every limit the link
# either succeeds quietly or says "memory exhausted" as its last line,
# with status 1 and nothing left behind (no output, no temporary), wherever
# in the link the memory ran out.
mode=$1 bin=$2 data=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() {
  echo "FAIL: $1"
  failed=1
}
limited() {
  if [ "$mode" = plain ]; then
    (ulimit -v 200000 && "$@")
  else
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1:max_allocation_size_mb=64" "$@"
  fi
}

if [ "$mode" = plain ]; then
  limited "$bin/ld" --version > version.out 2> version.err
  s=$?
  [ $s -eq 0 ] && [ -s version.out ] && [ ! -s version.err ] || {
    fail "ld --version under the limit: status $s"
    cat version.err
  }
  "$bin/as" -o small.o "$data/hostile/hostile.s" || exit 1
  limited "$bin/ld" -o prog small.o 2> small.err
  s=$?
  [ $s -eq 0 ] && [ -e prog ] && [ ! -s small.err ] || {
    fail "a small link under the limit: status $s"
    cat small.err
  }

  python3 "$data/limits/many_globals.py" 400000 strong.s &&
    python3 "$data/limits/many_globals.py" 400000 weak.s weak &&
    python3 "$data/limits/many_globals.py" 400000 short.s short &&
    python3 "$data/limits/many_globals.py" 2000 refs.s refs 400000 &&
    "$bin/as" -o strong.o strong.s && "$bin/as" -o weak.o weak.s && "$bin/as" -o short.o short.s &&
    "$bin/as" -o refs.o refs.s || exit 1
  rm -f strong.s weak.s short.s refs.s
  # A link of INPUTS (entry ENTRY) under KB KB.
  link_under() {
    kb=$1 entry=$2
    shift 2
    what="a link of $* under $kb KB"
    mkdir out || exit 1
    # The hang guard is many times what the link takes.
    (ulimit -v $kb && cd out && exec timeout 300 "$bin/ld" -e $entry -o prog \
      $(for i in "$@"; do printf '../%s ' $i; done)) 2> limit.err
    s=$?
    left=$(ls out)
    if [ $s -eq 0 ]; then
      [ "$left" = prog ] && [ ! -s limit.err ] || fail "$what: succeeded, leaving '$left'"
    elif [ $s -eq 1 ]; then
      tail -n 1 limit.err | grep -q 'memory exhausted$' || fail "$what: status 1 without memory exhausted"
      [ -z "$left" ] || fail "$what: '$left' left behind"
    else
      fail "$what: status $s"
    fi
    [ $s -eq 0 ] || [ $s -eq 1 ] || cat limit.err
    rm -rf out limit.err
  }
  # One step below each limit of the table runs too, so that a boundary
  # that falls between two allocations is met from both sides.
  for limit in 40000 72000 104000 136000 152000 168000 184000 200000 232000 264000 296000 \
    328000 360000 392000 424000; do
    for kb in $((limit - 1000)) $limit; do
      link_under $kb sym0_global_name strong.o
      link_under $kb sym0_global_name weak.o strong.o
    done
  done
  # 2,000 references to 400,000 globals of short names, in fine steps over
  # the band where the link begins to fit: there allocations of the link's
  # helper threads fail too (one ended by a signal in the unwinder, its
  # temporary left, at 154,250 and 160,500 KB).
  for kb in $(seq 152000 250 168000); do
    link_under $kb refs_start refs.o short.o
  done
  rm -f strong.o weak.o short.o refs.o
else
  echo "skipped in a sanitizer build: ld --version, a small link and links of 400,000 globals under ulimit -v"
fi

python3 "$data/limits/big_strtab.py" big.o || exit 1
limited "$bin/ld" -e f -o big big.o 2> big.err
s=$?
# The sanitizer says so when an allocation fails; that line is not ld's.
grep -v '^==[0-9]*==WARNING: AddressSanitizer failed to allocate' big.err > big.msg
if [ "$mode" = plain ]; then
  # Neither mapped (the address space is limited too) nor read.
  printf 'big.o: error adding symbols: memory exhausted\n' > big.want
  [ $s -eq 1 ] || fail "a string table that cannot be held: status $s, expected 1"
else
  # Mapped, not read: the cap on allocations does not stop it.
  : > big.want
  [ $s -eq 0 ] && [ -e big ] || fail "a string table mapped: status $s, expected 0"
  rm -f big
fi
cmp -s big.msg big.want || {
  fail "a string table that cannot be held: messages differ"
  diff big.want big.msg
}
for f in big ld*; do
  [ -e "$f" ] && fail "$f left behind"
done
[ $failed -eq 0 ] && echo "all cases passed"
exit $failed
