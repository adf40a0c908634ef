// Work state and grammar operations shared by the two halves of the
// old-style demangler: whole names and signatures (cplus_demangle_old.cc),
// and types, argument lists, class names and templates
// (cplus_demangle_old_types.cc).  Every operation takes a cursor into a
// NUL-terminated mangled text and advances it past what it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libmoru/cplus_demangle_old.h"

namespace old_demangle {

// What a type is, for the template value that follows it; 0 is failure.
enum type_kind : int {
  tk_none = 0,
  tk_pointer = 1,
  tk_reference = 2,
  tk_integral = 3,
  tk_bool = 4,
  tk_char = 5,
  tk_real = 6,
};

// Shared by one top-level demangling and every whole name it demangles
// inside: back-references and repeats can make crafted names exponential,
// so copies are paid for out of a budget, and nesting is bounded.
struct old_limits {
  int64_t work_left;
  int depth = 0;
};

inline constexpr int max_nesting = 200;

struct old_work {
  int options = 0;
  std::vector<std::string> types;   // mangled text of earlier arguments
  std::vector<std::string> knames;  // qualified class names, for K
  std::vector<std::string> bnames;  // type names by slot, for B; empty until known
  int constructor = 0;              // odd while a constructor name is pending; 2: global
  int destructor = 0;
  bool static_type = false;
  int type_quals = 0;  // 1 const, 2 volatile, 4 __restrict
  bool imported = false;
  bool template_args_recorded = false;
  std::vector<std::string> template_args;
  int forgetting = 0;
  std::optional<std::string> previous_argument;
  int repeats = 0;
  long template_start = -1;
  old_limits *limits = nullptr;

  bool style(int bits) const { return (options & bits) != 0; }
  bool params() const { return (options & DEMANGLE_PARAMS) != 0; }
  bool ansi() const { return (options & DEMANGLE_ANSI) != 0; }
  bool java() const { return (options & DEMANGLE_JAVA) != 0; }
  const char *scope() const { return java() ? "." : "::"; }
  // Takes N units from the budget; false once it is spent.
  bool charge(size_t n) {
    limits->work_left -= static_cast<int64_t>(n < (1u << 30) ? n : (1u << 30));
    return limits->work_left >= 0;
  }
};

// One level of nesting and one unit of work for its lifetime.
class nest {
 public:
  explicit nest(old_limits &limits) : limits_(limits) {
    ok_ = ++limits_.depth <= max_nesting && --limits_.work_left >= 0;
  }
  explicit nest(old_work &work) : nest(*work.limits) {}
  nest(const nest &) = delete;
  nest &operator=(const nest &) = delete;
  ~nest() { --limits_.depth; }
  explicit operator bool() const { return ok_; }

 private:
  old_limits &limits_;
  bool ok_;
};

struct old_operator {
  const char *code;
  const char *text;
  bool ansi;
};
extern const old_operator operator_table[79];

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_joiner(char c);
// Puts FRONT before TEXT.  (Built anew rather than with insert, which some
// compilers warn about falsely when optimising.)
void prepend(std::string &text, std::string_view front);
// True when at least N characters remain before the end of the text.
bool fits(const char *p, long n);

int read_count(const char *&p);
int read_count_with_underscores(const char *&p);
int read_short_count(const char *&p);

void remember_type(old_work &work, const char *start, size_t length);
void forget_types(old_work &work);
void remember_kname(old_work &work, const std::string &name);
size_t reserve_bname(old_work &work);
void remember_bname(old_work &work, size_t slot, const std::string &name);

// A whole name demangled in any style with the budget of the name it is
// part of.
std::optional<std::string> demangle_nested(const std::string &name, int options,
                                           old_limits &limits);
std::optional<std::string> demangle_old_style(old_work &work, const char *mangled);

int parse_type(old_work &work, const char *&p, std::string &result);
bool parse_arguments(old_work &work, const char *&p, std::string &decl);
bool parse_argument(old_work &work, const char *&p, std::string &out);
bool parse_nested_arguments(old_work &work, const char *&p, std::string &decl);
bool parse_qualified_name(old_work &work, const char *&p, std::string &result, bool function_name,
                          bool append);
bool parse_class_name(old_work &work, const char *&p, std::string &out);
void parse_cfront_template_name(old_work &work, const char *&p, long length, std::string &out);
bool parse_template(old_work &work, const char *&p, std::string &out, std::string *bare,
                    bool as_type, bool remember);
bool parse_template_template_parameter(old_work &work, const char *&p, std::string &out);
int parse_template_value(old_work &work, const char *&p, std::string &out, int kind);
bool parse_template_expression(old_work &work, const char *&p, std::string &out, int kind);

}  // namespace old_demangle
