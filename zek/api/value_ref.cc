// Counted values and print settings of the front ends: see value_ref.h.
// value_ops.h declares the function value_ref (a reference to a value),
// which must come before the class of that name: declared after it, it
// would hide the class's constructors.
#include "zek/value/value_ops.h"
#include "zek/api/value_ref.h"

#include <new>
#include <type_traits>

#include "zek/api/value_display.h"
#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"
#include "zek/value_record/value_contents.h"
#include "zek/value_record/value_record.h"

static_assert(sizeof(value_print_options) <= 96 && alignof(value_print_options) <= 8,
              "print_settings holds the options in place");
static_assert(std::is_trivially_copyable_v<value_print_options> &&
                  std::is_trivially_destructible_v<value_print_options>,
              "print_settings copies the options as bytes");

print_settings::print_settings() { copy_user_print_options(new (bytes_) value_print_options); }

print_settings::print_settings(const value_print_options &opts) {
  new (bytes_) value_print_options(opts);
}

print_settings::print_settings(const print_settings &other) {
  new (bytes_) value_print_options(other.get());
}

print_settings &print_settings::operator=(const print_settings &other) {
  edit() = other.get();
  return *this;
}

const value_print_options &print_settings::get() const {
  return *std::launder(reinterpret_cast<const value_print_options *>(bytes_));
}

value_print_options &print_settings::edit() {
  return *std::launder(reinterpret_cast<value_print_options *>(bytes_));
}

// The function of the same name hides the class at namespace scope: the
// definitions name it after their own name.
auto value_ref::counted(value *v) -> value_ref {
  if (v) value_add_ref(v);
  return value_ref(v);
}

auto value_ref::kept(value *v) -> value_ref {
  return value_ref(value_detach_from_chain(v).release());
}

value_ref::value_ref(const value_ref &other) : value_(other.value_) {
  if (value_) value_add_ref(value_);
}

auto value_ref::operator=(const value_ref &other) -> value_ref & {
  if (other.value_) value_add_ref(other.value_);
  reset();
  value_ = other.value_;
  return *this;
}

auto value_ref::operator=(value_ref &&other) noexcept -> value_ref & {
  if (this != &other) {
    reset();
    value_ = other.release();
  }
  return *this;
}

value_ref::~value_ref() { reset(); }

value *value_ref::release() {
  value *v = value_;
  value_ = nullptr;
  return v;
}

void value_ref::reset() {
  if (value_) value_decref(release());
}

type_ref value_ref::type() const { return type_ref(value_type(value_)); }

bool value_ref::lazy() const { return value_lazy(value_) != 0; }

void value_ref::fetch() const {
  if (value_lazy(value_)) value_fetch_lazy(value_);
}

bool value_ref::optimized_out() const { return value_is_optimized_out(value_) != 0; }

uint64_t value_ref::address() const { return value_address(value_); }

value *value_ref::address_value() const { return value_take_address(value_); }

void value_ref::print(ui_file *stream, const print_settings &settings,
                      const language_defn *language) const {
  value_print_common(value_, stream, 0, &settings.get(), language ? language : current_language());
}

std::string value_ref::text(const print_settings &settings, const language_defn *language) const {
  string_file stream;
  print(&stream, settings, language);
  return stream.release();
}

// ---- What the machine interface asks of values ----

auto value_ref::evaluate(const char *text) -> value_ref {
  return counted(parse_eval_expression(text));
}

auto value_ref::evaluate_type(const char *text) -> value_ref {
  expression_up expr = parse_whole_expression(text);
  return counted(evaluate_expression_type(expr.get()));
}

uint64_t value_ref::as_address() const { return value_to_address(value_); }

int64_t value_ref::as_integer() const { return value_to_longest(value_); }

std::string value_ref::expression_text() const { return expression_value_text(value_); }

std::string value_ref::listed_text() const { return listed_value_text(value_, nullptr); }

bool value_ref::simple_listed() const { return simple_listing_shows(value_type(value_)); }

value_scope::value_scope() : mark_(value_chain_mark()) {}

value_scope::~value_scope() { value_chain_release_to_mark(mark_); }
