// The complaints about malformed debug information (zek/types/complaints.h)
// and the parsers that tell which compiler produced a unit from its
// producer string.
#pragma once

#include "zek/types/complaints.h"

// "TOLK <language> MAJOR.MINOR...": true with both numbers read.
bool producer_is_ocra_compiler(const char *producer, int *major, int *minor);
// -1 unless the family's 4.x or later; the largest int past 4; else the minor.
int ocra_compiler_4_minor(const char *producer);
bool producer_is_intel_compiler(const char *producer, int *major, int *minor);
// clang's C, C++ and Objective-C front ends: "clang version 14.0.6",
// "Debian clang version 14.0.6".
bool producer_is_clang(const char *producer);
