#!/bin/sh
# Stands in for a tool the plug-in wrappers start: prints its arguments,
# one a line, and ends as an argument "--exit=N" or "--kill=SIGNAL" asks.
for word in "$@"; do
  printf '%s\n' "$word"
done
for word in "$@"; do
  case $word in
    --exit=*) exit "${word#--exit=}" ;;
    --kill=*) kill -s "${word#--kill=}" $$ ;;
  esac
done
exit 0
