// Fuzz entry point for the tracing layer's text and bytecode readers: the
// input, up to its first NUL, is parsed as a trace status, a tracepoint
// definition piece, a state variable definition and a marker definition;
// the whole input is analysed and listed as agent bytecode.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/ax.h"
#include "zek/support/ui_file.h"
#include "zek/target/target.h"
#include "zek/target/trace_definitions.h"
#include "zek/target/trace_status.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  std::string text(reinterpret_cast<const char *>(data), size);
  text = text.c_str();

  trace_status ts;
  try {
    parse_status_reply(text.c_str(), &ts);
  } catch (const zek_exception &) {
  }
  uploaded_tp *tps = nullptr;
  uploaded_tsv *tsvs = nullptr;
  try {
    parse_tracepoint_line(text.c_str(), &tps);
    parse_state_variable_line(text.c_str(), &tsvs);
  } catch (const zek_exception &) {
  }
  free_uploaded_tp_list(&tps);
  free_uploaded_state_variable_list(&tsvs);
  static_tracepoint_marker marker;
  std::string extra;
  const char *end = nullptr;
  try {
    parse_marker_definition(text.c_str(), &end, &marker, &extra);
  } catch (const zek_exception &) {
  }

  agent_expr ax;
  for (size_t i = 0; i < size && i < 4096; ++i) ax_byte(&ax, data[i]);
  ax_analyse(&ax);
  string_file listing;
  ax_print_listing(&listing, &ax);
  return 0;
}
