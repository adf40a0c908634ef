#!/bin/sh
# Links PROG.o against one multilib directory of the driver's tool tree the
# way ocra -qrtems does (start file, the board's system calls, C library,
# compiler support library, the board's script), into PROG-DIR.elf with "/"
# in DIR written "-".
# usage: link_multilib.sh BIN DIR PROG
lib="$1/../sparc-rtems4.11/lib/$2"
out="$3-$(printf '%s' "$2" | tr / -).elf"
exec "$1/ld" -T "$lib/linkcmds" -o "$out" "$lib/crt0.o" "$3.o" \
  --start-group "$lib/librtemsbsp.a" "$lib/libc.a" "$lib/libocra.a" --end-group
