// The memory-writing load that targets reached over a connection use: see
// memory_load.h.
#include "zek/support/session_reset.h"
#include "zek/target/memory_load.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/argv.h"
#include "vof/section.h"
#include "vof/errors.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/support/installed_interface.h"
#include "zek/support/signal_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target.h"
#include "zek/target/target_flash.h"
#include "zek/cli/cli_utils.h"
#include "zek/inferior/progspace.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/support/warnings.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symfile.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/symtab_hooks.h"

int (*deprecated_ui_load_progress_hook)(const char *, unsigned long) = nullptr;

namespace {

struct load_section_progress {
  load_progress_totals *totals;
  const char *section_name;
  uint64_t bytes_sent = 0;
  uint64_t section_bytes = 0;
  uint64_t lma = 0;
  const uint8_t *buffer = nullptr;
};

void load_progress(uint64_t bytes, void *baton) {
  auto *p = static_cast<load_section_progress *>(baton);
  if (!p) return;
  if (bytes == 0 && p->bytes_sent == 0) {
    zekarch *arch = current_architecture();
    int bits = arch ? zekarch_addr_bit(arch) : 32;
    current_uiout->print_message("Loading section %s, size %s lma %s\n", p->section_name,
                                 prefixed_hex_string(p->section_bytes),
                                 target_address_string(bits, p->lma));
    return;
  }
  p->totals->bytes_written += bytes;
  p->lma += bytes;
  p->buffer += bytes;
  p->totals->writes_done++;
  p->bytes_sent += bytes;
  if (check_quit_flag() || (deprecated_ui_load_progress_hook &&
                            deprecated_ui_load_progress_hook(
                                p->section_name, static_cast<unsigned long>(p->bytes_sent))))
    raise_error("Canceled the download");
  load_progress_report_hooks().report(p->section_name, static_cast<unsigned long>(p->bytes_sent),
                                      static_cast<unsigned long>(p->section_bytes),
                                      static_cast<unsigned long>(p->totals->bytes_written),
                                      static_cast<unsigned long>(p->totals->all_sections_size));
}

}  // namespace

void print_transfer_performance(uint64_t bytes, uint64_t writes, int64_t elapsed_ms) {
  ui_out *uiout = current_uiout;
  uiout->output_text("Transfer rate: ");
  if (elapsed_ms < 1) {
    uiout->unsigned_field("transferred-bits", bytes * 8);
    uiout->output_text(" bits in <1 sec");
  } else {
    uint64_t rate = bytes * 1000 / static_cast<uint64_t>(elapsed_ms);
    if (uiout->is_mi_like_p()) {
      uiout->unsigned_field("transfer-rate", rate * 8);
      uiout->output_text(" bits/sec");
    } else if (rate > 1023) {
      uiout->unsigned_field("transfer-rate", rate / 1024);
      uiout->output_text(" KB/sec");
    } else {
      uiout->unsigned_field("transfer-rate", rate);
      uiout->output_text(" bytes/sec");
    }
  }
  if (writes > 0) {
    uiout->output_text(", ");
    uiout->unsigned_field("write-rate", bytes / writes);
    uiout->output_text(" bytes/write");
  }
  uiout->output_text(".\n");
}

void load_by_memory_writes(const char *args, int) {
  if (!args || !*args) error_argument_required("file to load");
  std::unique_ptr<char *, void (*)(char **)> argv(build_argument_vector(args),
                                                  free_argument_vector);
  char **words = argv.get();
  if (!words || !words[0]) error_argument_required("file to load");
  // A leading "~" only: a missing file is then the system's error for it.
  std::string name = words[0][0] == '~' ? zek_tilde_expand(words[0]) : std::string(words[0]);
  uint64_t offset = 0;
  if (words[1]) {
    char *end = nullptr;
    offset = std::strtoull(words[1], &end, 0);
    if (end == words[1]) raise_error("Invalid download offset:%s.", words[1]);
    if (words[2]) raise_error("Too many parameters.");
  }

  zek_vof_ref_ptr handle(zek_vof_open(name.c_str(), nullptr, -1));
  if (!handle) raise_errno_error(name.c_str());
  if (!vof_test_format(handle.get(), vof_object))
    raise_error("\"%s\" is not an object file: %s", name.c_str(), vof_error_text(vof_last_error()));

  load_progress_totals totals;
  std::vector<std::vector<uint8_t>> contents;
  std::vector<std::unique_ptr<load_section_progress>> records;
  std::vector<memory_write_request> requests;
  for (vof_section *s = vof_first_section(handle.get()); s; s = s->next) {
    totals.all_sections_size += s->size;
    if (!(s->flags & LOAD) || s->size == 0) continue;
    contents.emplace_back(static_cast<size_t>(s->size));
    if (!vof_get_section_contents(handle.get(), s, contents.back().data(), 0, s->size))
      raise_error("\"%s\" is not an object file: %s", name.c_str(),
                  vof_error_text(vof_last_error()));
    auto record = std::make_unique<load_section_progress>();
    record->totals = &totals;
    record->section_name = s->name;
    record->section_bytes = s->size;
    record->lma = s->lma + offset;
    record->buffer = contents.back().data();
    requests.push_back(
        {s->lma + offset, s->lma + offset + s->size, contents.back().data(), record.get()});
    records.push_back(std::move(record));
  }

  auto start = std::chrono::steady_clock::now();
  if (target_write_memory_blocks(requests, discard_flash, load_progress) != 0)
    raise_error("Load failed");
  auto finish = std::chrono::steady_clock::now();

  zekarch *arch = current_architecture();
  uint64_t entry = vof_start_address(handle.get());
  if (arch) entry = zekarch_addr_bits_remove(arch, entry);
  ui_out *uiout = current_uiout;
  uiout->output_text("Start address ");
  uiout->address_field("address", arch ? zekarch_addr_bit(arch) : 32, entry);
  uiout->output_text(", load size ");
  uiout->unsigned_field("load-size", totals.bytes_written);
  uiout->output_text("\n");
  regcache_write_pc(current_thread_regcache(), entry);
  // Breakpoints set before the program was loaded may be wrong.
  reset_all_breakpoint_locations();

  auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(finish - start).count();
  print_transfer_performance(totals.bytes_written, totals.writes_done,
                             elapsed < 1000 ? -1 : elapsed / 1000);
}

void _install_memory_load() {
  // The front ends install it at start-up; a fresh session has it so.
  register_session_snapshot(deprecated_ui_load_progress_hook);
}
