#!/bin/sh
# Prints the location-list entries of clang's SPARC assembly FILE one a
# line: the variable (or its list, where the DIE names none), the entry's
# start and end labels, and its expression's bytes.
# usage: loc_entries.sh FILE
awk '
  /^\.Linfo_string[0-9]+:/ { s = $1; sub(/:$/, "", s); getline; if ($1 == ".asciz") { t = $2; gsub(/"/, "", t); str[s] = t } }
  /DW_AT_location/ && $2 ~ /^\.Ldebug_loc/ { loc = $2; want = 1; next }
  # A variable of an inlined call has no name of its own: its list.
  /Abbrev \[/ { want = 0 }
  want && /DW_AT_name/ { name[loc] = $2; want = 0 }
  /^\t\.section/ { section = $2 }
  section == ".debug_loc" && /^\.Ldebug_loc[0-9]+:/ { list = $1; sub(/:$/, "", list); start = ""; next }
  section == ".debug_loc" && $1 == ".word" {
    if (start == "") { start = $2; next }
    end = $2
    # Two zeros end the list.
    if (start == "0" && end == "0") start = ""
    next
  }
  section == ".debug_loc" && $1 == ".half" { size = $2; bytes = ""; if (size == 0) flush(); next }
  section == ".debug_loc" && $1 == ".byte" { bytes = bytes " " $2; if (--size == 0) flush(); next }
  function flush() {
    sub(/-\.Lfunc_begin[0-9]+/, "", start); sub(/-\.Lfunc_begin[0-9]+/, "", end)
    entries[++n] = list " " start " " end ":" bytes
    start = ""
  }
  END {
    for (i = 1; i <= n; i++) {
      split(entries[i], f, " ")
      v = str[name[f[1]]]
      print (v == "" ? f[1] : v) substr(entries[i], length(f[1]) + 1)
    }
  }
' "$1"
