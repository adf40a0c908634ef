#!/bin/bash
# Copies each named file with the copier and shows whether the copy reads
# the same as the original to nm, size and vexil (sections, symbols and
# relocations), the copy's name put back in place of its own:
#   trasp_roundtrip.sh @BIN@ FOLDER FILE...
# One line per file; a difference is shown as a diff of the two readings.
# A copy of the copy must read exactly as the copy.
set -u
export LC_ALL=C
bin=$1 dir=$2
shift 2
rm -rf "$dir" && mkdir "$dir" && cd "$dir" || exit 99

run() { local prog=$1; shift; (exec -a "$prog" "$bin/$prog" "$@") 2>&1; }

# The readings of a file, NAME written in place of its own name.  The writer
# gives every section a section symbol, puts group sections first and may
# place a section without contents elsewhere in the file, so with LOOSE
# those symbols (vexil's "d" flag, nm's lines naming a section), the section
# numbers and file offsets are left out and the lines compared as sets (the
# copy of the copy is compared line by line).
read_as() {
  local file=$1 name=$2 loose=$3
  run nm -a "$file" | sed "s|$file|$name|g" > nm.txt
  run size -A "$file" | sed "s|$file|$name|g" > size.txt
  run vexil -h -r -t "$file" | sed "s|$file|$name|g" > vexil.txt
  if [ "$loose" = loose ]; then
    awk '$3 == "d" { print $NF }' vexil.txt > secsyms
    awk 'FILENAME == "secsyms" { s[$1] = 1; next } !(NF == 3 && ($3 in s))' secsyms nm.txt \
      > nm2.txt
    sort size.txt > size2.txt
    # A section's two lines become one, without its number and file offset.
    awk '!($2 == "l" && $3 == "d") {
           if ($1 ~ /^[0-9]+$/ && NF == 7) { entry = $2 " " $3 " " $4 " " $5 " " $7; next }
           if (entry != "") { print "section " entry " " $0; entry = ""; next }
           print }' vexil.txt | sort > vexil2.txt
    mv nm2.txt nm.txt; mv size2.txt size.txt; mv vexil2.txt vexil.txt
  fi
  cat nm.txt size.txt vexil.txt
}

for file in "$@"; do
  name=$(basename "$file")
  copy="copy-$name" again="again-$name"
  if ! run trasp "$file" "$copy" > copy.log || ! run trasp "$copy" "$again" >> copy.log; then
    echo "$name: copy failed"
    cat copy.log
    continue
  fi
  read_as "$file" "$file" loose > want
  read_as "$copy" "$file" loose > got
  read_as "$copy" "$file" exact > copy1
  read_as "$again" "$file" exact > copy2
  if diff want got > diff.out && diff copy1 copy2 >> diff.out; then
    echo "$name: same"
  else
    echo "$name: differs"
    cat diff.out
  fi
done
exit 0
