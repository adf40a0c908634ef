// Assembly listings (-a): one record per source line while assembling,
// each owning the frags made for that line, and the paged report written
// after the object: line numbers, addresses, the bytes in hex, messages,
// interleaved high-level source and the symbol table.
#pragma once

#include <string>
#include <vector>

// Listing option bits (-a sub-options).
enum : int {
  listing_bit_lines = 1,                   // l
  listing_bit_symbols = 2,                 // s
  listing_bit_no_forms = 4,                // n
  listing_bit_high_level = 8,              // h
  listing_bit_no_debug = 16,               // d
  listing_bit_no_false_conditionals = 32,  // c
  listing_bit_macros = 64,                 // m
  listing_bit_general = 128,               // g
};

// The -a options of a run (the assembly's `listing`).
struct listing_settings {
  int flags = 0;            // nothing of the listing runs while 0
  std::string output_name;  // empty: standard output
  int hex_words_first = 1;
  int hex_words_next = 1;
  int source_width = 100;
  int continuation_lines = 4;
};

// Parses the sub-options of -a (ARGUMENT may be null); false and *BAD set
// for a letter that is no sub-option.
bool listing_parse_options(const char *argument, char *bad);

// While assembling (all do nothing while listing is off).
void listing_add_line(const char *text);
void listing_set_source_line(unsigned line);
void listing_set_source_file(const std::string &name);
void listing_set_file(const std::string &name);
// 1: list again from this line; 0: stop; 2: stop after this line.
void listing_list(int on);

// Directive handlers.
void s_listing_eject(int);
void s_listing_list(int on);
void s_listing_page_size(int width_only);
void s_listing_no_paging(int);
void s_listing_title(int is_subtitle);

// Writes the listing to NAME (null or empty: standard output); ARGUMENTS
// are the command line as received, for the general-information header.
void listing_output(const std::string &name, const std::vector<std::string> &arguments);
