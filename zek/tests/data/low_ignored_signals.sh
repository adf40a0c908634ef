#!/bin/sh
# Prints the low hex digit of this process's ignored-signal mask (HUP, INT,
# QUIT, ILL): the rest of the mask depends on what the test run inherited.
sed -n 's/^SigIgn:.*\(.\)$/\1/p' /proc/self/status
