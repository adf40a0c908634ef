// The core-file writer: the command, the output file, the note section,
// a "load" section per memory region (without contents where an object
// file already holds the bytes), their program headers and contents
// copied from target memory in 1 MiB reads.  The file is written under a
// temporary name beside the one asked for and renamed when complete, so a
// failed run leaves any file of that name as it was.
#include "zek/target/gcore.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/written_file.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/utils.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/exec.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zek/support/warnings.h"
#include "zeksupport/print_utils.h"

namespace {

// Saves the debugged process by building a core file in stages on one output handle. The command
// makes a core_output_file, whose constructor opens the handle, passes that handle to
// write_core_file_contents, and calls commit() last. In between, the region walk calls
// add_core_memory_segment to create sized sections, then program headers are recorded for the
// sections, and only then are bytes copied in. The section flags and vma set during the walk carry
// the decisions to the later stages. An error raised before commit() finishes leaves the clean-up
// to the destructor.
constexpr size_t copy_chunk = 1048576;

const char *vof_error_now() { return vof_error_text(vof_last_error()); }

const char *target_address(CORE_ADDR addr) {
  return target_address_string(zekarch_addr_bit(target_zekarch()), addr);
}

// Whether an object file already holds the bytes of [vaddr, vaddr + size).
bool region_in_objfile(CORE_ADDR vaddr, ULONGEST size) {
  for (objfile *of : current_program_space()->objfiles) {
    // Separate debug files are passed over in favour of the object file they belong to, and an
    // object file with no open handle cannot supply bytes later.
    if (of->separate_debug_objfile_backlink != nullptr || of->ovof == nullptr) continue;
    for (obj_section &os : of->sections) {
      vof_section *s = os.the_vof_section;
      if (s == nullptr) continue;
      // The section is widened to its alignment before comparing. With alignment_power 4, address
      // 0x1008 and size 0x10, align is 16 and the range becomes 0x1000 to 0x1020.
      CORE_ADDR align = CORE_ADDR(1) << s->alignment_power;
      CORE_ADDR at = os.addr;  // the section's address with the objfile's offset
      CORE_ADDR start = at & ~(align - 1);
      CORE_ADDR end = (at + s->size + align - 1) & ~(align - 1);
      // Containment in either direction counts; a region that only partly overlaps the section
      // does not.
      if ((vaddr >= start && vaddr + size <= end) || (start >= vaddr && end <= vaddr + size))
        return true;
    }
  }
  return false;
}

// Callback for the region walks, with the output handle passed through data. Zero means carry on,
// also for a region that was deliberately ignored; nonzero reports failure and stops
// find_memory_regions_from_objfiles at once.
int add_core_memory_segment(CORE_ADDR vaddr, unsigned long size, int read, int write, int exec,
                            int modified, void *data) {
  auto *obfd = static_cast<vof *>(data);
  if (!read && !write && !exec && !modified) {
    if (zek_session.info_verbose)
      printf_paged(zek_stdout, "Ignore segment, %s bytes at %s\n", unsigned_decimal_string(size),
                   target_address(vaddr));
    return 0;
  }
  uint32_t flags = ALLOC | LOAD | HAS_CONTENTS;
  // No shared-library layer here asks to keep read-only data in the core.
  if (!write && !modified && region_in_objfile(vaddr, size))
    flags &= ~uint32_t(LOAD | HAS_CONTENTS);
  if (!write) flags |= READONLY;
  flags |= exec ? CODE : DATA;
  // Every memory segment gets the same name, so this has to be the call that makes a new section
  // even when one called "load" exists. The later stages recognise segments by that name.
  vof_section *s = vof_new_section_always_with_flags(obfd, "load", flags);
  if (s == nullptr) {
    report_warning("Couldn't make gcore segment: %s", vof_error_now());
    return 1;
  }
  if (zek_session.info_verbose)
    printf_paged(zek_stdout, "Save segment, %s bytes at %s\n", unsigned_decimal_string(size),
                 target_address(vaddr));
  if (!vof_set_section_size(s, size)) return 1;
  // copy_core_segment_contents reads target memory from this address, so it must be the region's
  // address in the process.
  s->vma = vaddr;
  s->lma = 0;
  return 0;
}

void record_core_segment_header(vof *obfd, vof_section *s) {
  // These are the ELF segment types for loadable and note segments. Comparing four characters lets
  // "note0" count as a note.
  unsigned long type = std::strncmp(s->name, "load", 4) == 0   ? 1
                       : std::strncmp(s->name, "note", 4) == 0 ? 4
                                                               : 0;
  // Read permission is always given; 2 adds write and 1 adds execute. Writable data therefore gets
  // 6 and read-only code 5.
  uint32_t p_flags = 4;
  if (!(s->flags & READONLY)) p_flags |= 2;
  if (s->flags & CODE) p_flags |= 1;
  if (!vof_record_phdr(obfd, type, true, p_flags, false, 0, false, false, 1, &s))
    report_warning("Couldn't record the program header of `%s': %s", s->name, vof_error_now());
}

void copy_core_segment_contents(vof *obfd, vof_section *s) {
  // Segments whose bytes an object file holds lost LOAD when they were created, and the note
  // section never had it, so both are passed over here. The former keep their header and size.
  if (!(s->flags & LOAD) || std::strncmp(s->name, "load", 4) != 0) return;
  ULONGEST total = s->size;
  if (total == 0) return;
  size_t chunk = size_t(std::min<ULONGEST>(total, copy_chunk));
  std::vector<zek_byte> buf(chunk);
  ULONGEST offset = 0;
  while (total > 0) {
    // The last read shrinks to what is left: a segment of 2.5 MiB is copied as 1 MiB, 1 MiB and
    // 0.5 MiB. The buffer keeps its first size, which is the largest needed.
    chunk = size_t(std::min<ULONGEST>(chunk, total));
    if (target_read_memory_exact(s->vma + offset, buf.data(), chunk) != 0) {
      report_warning("Memory read failed for corefile section, %s bytes at %s.",
                     unsigned_decimal_string(chunk), target_address(s->vma));
      return;
    }
    if (!vof_set_section_contents(obfd, s, buf.data(), file_ptr(offset), chunk)) {
      report_warning("Failed to write corefile contents (%s).", vof_error_now());
      return;
    }
    total -= chunk;
    offset += chunk;
  }
}

}  // namespace

