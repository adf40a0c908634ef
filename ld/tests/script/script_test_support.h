// Shared by the script-language tests: a fixture that gives every test a
// fresh linker state, turns the fatal exit of a message into an exception
// the test can catch, and a text dump of the statement list to compare with.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "ld/script/tokens.h"
#include "libmoru/exit_cleanup.h"

namespace ldtest {

// Thrown where the linker would have exited after a fatal message.
struct fatal_exit {};

// What a run wrote on standard error, and whether it ended in a fatal exit.
struct run_result {
  std::string err;
  bool fatal = false;
};

namespace detail {
inline void throw_fatal() { throw fatal_exit{}; }

inline std::string hex(uint64_t v) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(v));
  return buffer;
}

inline const char *or_none(const char *s) { return s != nullptr ? s : "(none)"; }

inline std::string fill_text(const fill_pattern *fill) {
  std::string out;
  for (size_t i = 0; i < fill->size; ++i) {
    char b[4];
    std::snprintf(b, sizeof b, "%02x", fill->data[i]);
    out += b;
  }
  return out;
}

inline std::string spec_text(const wildcard_spec &spec) {
  std::string out = or_none(spec.name);
  if (spec.sorted != sort_none) out = "sort" + std::to_string(spec.sorted) + "(" + out + ")";
  if (spec.exclude_list != nullptr) {
    std::string ex;
    for (name_node *n = spec.exclude_list; n != nullptr; n = n->next)
      ex = std::string(n->name) + (ex.empty() ? "" : " ") + ex;
    out = "exclude(" + ex + ")" + out;
  }
  if (spec.section_flags != nullptr) {
    std::string flags;
    for (section_flag_list *f = spec.section_flags->list; f != nullptr; f = f->next)
      flags = std::string(f->negated ? "!" : "") + f->name + (flags.empty() ? "" : "&") + flags;
    out = "flags(" + flags + ")" + out;
  }
  return out;
}

inline void dump_list(std::string &out, link_statement *s, int indent) {
  for (; s != nullptr; s = s->next) {
    out.append(static_cast<size_t>(indent), ' ');
    switch (s->kind) {
      case statement_kind::output_section: {
        auto *os = static_cast<output_section_statement *>(s);
        out += "section " + std::string(os->name);
        if (os->address != nullptr) out += " addr=" + expression_text(os->address);
        if (os->load_address != nullptr) out += " at=" + expression_text(os->load_address);
        if (os->section_alignment >= 0) out += " align=" + std::to_string(os->section_alignment);
        if (os->subsection_alignment >= 0)
          out += " subalign=" + std::to_string(os->subsection_alignment);
        if (os->section_type != 0) out += " type=" + std::to_string(os->section_type);
        if (os->constraint != 0)
          out += " constraint=" + std::string(script_token_name(os->constraint));
        if (os->region != nullptr) out += std::string(" region=") + os->region->names.name;
        if (os->load_region != nullptr)
          out += std::string(" lma_region=") + os->load_region->names.name;
        for (phdr_ref *p = os->phdrs; p != nullptr; p = p->next) out += std::string(" :") + p->name;
        if (os->fill != nullptr) out += " fill=" + fill_text(os->fill);
        if (os->end_expression != nullptr) out += " end=" + expression_text(os->end_expression);
        out += "\n";
        dump_list(out, os->children.head, indent + 2);
        break;
      }
      case statement_kind::assignment:
        out +=
            "assign " + expression_text(static_cast<assignment_statement *>(s)->expression) + "\n";
        break;
      case statement_kind::input: {
        auto *in = static_cast<input_statement *>(s);
        out += "input " + std::string(or_none(in->filename));
        if (in->local_name != nullptr && in->filename != nullptr &&
            std::string(in->local_name) != in->filename)
          out += " as " + std::string(in->local_name);
        if (in->has(input_flag_as_needed)) out += " as-needed";
        out += "\n";
        break;
      }
      case statement_kind::address:
        out += "address " + std::string(static_cast<address_statement *>(s)->section_name) + "\n";
        break;
      case statement_kind::wild: {
        auto *w = static_cast<wild_statement *>(s);
        out += w->keep_sections ? "keep " : "wild ";
        out += or_none(w->filename);
        if (w->filenames_sorted) out += " sorted";
        if (w->section_flags != nullptr) {
          wildcard_spec spec;
          spec.name = "";
          spec.section_flags = w->section_flags;
          out += " " + spec_text(spec);
        }
        out += " (";
        for (section_pattern *p = w->section_list; p != nullptr; p = p->next)
          out += spec_text(p->spec) + (p->next != nullptr ? " " : "");
        out += ")\n";
        break;
      }
      case statement_kind::object_symbols:
        out += "create_object_symbols\n";
        break;
      case statement_kind::constructors:
        out += "constructors\n";
        break;
      case statement_kind::fill:
        out += "fill " + fill_text(static_cast<fill_statement *>(s)->fill) + "\n";
        break;
      case statement_kind::data: {
        auto *d = static_cast<data_statement *>(s);
        out += std::string("data ") + script_token_name(d->type) + " " +
               expression_text(d->expression) + "\n";
        break;
      }
      case statement_kind::target:
        out += "target " + std::string(static_cast<target_statement *>(s)->target) + "\n";
        break;
      case statement_kind::output:
        out += "output " + std::string(static_cast<output_statement *>(s)->name) + "\n";
        break;
      case statement_kind::group:
        out += "group\n";
        dump_list(out, static_cast<group_statement *>(s)->children.head, indent + 2);
        break;
      case statement_kind::insert: {
        auto *i = static_cast<insert_statement *>(s);
        out += std::string("insert ") + (i->is_before ? "before " : "after ") + i->where + "\n";
        break;
      }
      default:
        out += "kind " + std::to_string(static_cast<int>(s->kind)) + "\n";
        break;
    }
  }
}
}  // namespace detail

// Starts the link a test runs in as the driver starts one: the statement
// list with its first records, and the page sizes of the SPARC ELF target.
inline void start_link() {
  layout_init();
  the_link().config.maxpagesize = 0x10000;
  the_link().config.commonpagesize = 0x1000;
}

inline run_result run_capturing(const std::function<void()> &fn) {
  run_result result;
  ::testing::internal::CaptureStderr();
  _xexit_cleanup = detail::throw_fatal;
  try {
    fn();
  } catch (const fatal_exit &) {
    result.fatal = true;
  }
  _xexit_cleanup = nullptr;
  result.err = ::testing::internal::GetCapturedStderr();
  return result;
}

inline run_result parse_script_string(const std::string &text, const char *name = "script.ld") {
  return run_capturing([&] { parse_script_text(text, name, script_input_script); });
}

inline std::string dump_statements(
    statement_list *list = &the_link().statements->statement_list_main) {
  std::string out;
  detail::dump_list(out, list->head, 0);
  return out;
}

inline std::string dump_script_statements() {
  // Skip startup_input and *ABS*.
  std::string out;
  link_statement *first = the_link().statements->statement_list_main.head;
  if (first != nullptr && first->next != nullptr) detail::dump_list(out, first->next->next, 0);
  return out;
}

class script_test : public ::testing::Test {
 protected:
  void SetUp() override { start_link(); }

  // Goes on in a fresh link of the test's own.
  void start_over() {
    own_link_.reset();
    own_link_.emplace();
    start_link();
  }

 private:
  std::optional<link_run> own_link_;
};

}  // namespace ldtest
