// Tracepoint and trace state variable definitions as a target or a trace
// file holds them: the uploaded records, the parsers of their text pieces,
// and the source-string encoding.  Numbers are hexadecimal; texts travel
// as hex pairs.  No parser reads past the end of its piece.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zeksupport/common_types.h"

struct static_tracepoint_marker;

enum uploaded_tp_type {
  uploaded_tracepoint = 0,
  uploaded_fast_tracepoint = 1,
  uploaded_static_tracepoint = 2
};

struct uploaded_tp {
  int number = 0;
  int type = uploaded_tracepoint;
  ULONGEST addr = 0;
  int enabled = 0;
  int step = 0;
  int pass = 0;
  int fast_insn_length = 0;
  std::unique_ptr<std::string> cond;
  std::vector<std::string> actions;
  std::vector<std::string> step_actions;
  std::unique_ptr<std::string> at_string;
  std::unique_ptr<std::string> cond_string;
  std::vector<std::string> cmd_strings;
  int hit_count = 0;
  ULONGEST traceframe_usage = 0;
  uploaded_tp *next = nullptr;
};

struct uploaded_tsv {
  std::string name;
  int number = 0;
  LONGEST initial_value = 0;
  int builtin = 0;
  uploaded_tsv *next = nullptr;
};

// The node of (NUMBER, ADDR), prepended when new.
uploaded_tp *find_or_add_uploaded_tp(int number, ULONGEST addr, uploaded_tp **list);
uploaded_tsv *find_or_add_uploaded_tsv(int number, uploaded_tsv **list);
void free_uploaded_tp_list(uploaded_tp **list);
void free_uploaded_state_variable_list(uploaded_tsv **list);

void parse_tracepoint_line(const char *text, uploaded_tp **list);
void parse_state_variable_line(const char *text, uploaded_tsv **list);
// "hits:usage", added to *HITS and *USAGE.
void parse_tracepoint_counts(const char *text, int *hits, ULONGEST *usage);
// "addr:hexid:hexextra"; *END is left at the "," or the end.
void parse_marker_definition(const char *text, const char **end, static_tracepoint_marker *marker,
                             std::string *extra);
// "%x:%s:%s:%x:%x:" and TEXT as hex, into BUF of SIZE bytes.
void encode_source_text(int number, ULONGEST addr, const char *kind, const char *text, char *buf,
                        size_t size);
