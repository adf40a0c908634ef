#!/bin/sh
# Runs a command with host addresses (host_addresses.sed) and the case's own
# folder masked in its standard output, so dumps that print record
# addresses compare from run to run.
set -e
"$@" > masked.tmp
sed -f "$(dirname "$0")/host_addresses.sed" -e "s#$PWD#WORK#g" masked.tmp
rm -f masked.tmp
