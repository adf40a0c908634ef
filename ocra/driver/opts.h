// The option table's row format, the decoded-option record and the decoding,
// cancellation and dispatch of command-line words.  The rows themselves are
// generated at build time from ocra/options.def.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libdiag/diagnostic.h"
#include "option_codes.h"

enum option_var_kind : int32_t {
  VAR_BOOLEAN = 0,
  VAR_VALUE_IF_SET = 1,
  VAR_CLEAR_MASK = 2,
  VAR_SET_MASK = 3,
  VAR_STRING = 4,
  VAR_ENUMERATED = 5,
  VAR_DEFERRED = 6,
};

// Flag bits of a row.
enum : uint32_t {
  CL_LANG_MASK = 0x7FF,
  CL_PARAMS = 0x10000,
  CL_WARNING = 0x20000,
  CL_OPTIMIZATION = 0x40000,
  CL_DRIVER = 0x80000,
  CL_TARGET = 0x100000,
  CL_COMMON = 0x200000,
  CL_JOINED = 0x400000,
  CL_SEPARATE = 0x800000,
  CL_UNDOCUMENTED = 0x1000000,
};

// Attribute bits of a row.
enum : uint16_t {
  ATTR_DISABLED = 1 << 0,
  ATTR_EXTRA_SEPARATE_MASK = 3 << 1,
  ATTR_ALIAS_NEEDS_SEPARATE = 1 << 3,
  ATTR_ALIAS_NEGATES = 1 << 4,
  ATTR_DRIVER_TAKES_NO_ARG = 1 << 5,
  ATTR_DRIVER_REJECTS = 1 << 6,
  ATTR_NO_NEGATIVE_FORM = 1 << 7,
  ATTR_ARGUMENT_OPTIONAL = 1 << 8,
  ATTR_UNSIGNED_ARGUMENT = 1 << 9,
  ATTR_WIDE_VARIABLE = 1 << 10,
  ATTR_LOWERCASE_ARGUMENT = 1 << 11,
  ATTR_REPORTED = 1 << 12,
};

struct option_row {
  const char *name;
  const char *help;
  const char *missing_argument_message;
  const char *warning_message;
  const char *alias_argument;
  const char *negative_alias_argument;
  uint16_t alias_target;
  uint16_t back_chain;
  uint8_t name_length;
  int32_t negative_index;
  uint32_t flags;
  uint16_t attributes;
  uint16_t variable_location;
  uint16_t enumeration;
  option_var_kind variable_kind;
  int64_t variable_value;
};

struct option_enum_value {
  const char *name;
  int32_t value;
  uint32_t flags;  // 1 canonical, 2 driver only
};

struct option_enum {
  const char *help;
  const char *unknown_message;
  const option_enum_value *values;
};

extern const option_row option_table[OPTION_COUNT];
extern const option_enum option_enums[option_enum_count];

// Special indices following the rows.
enum : unsigned {
  option_unknown = 1201,
  option_ignored = 1202,
  option_program_name = 1203,
  option_input_file = 1204,
};

// Error bits of a decoded option.
enum : int {
  OPT_ERR_DISABLED = 1,
  OPT_ERR_MISSING_ARG = 2,
  OPT_ERR_WRONG_LANG = 4,
  OPT_ERR_UINT_ARG = 8,
  OPT_ERR_ENUM_ARG = 16,
  OPT_ERR_NEGATIVE = 32,
};

struct decoded_option {
  size_t opt_index = 0;
  const char *warning_message = nullptr;
  const char *arg = nullptr;
  const char *orig_option_with_args_text = nullptr;
  const char *canonical_option[4] = {};
  size_t canonical_option_num_elements = 0;
  int32_t value = 1;
  int32_t errors = 0;
};

struct deferred_option {
  size_t opt_index;
  const char *arg;
  int32_t value;
};

// The options record: one slot per field a row stores into.
struct options_record {
  int64_t ints[OPTF_COUNT] = {};
  const char *strings[OPTF_COUNT] = {};
  std::vector<deferred_option> deferred[OPTF_COUNT];
  uint32_t sanitize = 0;  // the sanitizers -fsanitize= asked for (no row of its own)
};

struct option_handlers;
typedef bool (*option_handler_fn)(options_record *opts, options_record *opts_set,
                                  const decoded_option *decoded, unsigned lang_mask, int kind,
                                  source_loc loc, const option_handlers *handlers,
                                  diag_context *dc);
struct option_handlers {
  bool (*unknown_option_callback)(const decoded_option *decoded);
  void (*wrong_lang_callback)(const decoded_option *decoded, unsigned lang_mask);
  size_t num_handlers;
  struct {
    option_handler_fn handler;
    unsigned mask;
  } handlers[3];
};

// Texts made while decoding live as long as the program.
const char *options_store(std::string text);
// Drops every stored text, for a process that runs several command lines
// (the fuzz targets); nothing decoded before may be used afterwards.
void options_store_clear();

size_t lookup_option(const char *text, unsigned lang_mask);
size_t decode_cmdline_option(const char *const *argv, unsigned lang_mask, decoded_option *decoded);
std::vector<decoded_option> decode_command_line(int argc, const char *const *argv,
                                                unsigned lang_mask);
void generate_option(size_t opt_index, const char *arg, int value, unsigned lang_mask,
                     decoded_option *decoded);
void generate_canonical_option(size_t opt_index, const char *arg, int value,
                               decoded_option *decoded);
void read_cmdline_option(options_record *opts, options_record *opts_set,
                         const decoded_option *decoded, source_loc loc, unsigned lang_mask,
                         const option_handlers *handlers, diag_context *dc);
bool dispatch_option(options_record *opts, options_record *opts_set, const decoded_option *decoded,
                     unsigned lang_mask, int kind, source_loc loc, const option_handlers *handlers,
                     bool generated, diag_context *dc);
void store_option_value(options_record *opts, options_record *opts_set, size_t opt_index, int value,
                        const char *arg, int kind, source_loc loc, diag_context *dc);
int parse_unsigned_argument(const char *text);
bool enum_value_of_name(const option_enum_value *values, const char *text, int *value,
                        unsigned lang_mask);
// The preferred name of a value: true when it is marked canonical,
// otherwise the first name with that value (false).
bool enum_name_of_value(const option_enum_value *values, int value, const char **name,
                        unsigned lang_mask);
