// Loading symbol files: the reader registry and standard offsets, opening
// a file and reading it into an objfile in the fixed order, clearing the
// symbol tables, the file-name language table, the symbol-file commands
// and "set print symbol-loading".
#include "zek/symtab/symfile.h"
#include "zek/support/session_reset.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "libmoru/argv.h"
#include "vof/debug.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "libmoru/strutil.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/support/callback_hold.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/utils.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/symtab/build_id.h"

#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/separate_debug.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symfile_load.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/varobj.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/symtab/symfile_debug.h"
#include "zek/symtab/filename_language.h"

// Loads symbol files into objfiles and keeps the rest of the session in step with them. A load
// opens the file, picks the object reader by the file's flavour, settles the section offsets, lets
// the reader read, and then resets breakpoints and notifies observers; later steps rely on earlier
// ones, so the order is fixed. Separate debug files take the same path, with their parent's
// section addresses as input. Reader registries, print settings and this configuration are shared
// by the whole process, and readers must be registered before a file of their format is opened.
// The commands at the end parse their words and call the same loading functions.
symfile_settings symfile_config;

// A file named without a directory is looked for in the current
// directory, then along PATH; the found path is made canonical.
std::string locate_file_on_path(const char *name) {
  std::string path = name[0] == '~' ? zek_tilde_expand(name) : std::string(name);
  std::string found;
  // A name with a slash is taken as given and never searched along PATH.
  if (path.find('/') != std::string::npos || access(path.c_str(), R_OK) == 0) {
    if (access(path.c_str(), R_OK) == 0) found = path;
  } else if (const char *dirs = std::getenv("PATH")) {
    std::string list = dirs;
    // The bound is inclusive so that a trailing empty entry is seen: "/bin:" yields "/bin" and
    // then "", which stands for the current directory.
    for (size_t start = 0; start <= list.size();) {
      size_t end = list.find(':', start);
      if (end == std::string::npos) end = list.size();
      std::string candidate = list.substr(start, end - start);
      candidate = (candidate.empty() ? "." : candidate) + "/" + path;
      if (access(candidate.c_str(), R_OK) == 0) {
        found = candidate;
        break;
      }
      start = end + 1;
    }
  }
  // Whichever way the search failed, it ended in a failed access call, whose errno is reported
  // here.
  if (found.empty()) raise_errno_error(path.c_str());
  // With a null buffer realpath allocates its result, hence the free. If it fails, the path that
  // was found is still usable as it is.
  if (char *real = realpath(found.c_str(), nullptr)) {
    std::string canonical = real;
    std::free(real);
    return canonical;
  }
  return found;
}

namespace {

constexpr char zek_source_file[] = "zek/symfile";

std::vector<std::pair<int, const object_file_reader *>> &symbol_readers() {
  // Built on the first call, so registration works whatever the order in which static objects are
  // initialised.
  static std::vector<std::pair<int, const object_file_reader *>> readers;
  return readers;
}

// Indexed by debug_info_kind.
std::array<const debug_info_reader *, 3> &debug_readers() {
  // Starts as all nulls; debug_reader_for turns a null entry into no_debug_reader.
  static std::array<const debug_info_reader *, 3> readers{};
  return readers;
}

const char print_symbol_loading_off[] = "off";
const char print_symbol_loading_brief[] = "brief";
const char print_symbol_loading_full[] = "full";
// The setting is compared by address, not by text, so print_symbol_loading must point at one of
// these arrays. The null ends the list.
const char *const print_symbol_loading_enums[] = {
    print_symbol_loading_off, print_symbol_loading_brief, print_symbol_loading_full, nullptr};
const char *print_symbol_loading = print_symbol_loading_full;

bool is_symbolless_flavour(vof_flavour f) {
  return f == FLAVOUR_TEKHEX || f == FLAVOUR_SREC || f == FLAVOUR_IHEX;
}

// A section name compared as the linker would place it.
std::string canonical_section_name(const std::string &name) {
  if (name == ".dynbss") return ".bss";
  if (name == ".sdynbss") return ".sbss";
  return name;
}

void print_styled_file_name(const char *format, const char *name) {
  ui_out_styled_string styled{file_name_style().style(), name};
  current_uiout->print_message(format, &styled);
}

}  // namespace

// ---- Readers

// The object readers' defaults that are the standard layout.
void object_file_reader::offsets(objfile *of, const section_addr_info &addrs) const {
  standard_symfile_offsets(of, addrs);
}
symfile_segment_data_up object_file_reader::segments(vof *handle) const {
  return standard_symfile_segments(handle);
}
uint8_t *object_file_reader::relocate(objfile *of, vof_section *section, uint8_t *buffer) const {
  return standard_symfile_relocate(of, section, buffer);
}

// Neither base class has data members, so one shared instance of each is enough for all objfiles.
const object_file_reader no_object_reader;
const debug_info_reader no_debug_reader;

void register_symbol_reader(int flavour, const object_file_reader *reader) {
  // The pointer is not owned and must outlive the registry. The search runs from the front, so the
  // first reader registered for a flavour wins.
  symbol_readers().emplace_back(flavour, reader);
}

// Null means a format known to carry no symbols, and callers go on without a reader. A flavour
// that nobody registered raises an error instead.
const object_file_reader *symbol_reader_for_handle(vof *handle) {
  vof_flavour flavour = vof_flavour_of(handle);
  if (is_symbolless_flavour(flavour)) return nullptr;
  for (auto &[f, reader] : symbol_readers())
    if (f == static_cast<int>(flavour)) return reader;
  raise_error("I'm sorry, Varn, I can't do that.  Symbol format `%s' unknown.",
              vof_vector_name(handle));
}

void register_debug_reader(debug_info_kind kind, const debug_info_reader *reader) {
  // A second registration for the same kind replaces the first, unlike that of the object readers.
  debug_readers()[static_cast<size_t>(kind)] = reader;
}

const debug_info_reader &debug_reader_for(debug_info_kind kind) {
  const debug_info_reader *reader = debug_readers()[static_cast<size_t>(kind)];
  return reader != nullptr ? *reader : no_debug_reader;
}

