#!/bin/sh
# Runs zek asking for a value of 1.25 GB that no allocation gives: under
# an address-space limit of 1 GB, or, in a sanitizer build (which cannot
# start under such a limit), past the sanitizer's allocation cap with
# failed allocations returning null.  The commands that ask are the ones
# after ZEK (by default one output of the value).  The sanitizer's own
# warning about the failed allocation is left out.
# usage: oom_value.sh ZEK [ARGS...]
zek=$1
shift
[ $# -gt 0 ] || set -- -ex 'output *(char (*)[0x50000000]) 0'
probe=$(sh -c "ulimit -S -v 1000000 && \"$zek\" -nx -batch -ex 'print 1' >/dev/null 2>&1; echo \$?" 2>/dev/null)
[ "$probe" = 0 ] && ulimit -S -v 1000000
ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=1024 "$zek" -nx -batch \
  -ex 'set max-value-size unlimited' "$@" -ex 'print 6*7' 2>err
status=$?
grep -v AddressSanitizer err >&2
exit $status
