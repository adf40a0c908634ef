// Complaints about malformed debug information, counted per message and
// printed only up to the "complaints" limit.
#pragma once

#include "zeksupport/attributes.h"

// The "complaints" setting: how many times each message may be printed.
int &stop_whining();
// Counts and, within the limit, prints one complaint.  Its counter is keyed
// by the format's address, so equal texts at two sites count apart.
void report_symbol_reading_complaint(const char *fmt, ...) ZEK_PRINTF(1, 2);
// The readers' form: with the limit at 0 nothing is counted or formatted.
#define complaint(fmt, ...)                                                      \
  do {                                                                           \
    if (stop_whining() > 0) report_symbol_reading_complaint(fmt, ##__VA_ARGS__); \
  } while (0)
// Forgets every counter, so that a new read may complain again.
void reset_complaint_counters();
// How many complaints were reported since the counters were last reset.
unsigned complaint_count();

void _initialize_complaints();