namespace {

// Tracing wraps both readers, so a choice made under it is wrapped again.
template <typename Install>
void choose_traced(objfile *of, bool traced_after, Install install) {
  // Tracing comes off before the install so that the new reader is set in place of the plain one,
  // not over the wrapper. It goes back on when tracing is enabled and there is a reader to trace.
  if (symfile_debug_installed(of)) {
    zek_assert_as(debug_symfile, "debug_symfile");
    uninstall_symfile_debug_logging(of);
  }
  install();
  if (debug_symfile && traced_after) install_symfile_debug_logging(of);
}

}  // namespace

// A null reader clears both roles, and nothing is then wrapped for tracing.
void objfile_choose_object_reader(objfile *of, const object_file_reader *reader) {
  choose_traced(of, reader != nullptr, [=] {
    of->set_object_reader(reader);
    // Partial symtabs answer while the object reader reads.
    of->set_debug_reader(reader != nullptr ? &psym_reader : nullptr);
  });
}

void objfile_choose_debug_reader(objfile *of, const debug_info_reader *reader) {
  choose_traced(of, of->has_reader(), [=] { of->set_debug_reader(reader); });
}

// Gives the allocated sections of a relocatable file, which all start at 0, distinct addresses. A
// nonzero entry of starts is an address chosen by the caller; the other sections are packed
// upwards from 0 around those. On true the addresses have moved into the sections themselves and
// their entries in starts are 0 again. On false no section has been touched.
bool lay_out_relocatable_sections(vof *handle, std::vector<uint64_t> &starts) {
  if (vof_file_flags(handle) & (EXEC_P | DYNAMIC)) return false;
  // One section with an address of its own means that the file has already been laid out, perhaps
  // by an earlier call.
  for (vof_section *s = vof_first_section(handle); s; s = s->next)
    if ((s->flags & ALLOC) && s->vma != 0) return false;
  // Grows the vector but never shrinks it, so that each section's index is valid below.
  starts.resize(std::max(starts.size(), static_cast<size_t>(zek_vof_count_sections(handle))), 0);
  // The caller's sections as runs of overlapping extents, in address
  // order: their ends rise with their starts, so one pass over them keeps
  // pace with the sections laid out after one another, which lie below
  // each new start and cannot be in its way.
  struct extent {
    uint64_t start, end;
  };
  std::vector<extent> placed;
  for (vof_section *o = vof_first_section(handle); o; o = o->next) {
    uint64_t ostart = (o->flags & ALLOC) ? starts[static_cast<size_t>(o->index)] : 0;
    // Zero stands for "no address given", so a section asked for at address 0 is placed like the
    // rest.
    if (ostart == 0) continue;
    uint64_t oend = ostart + o->size;
    // An extent that wraps past the top of the address space is cut off at the maximum, which
    // keeps end from falling below start.
    placed.push_back({ostart, oend < ostart ? UINT64_MAX : oend});
  }
  std::sort(placed.begin(), placed.end(), [](const extent &a, const extent &b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  std::vector<extent> runs;
  for (const extent &e : placed) {
    // [0x1000, 0x1100) and [0x1080, 0x1200) merge into [0x1000, 0x1200). Extents that merely touch
    // stay separate runs, which does no harm to the pass below.
    if (!runs.empty() && e.start < runs.back().end)
      runs.back().end = std::max(runs.back().end, e.end);
    else
      runs.push_back(e);
  }
  // Not reset for each section: the starts only rise, so a run that ended below one of them cannot
  // matter to a later one.
  size_t next_run = 0;
  uint64_t lowest = 0;
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    if (!(s->flags & ALLOC)) continue;
    uint64_t &offset = starts[static_cast<size_t>(s->index)];
    if (offset != 0) continue;
    // A power of 63 or more is treated as no alignment, which keeps the shift and the rounding
    // within 64 bits.
    uint64_t align = s->alignment_power < 63 ? uint64_t{1} << s->alignment_power : 1;
    // Rounds up to a multiple of the alignment: with 16, 0x1005 becomes 0x1010.
    auto round = [align](uint64_t v) { return (v + align - 1) & ~(align - 1); };
    uint64_t start = round(lowest);
    for (; next_run < runs.size(); ++next_run) {
      const extent &run = runs[next_run];
      if (run.end <= start) continue;
      // The section fits below this run, so the run is kept for the next section. Otherwise the
      // start jumps past it: a section of 0x120 bytes at 0 meets a run [0x100, 0x180) and moves to
      // 0x180.
      if (run.start >= start + s->size) break;
      uint64_t past = round(run.end);
      // Past the top of the address space: left where it was.
      if (past < run.end) break;
      start = past;
    }
    offset = start;
    lowest = start + s->size;
  }
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    if (!(s->flags & ALLOC)) continue;
    uint64_t &offset = starts[static_cast<size_t>(s->index)];
    // The address now lives in the section, so the offset must go back to 0.
    // section_addrs_from_objfile adds the two, and would otherwise count the address twice.
    s->vma = s->lma = offset;
    offset = 0;
  }
  return true;
}

// Fills section_offsets and the four section indexes of the objfile. The addr values are expected
// to be offsets already, as addr_info_make_relative leaves them; for a relocatable file, whose
// sections start at 0, offset and address are the same number.
void standard_symfile_offsets(objfile *of, const section_addr_info &addrs) {
  of->num_sections = zek_vof_count_sections(of->ovof);
  of->section_offsets.assign(static_cast<size_t>(of->num_sections), 0);
  // Entries that matched no section carry index -1 and are passed over.
  for (const section_addr_entry &e : addrs)
    if (e.section_index >= 0 && e.section_index < of->num_sections)
      of->section_offsets[static_cast<size_t>(e.section_index)] = e.addr;

  vof *handle = of->ovof;
  // The result can be ignored: for a linked file the call changes no address and the offsets stay
  // as given.
  lay_out_relocatable_sections(handle, of->section_offsets);
  auto index_of = [&](const char *name) {
    vof_section *s = vof_section_by_name(handle, name);
    return s ? s->index : -1;
  };
  of->sect_index_text = index_of(".text");
  of->sect_index_data = index_of(".data");
  of->sect_index_bss = index_of(".bss");
  of->sect_index_rodata = index_of(".rodata");
  // Files without the usual names: the first section of the text segment
  // stands for text and read-only data, of the data segment for data and
  // bss.
  {
    symfile_segment_data_up data = segment_data_of_handle(handle);
    // With no segment data, or with more than two segments, there is no telling text from data, so
    // the missing indexes stay -1 here.
    if (data && (data->num_segments == 1 || data->num_segments == 2)) {
      for (vof_section *s = vof_first_section(handle); s; s = s->next) {
        if (s->index < 0 || static_cast<size_t>(s->index) >= data->section_segments.size())
          continue;
        int which = data->section_segments[static_cast<size_t>(s->index)];
        auto fill = [&](int *index) {
          // Fills an index only while it is missing, so a section found by name has precedence,
          // and after that the first one in file order.
          if (*index == -1) *index = s->index;
        };
        if (which == 1) {
          fill(&of->sect_index_text);
          fill(&of->sect_index_rodata);
        } else if (which == 2) {
          fill(&of->sect_index_data);
          fill(&of->sect_index_bss);
        }
      }
    }
  }
  bool all_zero = std::all_of(of->section_offsets.begin(), of->section_offsets.end(),
                              [](uint64_t v) { return v == 0; });
  // When each offset is 0, any index gives the right one, so a missing index can become 0 and
  // later code can use it without a check.
  if (all_zero) {
    for (int *index :
         {&of->sect_index_text, &of->sect_index_data, &of->sect_index_bss, &of->sect_index_rodata})
      if (*index == -1) *index = 0;
  }
  // Has to come last, once both the offsets and the sections' own addresses are settled.
  objfile_refresh_section_addresses(of);
}

