#!/usr/bin/env bash
# Tests write only into temporary folders of their own: make check records
# the work tree's status before the run (`before FILE`) and fails when it
# differs afterwards (`after FILE`), naming what the run left or changed.
# Outside a git checkout there is nothing to compare.
set -euo pipefail
mode=$1 record=$2
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 0
status() { git status --porcelain --untracked-files=all; }
if [ "$mode" = before ]; then
  status >"$record"
  exit 0
fi
if ! diff <(cat "$record") <(status) >/dev/null; then
  echo "make check: the tests changed the work tree:" >&2
  diff <(cat "$record") <(status) | sed -n 's/^> /  /p' >&2
  exit 1
fi
