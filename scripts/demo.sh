#!/usr/bin/env bash
# Runs the installed tools on the bundled example.  $1 is the installed
# program prefix (for example stage/bin/sparc-rtems4.11-).
set -euo pipefail
prefix=$1
echo "Installed programs:"
ls "$(dirname "$prefix")"