symfile_segment_data_up standard_symfile_segments(vof *handle) {
  if (!(vof_file_flags(handle) & (EXEC_P | DYNAMIC))) return nullptr;
  uint64_t low = UINT64_MAX, high = 0;
  auto data = std::make_unique<symfile_segment_data>();
  // Sections that are not allocated keep 0, which means no segment.
  data->section_segments.assign(static_cast<size_t>(zek_vof_count_sections(handle)), 0);
  bool any = false;
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    if (!(s->flags & ALLOC)) continue;
    any = true;
    low = std::min(low, s->vma);
    high = std::max(high, s->vma + s->size);
    if (s->index >= 0 && static_cast<size_t>(s->index) < data->section_segments.size())
      data->section_segments[static_cast<size_t>(s->index)] = 1;
  }
  if (!any) return nullptr;
  data->num_segments = 1;
  data->segment_bases = {low};
  data->segment_lengths = {high - low};
  return data;
}

uint8_t *standard_symfile_relocate(objfile *, vof_section *section, uint8_t *buffer) {
  // Null here says that there is nothing to relocate, not that reading failed.
  if (!(section->flags & RELOC)) return nullptr;
  // Every section of its own file (a split debug file, maybe) sits at 0 of
  // itself, as the debugging sections' offsets expect.
  vof *owner = section->owner;
  for (vof_section *s = vof_first_section(owner); s; s = s->next) {
    s->output_section = s;
    s->output_offset = 0;
  }
  return vof_relocated_section_contents_simple(owner, section, buffer, nullptr);
}

uint8_t *symfile_relocate_debug_section(objfile *of, vof_section *section, uint8_t *buffer) {
  return of->object_reader()->relocate(of, section, buffer);
}

symfile_segment_data_up segment_data_of_handle(vof *handle) {
  const object_file_reader *reader = symbol_reader_for_handle(handle);
  // A format without symbols has no segments to give.
  if (reader == nullptr) return nullptr;
  return reader->segments(handle);
}

// The parameter is taken by value, so the caller's ownership ends here and the data is freed on
// return.
void release_segment_data(symfile_segment_data_up) {}

// Turns the segments' run-time bases into per-section offsets. Sections outside any segment keep
// the offset they had.
int symfile_map_offsets_to_segments(vof *handle, const symfile_segment_data *data,
                                    std::vector<uint64_t> &offsets, int num_segment_bases,
                                    const uint64_t *segment_bases) {
  // The base index below is a minimum less one, so both counts must be at least 1.
  zek_assert_as(num_segment_bases > 0, "num_segment_bases > 0");
  zek_assert_as(data != nullptr, "data != NULL");
  zek_assert_as(data->num_segments > 0, "data->num_segments > 0");
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    if (s->index < 0 || static_cast<size_t>(s->index) >= data->section_segments.size() ||
        static_cast<size_t>(s->index) >= offsets.size())
      continue;
    int which = data->section_segments[static_cast<size_t>(s->index)];
    zek_assert_as(0 <= which && which <= data->num_segments,
                  "0 <= which && which <= data->num_segments");
    if (which == 0) continue;
    // When fewer bases than segments are given, the last one serves the remaining segments. With
    // file bases 0x1000 and 0x8000 and the single run-time base 0x401000, sections of both
    // segments move by 0x400000, which keeps their distance.
    size_t base = static_cast<size_t>(std::min(which, num_segment_bases)) - 1;
    offsets[static_cast<size_t>(s->index)] = segment_bases[base] - data->segment_bases[base];
  }
  return 1;
}

// ---- Section address lists

section_addr_info section_addrs_from_handle(vof *handle) {
  section_addr_info out;
  // These are the addresses recorded in the file, without the offsets of any objfile.
  for (vof_section *s = vof_first_section(handle); s; s = s->next)
    if (s->flags & (ALLOC | LOAD)) out.push_back({s->vma, s->name, s->index});
  return out;
}

section_addr_info section_addrs_from_objfile(objfile *of) {
  section_addr_info out = section_addrs_from_handle(of->ovof);
  // Offsets are unsigned and wrap, so a file moved to a lower address still comes out right.
  for (section_addr_entry &e : out) e.addr += objfile_section_offset(of, e.section_index);
  return out;
}

