#!/bin/sh
# Counts in the assembly FILE the floating-point branches, and those of
# them that come straight after an FPU instruction (labels and directives
# between do not count), inside inline assembly (!APP ... !NO_APP) and out.
awk 'BEGIN { app = 0 }
  /^[ \t]*!APP/ { app = 1; next }
  /^[ \t]*!NO_APP/ { app = 0; next }
  /^[ \t]*($|[.!])/ || /:[ \t]*$/ { next }
  { m = $1; sub(/,.*/, "", m)
    if (m ~ /^fb/) { n[app]++; if (fp) bad[app]++ }
    fp = m ~ /^f/ && m !~ /^fb/ && m !~ /^flush/ }
  END { printf "compiled: %d branches, %d after an FPU instruction\n", n[0], bad[0]
        printf "inline: %d branches, %d after an FPU instruction\n", n[1], bad[1] }' "$1"
