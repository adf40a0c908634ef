// Argument parsing for command handlers: numbers written as literals or
// convenience variables, lists of numbers and ranges, keywords, words, and
// the shared error and help texts.
#pragma once

#include <cstdint>
#include <string>

int parse_number_with_trailer(const char **pp, int trailer);
int parse_number_argument(const char **pp);
int parse_number_argument(char **pp);
uint64_t parse_ulongest_argument(const char **pp, int trailer);

class number_or_range_parser {
 public:
  number_or_range_parser() = default;
  explicit number_or_range_parser(const char *text) { init(text); }
  void init(const char *text);
  int next_number();
  void setup_range(int start_value, int end_value, const char *end_ptr);
  bool finished_p() const;
  const char *cur_tok() const { return m_cur_tok; }
  void skip_range() {
    m_in_range = false;
    m_cur_tok = m_end_ptr;
  }
  bool in_range() const { return m_in_range; }
  // The last number of the range being walked.
  int end_value() const { return m_end_value; }

 private:
  const char *m_cur_tok = nullptr;
  int m_last_retval = 0;
  int m_end_value = 0;
  const char *m_end_ptr = nullptr;
  bool m_in_range = false;
};

bool number_in_list(const char *list, int number);
bool consume_argument_keyword(const char **pp, const char *keyword, int len);
const char *strip_trailing_blanks(const char *start, const char *end);
std::string extract_argument_word(const char **pp);
std::string extract_argument_word(char **pp);
[[noreturn]] void error_unrecognized_option(const char *command, const char *args);

struct qcs_flags {
  bool quiet = false;
  bool cont = false;
  bool silent = false;
};
void check_qcs_flags(const char *which_command, const qcs_flags *flags);
// A new heap string (free it).
char *info_print_args_help_text(const char *prefix, const char *entity_kind, bool document_n_flag);

// "Argument required (%s)." with what is missing.
[[noreturn]] void error_argument_required(const char *why);