// Rewrites addresses in place as offsets from the handle's own sections, and section indexes as
// the handle's. A .text given at 0x401000 that the file has at 0x1000 becomes 0x400000. The
// indexes in the input may belong to another file, since sections are paired by name. An entry
// that finds no partner ends with offset 0 and index -1.
void addr_info_make_relative(section_addr_info *addrs, vof *handle) {
  vof_section *lowest = nullptr;
  for (vof_section *s = vof_first_section(handle); s; s = s->next)
    if ((s->flags & (ALLOC | LOAD)) &&
        (!lowest || s->vma < lowest->vma || (s->vma == lowest->vma && s->size >= lowest->size)))
      lowest = s;
  uint64_t lower_offset = 0;
  if (!lowest)
    report_warning("no loadable sections found in added symbol-file %s", vof_file_name(handle));
  else
    lower_offset = lowest->vma;

  section_addr_info file_addrs = section_addrs_from_handle(handle);
  auto by_name = [](const section_addr_entry *a, const section_addr_entry *b) {
    int c = canonical_section_name(a->name).compare(canonical_section_name(b->name));
    // The index breaks ties, so repeated names pair up in file order and the result does not
    // depend on the sort.
    return c != 0 ? c < 0 : a->section_index < b->section_index;
  };
  std::vector<section_addr_entry *> given, file;
  for (auto &e : *addrs) given.push_back(&e);
  for (auto &e : file_addrs) file.push_back(&e);
  std::sort(given.begin(), given.end(), by_name);
  std::sort(file.begin(), file.end(), by_name);
  // Kept in the order of the input, not of the sort, because the last loop carries an offset from
  // one entry to the next and looks at its predecessor.
  std::vector<const section_addr_entry *> paired(addrs->size(), nullptr);
  // Both lists are sorted alike, so one forward pass pairs them. Each match uses up its section,
  // so two entries of the same name cannot take the same one.
  size_t fi = 0;
  for (section_addr_entry *g : given) {
    std::string name = canonical_section_name(g->name);
    while (fi < file.size() && canonical_section_name(file[fi]->name) < name) ++fi;
    if (fi < file.size() && canonical_section_name(file[fi]->name) == name) {
      size_t index = static_cast<size_t>(g - addrs->data());
      zek_assert_as(paired[index] == nullptr, "addrs_to_avof_addrs[index_in_addrs] == NULL");
      paired[index] = file[fi++];
    }
  }
  for (size_t i = 0; i < addrs->size(); ++i) {
    section_addr_entry &e = (*addrs)[i];
    if (const section_addr_entry *f = paired[i]) {
      e.section_index = f->section_index;
      // Address 0 means that none was given: the section moves with the last one that had an
      // address. After .text at offset 0x400000, a .data with address 0 also gets 0x400000.
      if (e.addr != 0) {
        e.addr -= f->addr;
        lower_offset = e.addr;
      } else {
        e.addr = lower_offset;
      }
      continue;
    }
    bool quiet = e.name == ".gnu.liblist" || e.name == ".gnu.conflict";
    if (i > 0 && paired[i - 1]) {
      const std::string &prev = (*addrs)[i - 1].name;
      // .dynbss and .bss share one canonical name, so .dynbss may already have taken the file's
      // single .bss. The .bss left over is expected and draws no warning.
      if ((e.name == ".bss" && prev == ".dynbss") || (e.name == ".sbss" && prev == ".sdynbss"))
        quiet = true;
    }
    if (!quiet) report_warning("section %s not found in %s", e.name.c_str(), vof_file_name(handle));
    e.addr = 0;
    // The loops that store offsets skip a negative index, so an unmatched section has no effect on
    // the objfile.
    e.section_index = -1;
  }
}

int objfile_section_index_by_name(objfile *of, const char *name) {
  vof_section *s = of->ovof ? vof_section_by_name(of->ovof, name) : nullptr;
  return s ? s->index : -1;
}

// ---- Loading

bool should_print_symbol_loading(int from_tty, bool is_main, bool full) {
  if (!from_tty && !zek_session.info_verbose) return false;
  if (is_main) return print_symbol_loading != print_symbol_loading_off;
  if (full) return print_symbol_loading == print_symbol_loading_full;
  return print_symbol_loading == print_symbol_loading_brief;
}

vof *open_symbol_file_handle(const char *name) {
  // A target file name does not refer to the host's file system, so it skips the PATH search.
  std::string path = is_target_filename(name) ? std::string(name) : locate_file_on_path(name);
  vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
  if (!handle)
    raise_error("`%s': can't open to read symbols: %s.", path.c_str(),
                vof_error_text(vof_last_error()));
  // Owns the reference while the format is checked, so the error below does not leak the handle.
  // On success release passes it on to the caller, who must drop it.
  zek_vof_ref_ptr holder(handle);
  if (!vof_has_target_filename(handle)) handle->cache_managed = 1;
  if (!vof_test_format(handle, vof_object))
    raise_error("`%s': can't read symbols: %s.", path.c_str(), vof_error_text(vof_last_error()));
  return holder.release();
}

namespace {

void read_objfile_symbols(objfile *of, unsigned add_flags) {
  // What read returns replaces the partial-symbol reader that was answering during the read.
  objfile_choose_debug_reader(of, of->object_reader()->read(of, add_flags));
  of->shared_data->msymbols_loaded = true;
  // Embedded symbols are a last resort, tried when the file has neither symbols nor a separate
  // debug file. The embedded file is linked to its parent before it is read, so the backlink test
  // also stops it from looking for another one inside itself.
  if (!objfile_has_quick_symbols(of) && !of->separate_debug_objfile &&
      !of->separate_debug_objfile_backlink)
    if (zek_vof_ref_ptr embedded = read_mini_debug_info(of))
      add_separate_debug_symbol_file(embedded.get(), vof_file_name(embedded.get()),
                                     add_flags | ADD_NOT_FILENAME, of);
  // Fetched again through the objfile because the steps above may have changed or wrapped the
  // reader.
  const debug_info_reader *reader = of->debug_reader();
  if (!(add_flags & ADD_NO_READ) && reader->reads_psymbols() &&
      !(of->flags & OBJF_QUICK_SYMS_READ)) {
    // Set before reading, so a request made during the read does not start a second one.
    of->flags |= OBJF_QUICK_SYMS_READ;
    reader->read_psymbols(of);
  }
}

// Takes the new objfile from chosen reader to read symbols. If anything after the reader's choice
// throws, the objfile is deleted here, so a caller must not touch it once an error has passed
// through.
void syms_from_objfile(objfile *of, const section_addr_info *addrs, unsigned add_flags) {
  objfile_choose_object_reader(of, symbol_reader_for_handle(of->ovof));
  // A format without symbols still needs its offsets, all zero, because section addresses are
  // computed from them.
  if (!of->has_reader()) {
    of->num_sections = zek_vof_count_sections(of->ovof);
    of->section_offsets.assign(static_cast<size_t>(of->num_sections), 0);
    objfile_refresh_section_addresses(of);
    return;
  }
  bool mainline = add_flags & ADD_MAINLINE;
  // The captures are copies, since the guard may run while the stack unwinds. A failed main file
  // has already cost the old one its place, so the users of symbols are reset as well.
  scope_exit drop_on_error([=] {
    delete of;
    if (mainline) reset_symbol_users(0);
  });
  if (mainline) {
    program_space *ps = current_program_space();
    // The old main file goes before the new one is read. The assertion relies on its destruction
    // clearing the program space's pointer.
    if (objfile *old = ps->symfile_objfile; old && old != of) delete old;
    zek_assert_as(ps->symfile_objfile == nullptr, "symfile_objfile == NULL");
    of->object_reader()->new_init(of);
  }
  section_addr_info local;
  // A copy, because making addresses relative rewrites them, and add_symbol_file_command reads its
  // own list again after the load.
  if (addrs) local = *addrs;
  if (!local.empty()) addr_info_make_relative(&local, of->ovof);
  of->object_reader()->init(of);
  // Offsets must be in place before the symbols are read, since the reader relocates what it reads
  // by them.
  of->object_reader()->offsets(of, local);
  read_objfile_symbols(of, add_flags);
  drop_on_error.release();
}

}  // namespace