// The format comes from the architecture if it names one, otherwise from the current executable;
// with neither, null is passed on. On success the caller owns the handle and must close it; on the
// error paths after opening it is closed here without writing.
vof *create_core_output_file(const char *filename, const char *shown_name) {
  zekarch *arch = target_zekarch();
  const char *target = nullptr;
  if (zekarch_gcore_vof_target_p(arch))
    target = zekarch_gcore_vof_target(arch);
  else if (vof *exec = current_exec_vof())
    target = exec->vector->format_name;
  vof *obfd = vof_openw(filename, target);
  if (obfd == nullptr) raise_error("Failed to open '%s' for output.", shown_name);
  if (!vof_assign_format(obfd, vof_core)) {
    vof_close_without_writing(obfd);
    raise_error("Failed to open '%s' for output.", shown_name);
  }
  const vof_arch_info *info = zekarch_vof_arch_info(arch);
  if (info == nullptr && current_exec_vof() != nullptr) info = current_exec_vof()->architecture;
  if (info == nullptr || !vof_set_arch_mach(obfd, info->arch, 0)) {
    vof_close_without_writing(obfd);
    raise_error("Can't find vof architecture for corefile (need execfile).");
  }
  return obfd;
}

void write_core_file_contents(vof *obfd) {
  // The stack is told around the writing, whatever happens.
  top_of_target_stack()->prepare_to_generate_core();
  scope_exit generating([] { top_of_target_stack()->done_generating_core(); });
  zekarch *arch = target_zekarch();
  int note_size = 0;
  std::unique_ptr<char[]> note_data;
  if (zekarch_make_corefile_notes_p(arch))
    note_data.reset(zekarch_make_corefile_notes(arch, obfd, &note_size));
  else
    note_data = top_of_target_stack()->make_corefile_notes(obfd, &note_size);
  if (note_data == nullptr || note_size <= 0)
    raise_error("Target does not support core file generation.");
  vof_section *note =
      vof_new_section_always_with_flags(obfd, "note0", ALLOC | READONLY | HAS_CONTENTS);
  if (note == nullptr || !vof_set_section_size(note, vof_size_type(note_size)))
    raise_error("Failed to create 'note' section for corefile: %s", vof_error_now());
  note->vma = 0;
  note->alignment_power = 0;

  // The architecture's own walk is tried first, and the target's walk serves as the fallback when
  // there is none or it returns nonzero.
  bool found = zekarch_find_memory_regions_p(arch) &&
               zekarch_find_memory_regions(arch, add_core_memory_segment, obfd) == 0;
  if (!found && top_of_target_stack()->find_memory_regions(add_core_memory_segment, obfd) != 0)
    raise_error("gcore: failed to get corefile memory sections from target.");

  // Headers are recorded in a pass of their own, so that all of them are in place before the first
  // contents are written.
  for (vof_section *s = vof_first_section(obfd); s != nullptr; s = s->next)
    record_core_segment_header(obfd, s);
  for (vof_section *s = vof_first_section(obfd); s != nullptr; s = s->next)
    copy_core_segment_contents(obfd, s);
  if (!vof_set_section_contents(obfd, note, note_data.get(), 0, vof_size_type(note_size)))
    report_warning("writing note section (%s)", vof_error_now());
}

