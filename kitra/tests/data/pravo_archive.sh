#!/bin/sh
# Edits the members of an archive and of a thin archive (made by the built
# ar) with the built pravo, and shows each member's type with quarn.
#   pravo_archive.sh @BIN@ OBJECT
bin=$1 object=$2
rm -rf pravo-archive && mkdir pravo-archive && cd pravo-archive || exit 99
cp "$object" a.o && cp "$object" a-member-with-a-long-name.o && cp "$object" b.o || exit 99
printf 'Plain text that is not an ELF object, long enough for a header.\n' > notes.txt
"$bin/ar" rc lib.a a.o notes.txt a-member-with-a-long-name.o || exit 99
"$bin/ar" rcT thin.a b.o || exit 99
"$bin/pravo" --output-type exec lib.a
echo "status $?"
"$bin/quarn" -h lib.a 2>/dev/null | grep -E "^File:|Type:"
"$bin/pravo" --output-type dyn thin.a
echo "status $?"
"$bin/quarn" -h b.o a.o | grep -E "^File:|Type:"
# A member that ends inside its ELF header is refused, not written past its
# end into the next member's header.
printf '\177ELF\001\002\001\000\000\000\000\000\000\000\000\000' > cut.o
cp "$object" c.o || exit 99
"$bin/ar" rc cut.a cut.o c.o || exit 99
"$bin/pravo" --output-type exec cut.a
echo "status $?"
"$bin/ar" t cut.a
"$bin/quarn" -h cut.a 2>/dev/null | sed -n "/(c.o)/,\$p" | grep -E "^File:|Type:"