objfile *add_objfile_from_handle(vof *handle, const char *name, unsigned add_flags,
                                 const section_addr_info *addrs, unsigned objfile_flags,
                                 objfile *parent) {
  int from_tty = (add_flags & ADD_VERBOSE) != 0;
  bool mainline = (add_flags & ADD_MAINLINE) != 0;
  // A load that defers reading prints nothing, unless the readnow setting is about to force the
  // read.
  bool should_print = should_print_symbol_loading(from_tty, mainline, true) &&
                      (symfile_config.readnow_symbol_files || !(add_flags & ADD_NO_READ));
  // Readnow is tested first, so it wins over readnever and over a parent whose debug information
  // is skipped.
  if (symfile_config.readnow_symbol_files) {
    objfile_flags |= OBJF_EXPAND_AT_LOAD;
    add_flags &= ~ADD_NO_READ;
  } else if (symfile_config.readnever_symbol_files ||
             (parent && (parent->flags & OBJF_SKIP_DEBUG_INFO))) {
    objfile_flags |= OBJF_SKIP_DEBUG_INFO;
    add_flags |= ADD_NO_READ;
  }
  if (add_flags & ADD_NOT_FILENAME) objfile_flags |= OBJF_NOT_FILENAME;
  // Asked before anything is created, so a refusal leaves the current symbols in place.
  if (mainline && from_tty &&
      (any_objfile_has_full_symbols() || any_objfile_has_partial_symbols()) &&
      !ask_yes_no("Load new symbol table from \"%s\"? ", name))
    raise_error("Not confirmed.");
  if (mainline) objfile_flags |= OBJF_MAINLINE;

  // Each read may complain again.
  reset_complaint_counters();
  objfile *of = new objfile(handle, name, objfile_flags);
  // Linked before reading, because read_objfile_symbols looks at the backlink.
  if (parent) add_separate_debug_objfile(of, parent);
  if (should_print) print_styled_file_name("Reading symbols from %ps...\n", name);
  syms_from_objfile(of, addrs, add_flags);
  init_objfile_entry_point(of);
  if ((of->flags & OBJF_EXPAND_AT_LOAD) && of->has_reader()) {
    if (should_print) print_styled_file_name("Expanding full symbols from %ps...\n", name);
    of->debug_reader()->expand_all_symtabs(of);
  }
  if (should_print && !objfile_has_any_symbols(of) && !of->separate_debug_objfile)
    print_styled_file_name("(No debugging symbols found in %ps)\n", name);
  zek_stdout->flush_output();
  // With no reader there are no symbols to affect breakpoints or frames, so observers are told of
  // the file and the rest is skipped. Such a file does not become the main symbol file either.
  if (!of->has_reader()) {
    zek::observers::events.new_objfile.notify(of);
    return of;
  }
  if (mainline) {
    current_program_space()->symfile_objfile = of;
    // Notifies observers with a null objfile first; the notification for this file follows below,
    // after symfile_objfile is set.
    reset_symbol_users(add_flags);
  } else if (!(add_flags & ADD_DEFER_BREAKPOINT_RESET)) {
    // With ADD_DEFER_BREAKPOINT_RESET the caller resets the breakpoints itself, once, when it has
    // finished moving or adding files.
    reset_all_breakpoint_locations();
  }
  zek::observers::events.new_objfile.notify(of);
  static_cast<void>(vof_cache_release_all());
  return of;
}

objfile *add_symbol_file_by_name(const char *name, unsigned add_flags,
                                 const section_addr_info *addrs, unsigned objfile_flags) {
  zek_vof_ref_ptr handle(open_symbol_file_handle(name));
  return add_objfile_from_handle(handle.get(), vof_file_name(handle.get()), add_flags, addrs,
                                 objfile_flags, nullptr);
}

objfile *add_separate_debug_symbol_file(vof *handle, const char *name, unsigned add_flags,
                                        objfile *parent) {
  // The debug file is given its parent's relocated addresses, and reading it turns these into
  // offsets against its own sections. The two files may therefore number their sections
  // differently.
  section_addr_info addrs = section_addrs_from_objfile(parent);
  // Flags outside this list stay with the parent, OBJF_MAINLINE among them.
  unsigned flags =
      parent->flags & (OBJF_UNORDERED_FUNCS | OBJF_FROM_SHLIB | OBJF_EXPAND_AT_LOAD | OBJF_BY_USER);
  return add_objfile_from_handle(handle, name, add_flags, &addrs, flags, parent);
}

void add_main_symbol_file(const char *name, unsigned add_flags, unsigned objfile_flags,
                          uint64_t offset) {
  add_flags |= ADD_MAINLINE;
  objfile *of = add_symbol_file_by_name(name, add_flags, nullptr, objfile_flags);
  // The slide comes after the load, so frames and the language below are worked out from the final
  // addresses.
  if (offset != 0) objfile_slide(of, offset);
  reinit_frame_cache();
  if (!(add_flags & ADD_NO_READ)) choose_initial_language();
}

void load_main_symbol_file(const char *file, int flags) {
  add_main_symbol_file(file, static_cast<unsigned>(flags), 0, 0);
}