int find_memory_regions_from_objfiles(target_ops *, find_memory_region_ftype func, void *data) {
  for (objfile *of : current_program_space()->objfiles) {
    if (of->separate_debug_objfile_backlink != nullptr) continue;
    for (obj_section &os : of->sections) {
      vof_section *s = os.the_vof_section;
      // Sections that are neither allocated nor loaded, such as debug information, have no place
      // in process memory.
      if (s == nullptr || !(s->flags & (ALLOC | LOAD))) continue;
      CORE_ADDR at = os.addr;
      // The modified argument is always 1 here, so add_core_memory_segment never drops the
      // contents of these regions, even read-only ones.
      if (int ret = func(at, s->size, 1, !(s->flags & READONLY), (s->flags & CODE) != 0, 1, data))
        return ret;
    }
  }
  if (target_supplies_stack() && target_supplies_registers()) {
    frame_info *frame = get_current_frame();
    zekarch *arch = get_frame_arch(frame);
    CORE_ADDR top = get_frame_id(frame).stack_addr;
    CORE_ADDR sp = frame_stack_pointer(frame);
    // The stack pointer may lie further in than the innermost frame's address; taking it keeps the
    // live end of the stack in the dump.
    if (zekarch_inner_than(arch, sp, top)) top = sp;
    frame_info *outer = frame;
    while (frame_info *prev = get_prev_frame(outer)) outer = prev;
    CORE_ADDR bottom = get_frame_id(outer).stack_addr;
    // The swap makes the range ascending whichever way the stack grows. With the stack pointer at
    // 0x7000 and the outermost frame at 0x7f00, bottom becomes 0x7000 and the size 0xf00.
    if (top < bottom) std::swap(top, bottom);
    func(bottom, top - bottom, 1, 1, 0, 1, data);
  }
  // No inferior calls in this build, so no heap segment is asked for.
  return 0;
}

core_output_file::core_output_file(const std::string &name)
    : m_name(name), m_in_place(written_in_place(name.c_str())) {
  // Beside the final name, so that the rename stays in one file system; a
  // device or FIFO is written in place and keeps its node.
  m_temporary = m_in_place ? name : name + ".XXXXXX";
  if (!m_in_place) {
    // mkstemp replaces the X's inside m_temporary itself and creates the file, which reserves the
    // name. The descriptor is not needed, as the file is opened again by name below.
    int fd = mkstemp(m_temporary.data());
    if (fd < 0) raise_error("Failed to open '%s' for output.", name.c_str());
    close(fd);
  }
  // A constructor that throws gets no destructor call, so the temporary file has to be removed
  // here.
  try {
    m_obfd = create_core_output_file(m_temporary.c_str(), name.c_str());
  } catch (...) {
    if (!m_in_place) unlink(m_temporary.c_str());
    throw;
  }
}

core_output_file::~core_output_file() {
  if (m_obfd != nullptr) vof_close_without_writing(m_obfd);
  // The temporary file goes unless the write got to the rename.
  if (!m_committed && !m_in_place) unlink(m_temporary.c_str());
}

void core_output_file::commit() {
  vof *obfd = m_obfd;
  // Cleared before closing, so that the destructor does not close the handle a second time if the
  // close fails and raises.
  m_obfd = nullptr;
  if (!vof_close_file(obfd)) raise_error("Can't create a corefile");
  if (!m_in_place && std::rename(m_temporary.c_str(), m_name.c_str()) != 0)
    raise_errno_error(m_name.c_str());
  // Set only after the close and the rename have succeeded; until then the destructor still
  // removes the temporary file.
  m_committed = true;
}

void generate_core_file_command(const char *args, int) {
  if (!target_supplies_execution_current())
    raise_error("You can't do that without a process to debug.");
  std::string name;
  if (args != nullptr && *args != '\0')
    name = args[0] == '~' ? zek_tilde_expand(args) : std::string(args);
  else
    name = "core." + std::to_string(inferior_ptid.pid);
  if (zek_session.info_verbose)
    printf_paged(zek_stdout, "Opening corefile '%s' for output.\n", name.c_str());
  core_output_file out(name);
  write_core_file_contents(out.file());
  out.commit();
  printf_paged(zek_stdout, "Saved corefile %s\n", name.c_str());
}

void initialize_gcore_module() {
  cmd_list_element *c = add_command(
      "generate-core-file", class_files, generate_core_file_command,
      "Save a core file with the current state of the debugged process.\nUsage: "
      "generate-core-file [FILENAME]\nArgument is optional filename.  Default filename is "
      "'core.PROCESS_ID'.",
      &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_alias_cmd("gcore", c, class_files, 1, &cli_lists.cmdlist);
}
