// The "write" setting of the executable target, which start-up sets from the
// write option, and the opening of executable and core files as far as it
// goes without the executable and core targets.
#include "zek/target/exec.h"

#include <algorithm>

#include <sys/stat.h>

#include <cstring>

#include "vof/section.h"
#include "vof/vof.h"
#include "zek/cli/cli_cmds.h"
#include "zek/infrun/progspace.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/host.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

bool write_files = false;

static const char zek_source_file[] = "zek/exec";

// ---------------------------------------------------------------------------
// The section table.

void target_section_array::rebuild_index() const {
  m_by_addr.resize(sections.size());
  for (unsigned i = 0; i < m_by_addr.size(); ++i) m_by_addr[i] = i;
  std::stable_sort(m_by_addr.begin(), m_by_addr.end(), [this](unsigned a, unsigned b) {
    return sections[a].addr < sections[b].addr;
  });
  m_overlapping = false;
  for (size_t i = 1; i < m_by_addr.size(); ++i)
    if (sections[m_by_addr[i]].addr < sections[m_by_addr[i - 1]].endaddr) m_overlapping = true;
  m_index_valid = true;
}

const target_section *target_section_array::find(CORE_ADDR addr) const {
  if (!m_index_valid || m_by_addr.size() != sections.size()) rebuild_index();
  if (m_overlapping) {
    // Overlapping entries (overlays, relocated copies): table order decides.
    for (const target_section &s : sections)
      if (s.addr <= addr && addr < s.endaddr) return &s;
    return nullptr;
  }
  auto it = std::upper_bound(m_by_addr.begin(), m_by_addr.end(), addr,
                             [this](CORE_ADDR a, unsigned i) { return a < sections[i].addr; });
  if (it == m_by_addr.begin()) return nullptr;
  const target_section &s = sections[*(it - 1)];
  return addr < s.endaddr ? &s : nullptr;
}

target_section_array &current_target_sections() {
  static target_section_array table;
  return table;
}

target_xfer_status section_table_transfer(zek_byte *readbuf, const zek_byte *writebuf,
                                          ULONGEST offset, ULONGEST len, ULONGEST *xfered_len,
                                          const target_section_array &table,
                                          const char *section_name) {
  zek_assert_as(len > 0, "failed internal consistency check");
  const target_section *hit = nullptr;
  if (section_name == nullptr) {
    hit = table.find(offset);
  } else {
    for (const target_section &s : table.sections)
      if (std::strcmp(s.the_section->name, section_name) == 0 && s.addr <= offset &&
          offset < s.endaddr) {
        hit = &s;
        break;
      }
  }
  if (hit == nullptr) return TARGET_XFER_END;
  ULONGEST n = offset + len <= hit->endaddr ? len : hit->endaddr - offset;
  vof_section *sec = hit->the_section;
  bool ok = writebuf != nullptr
                ? vof_set_section_contents(sec->owner, sec, writebuf, offset - hit->addr, n)
                : vof_get_section_contents(sec->owner, sec, readbuf, offset - hit->addr, n);
  if (!ok) return TARGET_XFER_END;
  *xfered_len = n;
  return TARGET_XFER_MOVED;
}

namespace {

void show_write_files(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Writing into executable and core files is %s.\n", value);
}

// The file must be there before anything else is said about it.
void require_file(const char *name) {
  struct stat st;
  if (stat(name, &st) != 0) raise_errno_error(name);
}

}  // namespace

// Until the executable target exists, attaching a file checks that it is an
// object file and records its name in the program space; its sections are
// not yet readable as target memory.
void exec_file_attach(const char *name, int) {
  require_file(name);
  zek_vof_ref_ptr handle(zek_vof_open(name, nullptr, -1));
  if (!handle)
    raise_error("\"%s\": could not open as an executable file: %s", name,
                vof_error_text(vof_last_error()));
  if (!vof_test_format(handle.get(), vof_object))
    raise_error("\"%s\": not in executable format: %s", name, vof_error_text(vof_last_error()));
  current_program_space()->exec_filename = zek_abspath(name);
}

void core_file_command(const char *name, int) {
  require_file(name);
  raise_error("\"%s\": could not open as a core file: not supported.", name);
}

void _initialize_exec() {
  add_setshow_boolean_setting("write", class_support, &write_files,
                              "Set writing into executable and core files.",
                              "Show writing into executable and core files.", nullptr, nullptr,
                              show_write_files, &setlist, &showlist);
}