// Tries the language recorded for the main program, then that of the main function's symbol, and
// settles for C. It does not return unknown or auto.
language initial_language() {
  language lang = program_main_language();
  if (lang == language_unknown || lang == language_auto) {
    const char *name = program_main_function_name();
    // Must precede the search, which looks only at units already expanded.
    expand_function_unit_by_address(name);
    // The unit read by the function's address holds the program's one
    // definition: found there, no other unit's names are gathered at load.
    block_symbol found;
    for (objfile *of : current_program_space()->objfiles) {
      found = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, name, VAR_DOMAIN);
      if (found.sym) break;
    }
    // The general lookup may expand further units, so it is left for when the search above finds
    // nothing.
    if (!found.sym) found = lookup_symbol_in_scope(name, nullptr, VAR_DOMAIN);
    if (found.sym) lang = found.sym->lang;
  }
  // The placeholder languages parse and print nothing.
  if (lang == language_unknown || lang == language_auto) lang = language_c;
  return lang;
}

void choose_initial_language() {
  select_language(initial_language());
  set_expected_language(current_language());
}

void init_objfile_entry_point(objfile *of) {
  objfile_shared_data *d = of->shared_data;
  // The entry point belongs to the shared data, so it is worked out once even when several
  // objfiles share it.
  if (d->entry_initialised || !of->ovof) return;
  d->entry_initialised = true;
  vof *handle = of->ovof;
  uint32_t file_flags = vof_file_flags(handle);
  // A dynamic file counts when it has a nonzero start address, as position-independent executables
  // do; a plain shared library often has none.
  if (!(file_flags & EXEC_P) && !((file_flags & DYNAMIC) && vof_start_address(handle) != 0)) return;
  uint64_t entry = vof_start_address(handle);
  d->entry_address = entry;
  d->entry_known = true;
  d->entry_section = -1;
  for (size_t i = 0; i < of->sections.size(); ++i) {
    const obj_section &os = of->sections[i];
    if (!os.the_vof_section || vof_is_const_section(os.the_vof_section)) continue;
    // Both sides are addresses as recorded in the file, so the objfile's offsets play no part. The
    // end is exclusive: a section at 0x1000 of size 0x200 holds 0x11ff but not 0x1200.
    if (os.the_vof_section->vma <= entry &&
        entry < os.the_vof_section->vma + os.the_vof_section->size) {
      d->entry_section = static_cast<int>(i);
      break;
    }
  }
  if (d->entry_section == -1) {
    // An entry point outside all sections is assigned to text, so by now the offsets step must
    // have found a text index.
    zek_assert_as(of->sect_index_text != -1, "sect_index_text not initialized");
    d->entry_section = of->sect_index_text;
  }
}

void reset_symbol_users(unsigned add_flags) {
  // Cached frames go first, so nothing that runs below works from frames unwound with the old
  // symbols.
  reinit_frame_cache();
  zek::observers::events.new_objfile.notify(nullptr);
  invalidate_varobjs();
  if (!(add_flags & ADD_DEFER_BREAKPOINT_RESET)) reset_all_breakpoint_locations();
}

void free_all_objfiles() {
  program_space *ps = current_program_space();
  // Starts again from the front each time, because one deletion may take several objfiles off the
  // list and would invalidate an iterator. The loop ends only because deleting an objfile removes
  // it from the list.
  while (!ps->objfiles.empty()) {
    // A separate debug objfile goes with its parent.
    objfile *of = ps->objfiles.front();
    while (of->separate_debug_objfile_backlink) of = of->separate_debug_objfile_backlink;
    delete of;
  }
  reset_symbol_users(0);
}

void objfile_relocate(objfile *of, const std::vector<uint64_t> &new_offsets) {
  // The file itself moves first, since the offsets of its debug files are computed from its new
  // section addresses.
  bool changed = objfile_apply_offsets(of, new_offsets);
  for (objfile *debug : objfile_and_separate_debug(of)) {
    if (debug == of) continue;
    section_addr_info addrs = section_addrs_from_objfile(of);
    addr_info_make_relative(&addrs, debug->ovof);
    zek_assert_as(debug->num_sections == zek_vof_count_sections(debug->ovof),
                  "debug_objfile->num_sections == zek_vof_count_sections (debug_objfile->ovof)");
    // Sections of the debug file without a match in the parent get offset 0.
    std::vector<uint64_t> offsets(static_cast<size_t>(debug->num_sections), 0);
    for (const section_addr_entry &e : addrs)
      if (e.section_index >= 0 && e.section_index < debug->num_sections)
        offsets[static_cast<size_t>(e.section_index)] = e.addr;
    changed |= objfile_apply_offsets(debug, offsets);
  }
  // Done once, after the file and its debug files have all moved, so breakpoints never see them
  // half moved.
  if (changed) reset_all_breakpoint_locations();
}

void symbol_file_clear(int from_tty) {
  program_space *ps = current_program_space();
  // Scripts and internal callers are not asked, nor is a user with no symbols to lose.
  if ((any_objfile_has_full_symbols() || any_objfile_has_partial_symbols()) && from_tty) {
    bool asked = ps->symfile_objfile ? ask_yes_no("Discard symbol table from `%s'? ",
                                                  objfile_name(ps->symfile_objfile))
                                     : ask_yes_no("Discard symbol table? ");
    if (!asked) raise_error("Not confirmed.");
  }
  free_all_objfiles();
  zek_assert_as(ps->symfile_objfile == nullptr, "symfile_objfile == NULL");
  if (from_tty) stdout_printf_paged("No symbol file now.\n");
}

// ---- Commands

namespace {

char *extension_language_value = nullptr;

// "-readnow" and "-readnever" of the symbol-file commands.
bool read_option(const char *arg, unsigned *flags) {
  // Returns false with the flags unchanged when the word is something else, so the caller can try
  // its other options.
  if (std::strcmp(arg, "-readnow") == 0)
    *flags |= OBJF_EXPAND_AT_LOAD;
  else if (std::strcmp(arg, "-readnever") == 0)
    *flags |= OBJF_SKIP_DEBUG_INFO;
  else
    return false;
  return true;
}

// Checked after all words are read, so the order of the two options does not matter.
void check_read_options(unsigned flags) {
  if ((flags & OBJF_EXPAND_AT_LOAD) && (flags & OBJF_SKIP_DEBUG_INFO))
    raise_error("-readnow and -readnever cannot be used simultaneously");
}

// The argument words of a command, split like a shell.
using argument_vector = std::unique_ptr<char *, void (*)(char **)>;
argument_vector split_arguments(const char *args) {
  // Owned by a smart pointer because the parsing loops leave through raise_error in many places.
  // Pointers into the words are valid only as long as this vector.
  return argument_vector(build_argument_vector(args), free_argument_vector);
}

}  // namespace

