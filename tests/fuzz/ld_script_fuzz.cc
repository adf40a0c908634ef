// Fuzz target for the linker-script language: the first byte picks what the
// rest is parsed as (script, MRI command file, version script, dynamic list
// or --defsym text); the statements built are then printed and their
// expressions evaluated as the early layout phases would.  A fatal message
// is a normal outcome (caught here); a crash, a hang or a runaway
// allocation is a finding.
#include <cstdint>
#include <string>

#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "ld/search.h"
#include "libmoru/exit_cleanup.h"
#include "tests/fuzz/fuzz_target.h"
#include "vof/section.h"

namespace {

struct fatal_exit {};
void throw_fatal() { throw fatal_exit{}; }

// The statement list with its first records and the target's page sizes,
// as the driver starts a link.
void start_link() {
  program_name = "ld";
  layout_init();
  the_link().config.maxpagesize = 0x10000;
  the_link().config.commonpagesize = 0x1000;
}

// Evaluates the statements of LIST in SECTION (the absolute section at the
// top level, a stand-in output section inside one).
void evaluate(link_statement *s, vof_section *section, vof_section *inner) {
  uint64_t dot = section->vma;
  for (; s != nullptr; s = s->next) {
    switch (s->kind) {
      case statement_kind::assignment: {
        expression_tree *e = static_cast<assignment_statement *>(s)->expression;
        (void)expression_text(e);
        fold_tree(e, section, &dot);
        break;
      }
      case statement_kind::output_section: {
        auto *os = static_cast<output_section_statement *>(s);
        (void)expression_text(os->address);
        fold_tree(os->address, section, &dot);
        evaluate(os->children.head, inner, inner);
        break;
      }
      case statement_kind::data:
        fold_tree(static_cast<data_statement *>(s)->expression, section, &dot);
        break;
      default:
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
  // INCLUDE opens files by name; keep the target off the file system.
  if (text.find("INCLUDE") != std::string::npos) return 0;
  const int kind = data[0] % 5 + 1;
  link_run link;  // each input in a fresh link
  start_link();
  vof_section section{};
  section.name = ".fuzz";
  section.vma = 0x1000;
  section.output_section = &section;
  _xexit_cleanup = throw_fatal;
  try {
    if (kind == script_input_defsym)
      parse_defsym(text, 1);
    else
      parse_script_text(text, "fuzz.ld", kind);
    for (int phase : {phase_first, phase_mark, phase_allocating}) {
      the_link().expressions->expression_state.phase = phase;
      the_link().expressions->expression_state.data_segment =
          data_segment_state{};  // as each sizing pass does
      evaluate(the_link().statements->statement_list_main.head, vof_abs_section_ptr, &section);
    }
  } catch (const fatal_exit &) {
  }
  _xexit_cleanup = nullptr;
  return 0;
}