void symbol_file_command(const char *args, int from_tty) {
  // Loading or clearing deletes objfiles that a running callback may still be using.
  refuse_while_callback_runs("symbol-file");
  dont_repeat_command();
  if (!args) {
    symbol_file_clear(from_tty);
    return;
  }
  argument_vector argv = split_arguments(args);
  unsigned flags = OBJF_BY_USER;
  const char *name = nullptr;
  const char *offset_text = nullptr;
  bool options_done = false;
  for (char **p = argv.get(); p && *p; ++p) {
    const char *arg = *p;
    // After "--" a word is a file name even if it begins with '-', so "symbol-file -- -odd" loads
    // "-odd".
    if (options_done || arg[0] != '-') {
      if (name) raise_error("Unrecognized argument \"%s\"", arg);
      name = arg;
    } else if (std::strcmp(arg, "--") == 0) {
      options_done = true;
    } else if (read_option(arg, &flags)) {
    } else if (std::strcmp(arg, "-o") == 0) {
      if (!p[1]) raise_error("Missing argument to -o");
      // Moves past the value, so that the loop does not take it for the file name.
      offset_text = *++p;
    } else {
      raise_error("Unrecognized argument \"%s\"", arg);
    }
  }
  if (!name) raise_error("no symbol file name was specified");
  check_read_options(flags);
  // Evaluated while the old symbols are still loaded, so the expression may use them, and an error
  // in it leaves them in place.
  uint64_t offset = offset_text ? parse_eval_to_address(offset_text) : 0;
  // Breakpoints are deferred because the offset is applied after the load; the single reset at the
  // end sees the final addresses.
  unsigned add_flags = ADD_DEFER_BREAKPOINT_RESET | (from_tty ? unsigned{ADD_VERBOSE} : 0u);
  add_main_symbol_file(name, add_flags, flags, offset);
  reset_all_breakpoint_locations();
}

namespace {

void add_symbol_file_command(const char *args, int from_tty) {
  dont_repeat_command();
  if (!args) raise_error("add-symbol-file takes a file name and an address");
  argument_vector argv = split_arguments(args);
  struct named_address {
    std::string name;
    std::string expression;
  };
  // The first entry is reserved for the text address, which is given by position. The loop below
  // starts at 1 when none was given.
  std::vector<named_address> sections{{".text", ""}};
  std::string file_name;
  bool have_text = false, have_offset = false, options_done = false;
  // These two flags together mark a file as added by this command, and remove-symbol-file looks
  // for the pair.
  unsigned flags = OBJF_BY_USER | OBJF_FROM_SHLIB;
  std::string offset_text;
  for (char **p = argv.get(); p && *p; ++p) {
    const char *arg = *p;
    if (options_done || arg[0] != '-') {
      if (file_name.empty())
        file_name = zek_tilde_expand(arg);
      else if (!have_text) {
        sections[0].expression = arg;
        have_text = true;
      } else
        raise_error("Unrecognized argument \"%s\"", arg);
    } else if (std::strcmp(arg, "--") == 0) {
      options_done = true;
    } else if (read_option(arg, &flags)) {
    } else if (std::strcmp(arg, "-s") == 0) {
      if (!p[1]) raise_error("Missing section name after \"-s\"");
      // p[1] was checked first, so this read does not go beyond the null that ends the vector.
      if (!p[2]) raise_error("Missing section address after \"-s\"");
      sections.push_back({p[1], p[2]});
      p += 2;
    } else if (std::strcmp(arg, "-o") == 0) {
      if (!p[1]) raise_error("Missing argument to -o");
      offset_text = *++p;
      have_offset = true;
    } else {
      raise_error("Unrecognized argument \"%s\"", arg);
    }
  }
  if (file_name.empty()) raise_error("You must provide a filename to be loaded.");
  check_read_options(flags);

  zekarch *arch = current_architecture();
  // The width affects only how the addresses are printed, so 32 will do when there is no
  // architecture.
  int bits = arch ? zekarch_addr_bit(arch) : 32;
  stdout_printf_unpaged("add symbol table from file \"%s\"", file_name.c_str());
  section_addr_info addrs;
  bool any_section = false;
  for (size_t i = have_text ? 0 : 1; i < sections.size(); ++i) {
    if (!any_section) stdout_printf_unpaged(" at\n");
    any_section = true;
    uint64_t addr = parse_eval_to_address(sections[i].expression.c_str());
    // The index is just the position in this list; the load pairs sections by name and works out
    // the real one on its own copy.
    addrs.push_back({addr, sections[i].name, static_cast<int>(addrs.size())});
    stdout_printf_unpaged("\t%s_addr = %s\n", sections[i].name.c_str(),
                          target_address_string(bits, addr));
  }
  uint64_t offset = 0;
  if (have_offset) {
    offset = parse_eval_to_address(offset_text.c_str());
    stdout_printf_unpaged("%s offset by %s\n",
                          any_section ? "with other sections" : " with all sections",
                          target_address_string(bits, offset));
  } else if (!any_section) {
    stdout_printf_unpaged("\n");
  }
  // The question's text is empty because the lines printed above already describe what is to be
  // added.
  if (from_tty && !ask_yes_no("%s", "")) raise_error("Not confirmed.");

  objfile *of = add_symbol_file_by_name(file_name.c_str(), from_tty ? unsigned{ADD_VERBOSE} : 0u,
                                        &addrs, flags);
  if (!objfile_has_any_symbols(of) && of->shared_data->msymbols.empty())
    report_warning("newly-added symbol file \"%s\" does not provide any symbols",
                   file_name.c_str());
  if (have_offset) {
    // Sections named on the command line stay; every other one moves.
    std::vector<uint64_t> offsets(of->section_offsets.size(), offset);
    // Lists the sections under the file's own indexes, which the entries in addrs do not have.
    // Names are compared in canonical form, so naming .bss covers .dynbss too.
    section_addr_info mine = section_addrs_from_objfile(of);
    for (const section_addr_entry &given : addrs)
      for (const section_addr_entry &e : mine)
        if (canonical_section_name(e.name) == canonical_section_name(given.name) &&
            e.section_index >= 0)
          offsets[static_cast<size_t>(e.section_index)] = 0;
    objfile_relocate(of, offsets);
  }
  reinit_frame_cache();
}

void remove_symbol_file_command(const char *args, int from_tty) {
  refuse_while_callback_runs("remove-symbol-file");
  dont_repeat_command();
  if (!args || !*args) raise_error("remove-symbol-file: no symbol file provided");
  argument_vector argv = split_arguments(args);
  char **words = argv.get();
  objfile *found = nullptr;
  auto user_added = [](objfile *of) {
    // Both flags are needed: symbol-file sets only OBJF_BY_USER, so the main symbol file cannot be
    // removed by this command.
    return (of->flags & OBJF_BY_USER) && (of->flags & OBJF_FROM_SHLIB);
  };
  if (words && words[0] && std::strcmp(words[0], "-a") == 0) {
    if (!words[1]) raise_error("Missing address argument");
    if (words[2]) raise_error("Junk after %s", words[1]);
    uint64_t addr = parse_eval_to_address(words[1]);
    // The search only notes the first match; the deletion waits until the loop is over, since it
    // changes the list being walked.
    for (objfile *of : current_program_space()->objfiles)
      if (user_added(of) && objfile_contains_address(of, addr)) {
        found = of;
        break;
      }
  } else if (words && words[0]) {
    if (words[1]) raise_error("Junk after %s", words[0]);
    std::string name = zek_tilde_expand(words[0]);
    for (objfile *of : current_program_space()->objfiles)
      if (user_added(of) && file_name_compare(name.c_str(), objfile_name(of)) == 0) {
        found = of;
        break;
      }
  }
  if (!found) raise_error("No symbol file found");
  if (from_tty && !ask_yes_no("Remove symbol table from file \"%s\"? ", objfile_name(found)))
    raise_error("Not confirmed.");
  delete found;
  // Observers, frames, variable objects and breakpoints may still refer to the deleted symbols, so
  // all of them are refreshed at once.
  reset_symbol_users(0);
}

void info_extensions_command(const char *, int) {
  stdout_printf_paged("Filename extensions and the languages they represent:");
  stdout_printf_paged("\n\n");
  for (auto &[ext, lang] : extension_languages())
    stdout_printf_paged("\t%s\t- %s\n", ext.c_str(), language_name_of(lang));
}

void set_extension_language(const char *, int, cmd_list_element *) {
  // Splits the value at white space: ".foo c" gives the extension ".foo" and the language name
  // "c". A setting that was never given counts as empty and fails the test for the dot.
  const char *value = extension_language_value ? extension_language_value : "";
  if (*value != '.') raise_error("'%s': Filename extension must begin with '.'", value);
  const char *end = value;
  while (*end && !std::isspace(static_cast<unsigned char>(*end))) ++end;
  std::string ext(value, end);
  while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (!*end) raise_error("'%s': two arguments required -- filename extension and language", value);
  // Looked up before the table is touched, so an error raised for the name leaves the mapping as
  // it was.
  language lang = language_code_of_name(end);
  for (auto &entry : extension_languages())
    if (entry.first == ext) {
      // An extension already in the table is changed in place, so it never has two entries.
      entry.second = lang;
      return;
    }
  add_extension_language(ext.c_str(), lang);
}

void show_extension_language(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Mapping between filename extension and source language is \"%s\".\n", value);
}

}  // namespace

void _initialize_symfile() {
  _initialize_objfiles();
  _initialize_separate_debug();
  _initialize_overlay();
  _initialize_load();
  cmd_list_element *c = add_top_command(
      "symbol-file", class_files, symbol_file_command,
      "Load symbol table from executable file FILE.\nUsage: symbol-file [-readnow | -readnever] "
      "[-o OFF] FILE\nOFF is an optional offset which is added to each section address.\nThe "
      "`file' command can also load symbol tables, as well as setting the file\nto execute.\nThe "
      "'-readnow' option will cause ZEK to read the entire symbol file\nimmediately.  This makes "
      "the command slower, but may make future operations\nfaster.\nThe '-readnever' option "
      "will prevent ZEK from reading the symbol file's\nsymbolic debug information.");
  set_command_completer(c, filename_completer);
  c = add_top_command(
      "add-symbol-file", class_files, add_symbol_file_command,
      "Load symbols from FILE, assuming FILE has been dynamically loaded.\nUsage: add-symbol-file "
      "FILE [-readnow | -readnever] [-o OFF] [ADDR] [-s SECT-NAME SECT-ADDR]...\nADDR is the "
      "starting address of the file's text.\nEach '-s' argument provides a section name and "
      "address, and\nshould be specified if the data and bss segments are not contiguous\nwith "
      "the text.  SECT-NAME is a section name to be loaded at SECT-ADDR.\nOFF is an optional "
      "offset which is added to the default load addresses\nof all sections for which no other "
      "address was specified.\nThe '-readnow' option will cause ZEK to read the entire symbol "
      "file\nimmediately.  This makes the command slower, but may make future operations\n"
      "faster.\nThe '-readnever' option will prevent ZEK from reading the symbol file's\n"
      "symbolic debug information.");
  set_command_completer(c, filename_completer);
  add_top_command("remove-symbol-file", class_files, remove_symbol_file_command,
                  "Remove a symbol file added via the add-symbol-file command.\nUsage: "
                  "remove-symbol-file FILENAME\n       remove-symbol-file -a ADDRESS\nThe file to "
                  "remove can be identified by its filename or by an address\nthat lies within "
                  "the boundaries of this symbol file in memory.");
  add_info_command("extensions", info_extensions_command,
                   "All filename extensions associated with a source language.");
  add_setshow_string_noescape_setting(
      "extension-language", class_files, &extension_language_value,
      "Set mapping between filename extension and source language.",
      "Show mapping between filename extension and source language.",
      "Usage: set extension-language .foo bar", set_extension_language, show_extension_language,
      &cli_lists.setlist, &cli_lists.showlist);
  // The setting stores one of the listed pointers itself, which the address comparisons in
  // should_print_symbol_loading depend on.
  add_setshow_enum_setting("symbol-loading", class_support, print_symbol_loading_enums,
                           &print_symbol_loading, "Set printing of symbol loading messages.",
                           "Show printing of symbol loading messages.",
                           "off   == turn all messages off\nbrief == print messages for the "
                           "executable,\n         and brief messages for shared libraries\nfull  "
                           "== print messages for the executable,\n         and messages for each "
                           "shared library.",
                           nullptr, nullptr, &cli_lists.setprintlist, &cli_lists.showprintlist);
}

void _install_symfile() { register_session_snapshot(symfile_config); }
