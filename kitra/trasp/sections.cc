// The object copy: the order of the whole copy of one object, the file
// header, which sections survive and how their output sections are named,
// flagged, sized and placed, their contents (reversed or interleaved),
// sections added, updated or dumped, the debug link and gap filling.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kitra/common/file_replace.h"
#include "kitra/trasp/trasp.h"
#include "libmoru/signal_cleanup.h"
#include "libtools/tool_report.h"
#include "vof/arch.h"
#include "vof/compress.h"
#include "vof/debug.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/format_facts.h"
#include "vof/handle.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/target.h"

copy_symbols current_symbols;

namespace {

constexpr size_t kFillPiece = 8192;
constexpr unsigned kElfNote = 7;
constexpr unsigned kElfNobits = 8;

using heap_bytes = vof_heap_ptr<uint8_t>;

bool ends_with_dwo(const char *name) {
  size_t n = std::strlen(name);
  return n >= 4 && std::strcmp(name + n - 4, ".dwo") == 0;
}

bool is_elf(const vof *file) { return vof_flavour_of(file) == FLAVOUR_ELF; }
bool is_coff(const vof *file) { return vof_flavour_of(file) == FLAVOUR_COFF; }

// A COFF file loads every section it has, so the debug link is placed past
// the highest one: the page after the end of the section with the highest
// address, or 0x1000 when every section is at 0.
vof_vma debuglink_address(vof *output) {
  const vof_section *highest = nullptr;
  for (const vof_section *s = vof_first_section(output); s != nullptr; s = s->next)
    if (s->vma != 0 && (highest == nullptr || s->vma > highest->vma)) highest = s;
  if (highest == nullptr) return 0x1000;
  vof_vma end = highest->vma + highest->size;
  if (end < highest->vma || end > ~vof_vma(0xfff)) return ~vof_vma(0);
  return (end + 0xfff) & ~vof_vma(0xfff);
}

bool update_requested(const char *name) {
  for (const auto &r : requests.update_sections)
    if (r.section_name == name) return true;
  return false;
}

// Steps 1 to 3 of the decision, without groups.
bool dropped_by_requests_or_mode(vof *input, vof_section *section) {
  (void)input;
  if (settings.any_section_removed || settings.any_section_copied) {
    section_request *remove = lookup_section_request(section->name, false, request_remove);
    section_request *copy = lookup_section_request(section->name, false, request_copy);
    if (remove != nullptr && copy != nullptr)
      tool_fatal("error: section %s matches both remove and copy options", section->name);
    if (remove != nullptr && update_requested(section->name))
      tool_fatal("error: section %s matches both update and remove options", section->name);
    if (remove != nullptr) return true;
    if (settings.any_section_copied && copy == nullptr) return true;
  }
  if ((section->flags & DEBUGGING) != 0) {
    strip_kind m = settings.strip_mode;
    if (m == strip_kind::debug || m == strip_kind::unneeded || m == strip_kind::all ||
        settings.discard_locals == locals_kind::all || settings.convert_debug_info)
      return std::strcmp(section->name, ".reloc") != 0;
    if (m == strip_kind::dwo) return ends_with_dwo(section->name);
  }
  if (settings.strip_mode == strip_kind::non_dwo) return !ends_with_dwo(section->name);
  return false;
}

const section_rename *find_rename(const char *name) {
  for (auto it = requests.renames.rbegin(); it != requests.renames.rend(); ++it)
    if (it->old_name == name) return &*it;
  return nullptr;
}

void create_output_section(vof *input, vof_section *isection, void *data) {
  vof *output = static_cast<vof *>(data);
  if (section_is_dropped(input, isection)) return;
  const char *err = nullptr;
  vof_section *osection = nullptr;
  std::string name = isection->name;
  uint32_t flags = isection->flags;
  if (const section_rename *r = find_rename(isection->name)) {
    name = r->new_name;
    if (r->flags != -1) flags = static_cast<uint32_t>(r->flags);
  }
  if (settings.prefix_alloc_sections != nullptr && (isection->flags & ALLOC) != 0)
    name = settings.prefix_alloc_sections + name;
  else if (settings.prefix_sections != nullptr)
    name = settings.prefix_sections + name;
  bool make_nobits = false;
  if (section_request *p = lookup_section_request(isection->name, false, request_set_flags)) {
    flags = p->flags | (flags & (HAS_CONTENTS | RELOC));
  } else if (settings.strip_mode == strip_kind::non_debug && (flags & (ALLOC | GROUP)) != 0 &&
             !(is_elf(input) && vof_elf_section_type(isection) == kElfNote) &&
             !(is_coff(input) && std::strcmp(isection->name, ".buildid") == 0)) {
    flags &= ~(HAS_CONTENTS | LOAD | GROUP);
    if (is_elf(output)) {
      isection->flags &= ~(HAS_CONTENTS | LOAD | GROUP);
      make_nobits = true;
    }
  }
  // The name must outlive the output file: keep it in the file's arena.
  char *stored = static_cast<char *>(vof_arena_alloc(output, name.size() + 1));
  if (stored == nullptr) {
    err = "failed to create output section";
  } else {
    std::memcpy(stored, name.c_str(), name.size() + 1);
    osection = vof_new_section_always_with_flags(output, stored, flags);
    if (osection == nullptr) err = "failed to create output section";
  }
  if (err == nullptr && make_nobits) (void)vof_elf_set_section_type(osection, kElfNobits);
  if (err == nullptr) {
    vof_size_type size = vof_converted_section_size(input, isection, output, isection->size);
    if (settings.interleave_byte >= 0) {
      size = (size + settings.interleave - 1) / settings.interleave * settings.interleave_width;
    } else if (settings.extract_symbol) {
      size = 0;
    }
    if (!vof_set_section_size(osection, size)) err = "failed to set size";
  }
  if (err == nullptr) {
    vof_vma vma = isection->vma + settings.change_all_addresses;
    if (section_request *p =
            lookup_section_request(isection->name, false, request_set_vma | request_alter_vma))
      vma = (p->context & request_set_vma) ? vof_vma(p->vma_value)
                                           : isection->vma + vof_vma(p->vma_value);
    osection->vma = osection->lma = vma;
    osection->vma_set_by_user = 1;
    vof_vma lma = isection->lma + settings.change_all_addresses;
    if (section_request *p =
            lookup_section_request(isection->name, false, request_set_lma | request_alter_lma))
      lma = (p->context & request_alter_lma) ? isection->lma + vof_vma(p->lma_value)
                                             : vof_vma(p->lma_value);
    osection->lma = lma;
    osection->alignment_power = isection->alignment_power;
    osection->entry_size = isection->entry_size;
    osection->compress_status = isection->compress_status;
    isection->output_section = osection;
    isection->output_offset = 0;
    if ((isection->flags & GROUP) != 0) {
      if (asymbol *signature = group_signature_symbol(input, isection)) {
        signature->flags |= SYM_KEEP;
        if (is_elf(input)) (void)vof_elf_set_group_symbol(osection, signature);
      }
    }
    if (!vof_copy_section_private_data(input, isection, output, osection))
      err = "failed to copy private data";
  }
  if (err != nullptr) {
    exit_status = 1;
    vof_error_message(nullptr, output, osection, "%s", err);
  }
}

void copy_section_contents(vof *input, vof_section *isection, void *data) {
  vof *output = static_cast<vof *>(data);
  if (section_is_skipped(input, isection)) return;
  vof_section *osection = isection->output_section;
  vof_size_type size = isection->size;
  if ((isection->flags & HAS_CONTENTS) != 0 && (osection->flags & HAS_CONTENTS) != 0) {
    uint8_t *raw = nullptr;
    bool read = vof_get_full_section_contents(input, isection, &raw) &&
                vof_reencode_section_contents(input, isection, output, &raw, &size);
    heap_bytes buffer(raw);
    if (!read) {
      exit_status = 1;
      vof_error_message(nullptr, input, isection, nullptr);
      return;
    }
    if (settings.reverse_bytes != 0) {
      size_t step = static_cast<size_t>(settings.reverse_bytes);
      if (size % step != 0)
        tool_fatal("cannot reverse bytes: length of section %s must be evenly divisible by %d",
                   isection->name, settings.reverse_bytes);
      for (size_t i = 0; i < size; i += step) std::reverse(raw + i, raw + i + step);
    }
    if (settings.interleave_byte >= 0) {
      size_t out = 0;
      size_t width = static_cast<size_t>(settings.interleave_width);
      for (size_t from = static_cast<size_t>(settings.interleave_byte); from < size;
           from += static_cast<size_t>(settings.interleave)) {
        for (size_t k = 0; k < width && from + k < size; ++k) raw[out++] = raw[from + k];
      }
      size = (size + settings.interleave - 1 - settings.interleave_byte) / settings.interleave *
             settings.interleave_width;
      osection->lma /= static_cast<vof_vma>(settings.interleave);
    }
    if (!vof_set_section_contents(output, osection, raw, 0, size)) {
      exit_status = 1;
      vof_error_message(nullptr, output, osection, nullptr);
    }
    return;
  }
  section_request *p = lookup_section_request(isection->name, false, request_set_flags);
  if (p != nullptr && (p->flags & HAS_CONTENTS) != 0) {
    std::vector<uint8_t> zeros(osection->size);
    if (!vof_set_section_contents(output, osection, zeros.data(), 0, zeros.size())) {
      exit_status = 1;
      vof_error_message(nullptr, output, osection, nullptr);
    }
  }
}

void relocations_step(vof *input, vof_section *section, void *data) {
  copy_section_relocations(input, section, static_cast<vof *>(data));
}

void output_section_step(vof *input, vof_section *section, void *data) {
  create_output_section(input, section, data);
}

void contents_step(vof *input, vof_section *section, void *data) {
  copy_section_contents(input, section, data);
}

bool order_sections_by_lma(const vof_section *a, const vof_section *b) {
  auto loaded = [](const vof_section *s) {
    return (s->flags & (LOAD | HAS_CONTENTS)) == (LOAD | HAS_CONTENTS);
  };
  if (loaded(a) != loaded(b)) return !loaded(a);
  if (a->lma != b->lma) return a->lma < b->lma;
  return a->size < b->size;
}

// Writes one dump through a temporary beside FILE, renamed over it once
// whole: a failed write leaves what FILE held.  False after a short write
// or a failed replacement (reported).
static bool write_dump_file(const char *file, const std::vector<uint8_t> &bytes) {
  vof_heap_text temporary(make_temp_output_file(file));
  if (temporary == nullptr) {
    vof_set_error(vof_error_system_call);
    vof_error_message(file, nullptr, nullptr, "could not open section dump file");
    exit_status = 1;
    return true;
  }
  remember_unfinished_output(temporary.get());
  std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(temporary.get(), "wb"), std::fclose);
  bool written =
      f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
  written = f != nullptr && std::fclose(f.release()) == 0 && written;
  if (!written) {
    tool_error("error writing section contents to %s (error: %s)", file, std::strerror(errno));
    remove_pending_path(temporary.get());
    forget_unfinished_output(temporary.get());
    return false;
  }
  // A new file gets the rights a plain create would give it, not the
  // temporary's private ones.
  struct stat existing;
  if (lstat(file, &existing) != 0) {
    mode_t mask = umask(0);
    umask(mask);
    chmod(temporary.get(), 0666 & ~mask);
  }
  forget_unfinished_output(temporary.get());
  if (replace_output_file(temporary.get(), file, false) != 0) {
    exit_status = 1;
    return false;
  }
  return true;
}

// Writes each dump request's section into its file.  A short write fails
// the copy; the other problems let it go on but make the run fail, since a
// file asked for was not written.
bool dump_sections(vof *input) {
  bool ok = true;
  for (auto &request : requests.dump_sections) {
    const char *name = request.section_name.c_str();
    vof_section *s = vof_section_by_name(input, name);
    if (s == nullptr) {
      vof_set_error(vof_error_invalid_operation);
      vof_error_message(nullptr, input, nullptr, "can't dump section '%s' - it does not exist",
                        name);
      exit_status = 1;
      continue;
    }
    if ((s->flags & HAS_CONTENTS) == 0 || s->size == 0) {
      vof_set_error(vof_error_no_contents);
      vof_error_message(nullptr, input, s,
                        (s->flags & HAS_CONTENTS) == 0 ? "can't dump section - it has no contents"
                                                       : "can't dump section - it is empty");
      exit_status = 1;
      continue;
    }
    std::vector<uint8_t> bytes(s->size);
    if (!vof_get_section_contents(input, s, bytes.data(), 0, s->size)) {
      vof_error_message(nullptr, input, s, "could not retrieve section contents");
      exit_status = 1;
      continue;
    }
    if (!write_dump_file(request.file_name.c_str(), bytes)) ok = false;
    request.section = s;
  }
  return ok;
}

struct gap_record {
  vof_section *section;
  vof_size_type gap;
};

}  // namespace

bool section_is_dropped(vof *input, vof_section *section) {
  if (dropped_by_requests_or_mode(input, section)) return true;
  if ((section->flags & GROUP) == 0) return false;
  asymbol *signature = group_signature_symbol(input, section);
  const char *group_name = signature != nullptr ? signature->name : section->name;
  if ((settings.strip_mode == strip_kind::all &&
       !symbol_in_set(group_name, requests.keep_symbols)) ||
      symbol_in_set(group_name, requests.strip_symbols))
    return true;
  vof_section *first = vof_elf_next_in_group(section);
  if (first == nullptr) return true;
  vof_section *member = first;
  do {
    if (!dropped_by_requests_or_mode(input, member)) return false;
    member = vof_elf_next_in_group(member);
  } while (member != nullptr && member != first);
  return true;
}

bool section_is_skipped(vof *input, vof_section *section) {
  if (exit_status != 0 || settings.extract_symbol) return true;
  if (section_is_dropped(input, section)) return true;
  if (update_requested(section->name)) return true;
  if ((section->flags & GROUP) != 0) return true;
  return section->size == 0 || section->output_section == nullptr;
}

asymbol *group_signature_symbol(vof *input, vof_section *section) {
  if (!is_elf(input) || current_symbols.input.empty()) return nullptr;
  unsigned index = 0;
  if (!vof_elf_group_signature_index(input, section, &index) || index == 0) return nullptr;
  if (index - 1 >= current_symbols.input.size()) return nullptr;
  return current_symbols.input[index - 1];
}

bool copy_single_object(vof *input, vof *output, const vof_arch_info *binary_architecture) {
  // Opening tries formats that fail; a report below must carry the error of
  // its own step, not one of those.
  vof_set_error(vof_error_none);
  if (input->vector->data_byte_order != output->vector->data_byte_order &&
      input->vector->data_byte_order != ENDIAN_UNKNOWN &&
      output->vector->data_byte_order != ENDIAN_UNKNOWN) {
    tool_error("Unable to change endianness of input file(s)");
    return false;
  }
  vof_format format = vof_format_of(input);
  if (!vof_assign_format(output, format)) {
    vof_error_message(nullptr, output, nullptr, nullptr);
    return false;
  }
  if (vof_section_count(input) == 0) {
    tool_error("error: the input file '%s' has no sections", vof_get_archive_filename(input));
    return false;
  }
  debug_sections_kind mode = settings.debug_section_mode;
  if ((mode == debug_sections_kind::compress_zlib ||
       mode == debug_sections_kind::compress_zlib_tolk ||
       mode == debug_sections_kind::compress_zlib_gabi) &&
      !is_elf(input)) {
    tool_error("--compress-debug-sections=[zlib|zlib-tolk|zlib-gabi] is unsupported on `%s'",
               vof_get_archive_filename(input));
    return false;
  }
  if (settings.verbose)
    std::printf("copy from `%s' [%s] to `%s' [%s]\n", vof_get_archive_filename(input),
                input->vector->format_name, output->file_name, output->vector->format_name);

  // --extract-symbol gives start address 0, whatever else was asked.
  vof_vma start = 0;
  if (!settings.extract_symbol)
    start = (settings.set_start_given ? settings.set_start : vof_start_address(input)) +
            settings.change_start;
  if (format != vof_core) {
    uint32_t flags = (vof_file_flags(input) | settings.file_flags_to_set) &
                     ~settings.file_flags_to_clear & output->vector->file_flag_mask;
    if (settings.strip_mode == strip_kind::all) flags &= ~HAS_RELOC;
    if (!vof_set_entry_address(output, start) || !vof_assign_file_flags(output, flags)) {
      vof_error_message(nullptr, input, nullptr, nullptr);
      return false;
    }
  }

  vof_architecture arch = vof_arch_of(input);
  unsigned long mach = vof_mach_of(input);
  if (binary_architecture != nullptr) {
    if (input->architecture == nullptr || arch == vof_arch_unknown) {
      arch = binary_architecture->arch;
      mach = binary_architecture->mach;
    } else {
      tool_error("Input file `%s' ignores binary architecture parameter.",
                 vof_get_archive_filename(input));
    }
  }
  if (!vof_set_arch_mach(output, arch, mach) &&
      (input->vector_defaulted || vof_arch_of(input) != vof_arch_of(output))) {
    if (vof_arch_of(input) == vof_arch_unknown)
      tool_error("Unable to recognise the format of the input file `%s'",
                 vof_get_archive_filename(input));
    else
      tool_error("Output file cannot represent architecture `%s'",
                 vof_arch_mach_printable_name(vof_arch_of(input), vof_mach_of(input)));
    return false;
  }
  if (!vof_assign_format(output, format)) {
    vof_error_message(nullptr, input, nullptr, nullptr);
    return false;
  }

  current_symbols.input.clear();
  current_symbols.output.clear();
  int64_t room = vof_symtab_size(input);
  // A core file whose format keeps no symbols answers "invalid operation":
  // it has none to copy.
  bool no_symbols =
      room == -1 && format == vof_core && vof_last_error() == vof_error_invalid_operation;
  if (room < 0 && !no_symbols) {
    vof_error_message(nullptr, input, nullptr, nullptr);
    return false;
  }
  if (!no_symbols) {
    current_symbols.input.resize(static_cast<size_t>(room) / sizeof(asymbol *) + 1);
    int64_t count = vof_read_symtab(input, current_symbols.input.data());
    if (count < 0) {
      vof_error_message(nullptr, input, nullptr, nullptr);
      return false;
    }
    current_symbols.input.resize(static_cast<size_t>(count));
  }

  vof_map_over_sections(input, output_section_step, output);
  if (!settings.extract_symbol && !vof_copy_private_header_data(input, output)) {
    exit_status = 1;
    vof_error_message(nullptr, input, nullptr, "error in private header data");
  }

  for (auto &request : requests.add_sections) {
    const char *name = request.section_name.c_str();
    uint32_t flags = HAS_CONTENTS | READONLY | DATA;
    if (section_request *p = lookup_section_request(name, false, request_set_flags))
      flags = p->flags | HAS_CONTENTS;
    if (vof_section_by_name(output, name) != nullptr) {
      vof_set_error(vof_error_invalid_operation);
      vof_error_message(nullptr, output, nullptr, "can't add section '%s'", name);
      return false;
    }
    request.section = vof_new_section_with_flags(output, name, flags | CREATED_BY_LINKER);
    if (request.section == nullptr) {
      vof_error_message(nullptr, output, nullptr, "can't create section `%s'", name);
      return false;
    }
    if (!vof_set_section_size(request.section, request.contents.size())) {
      vof_error_message(nullptr, output, request.section, nullptr);
      return false;
    }
    if (section_request *p =
            lookup_section_request(name, false, request_set_vma | request_alter_vma))
      request.section->vma = request.section->lma = vof_vma(p->vma_value);
    if (section_request *p =
            lookup_section_request(name, false, request_set_lma | request_alter_lma))
      request.section->lma = vof_vma(p->lma_value);
  }

  for (auto &request : requests.update_sections) {
    vof_section *isection = vof_section_by_name(input, request.section_name.c_str());
    if (isection == nullptr) {
      tool_error("error: %s not found, can't be updated", request.section_name.c_str());
      return false;
    }
    // A section left out of the output has nothing to update.
    request.section = isection->output_section;
    if (request.section == nullptr) {
      tool_error("error: %s not copied, can't be updated", request.section_name.c_str());
      return false;
    }
    if (!vof_set_section_size(request.section, request.contents.size())) {
      vof_error_message(nullptr, output, request.section, nullptr);
      return false;
    }
  }

  if (!dump_sections(input)) return false;

  vof_section *debuglink = nullptr;
  if (settings.debuglink_file != nullptr) {
    if (vof_section_by_name(output, ".gnu_debuglink") != nullptr) {
      tool_error("%s: debuglink section already exists", output->file_name);
    } else {
      debuglink = vof_add_debuglink_section(output, settings.debuglink_file);
      if (debuglink == nullptr) {
        vof_error_message(nullptr, output, nullptr, "cannot create debug link section `%s'",
                          settings.debuglink_file);
        return false;
      }
      if (is_coff(output)) debuglink->vma = debuglink->lma = debuglink_address(output);
    }
  }

  std::vector<gap_record> gaps;
  vof_size_type largest_gap = 0;
  if (vof_section_count(output) != 0 && (settings.gap_fill_given || settings.pad_to_given)) {
    std::vector<vof_section *> sorted;
    for (vof_section *s = vof_first_section(output); s != nullptr; s = s->next) sorted.push_back(s);
    std::stable_sort(sorted.begin(), sorted.end(), order_sections_by_lma);
    for (vof_section *s : sorted) gaps.push_back({s, 0});
    if (settings.gap_fill_given && sorted.size() > 1) {
      for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        vof_section *s = sorted[i];
        if ((s->flags & (LOAD | HAS_CONTENTS)) != (LOAD | HAS_CONTENTS)) continue;
        vof_vma end = s->lma + s->size;
        if (sorted[i + 1]->lma <= end) continue;
        vof_size_type gap = sorted[i + 1]->lma - end;
        if (!vof_set_section_size(s, s->size + gap)) {
          vof_error_message(nullptr, output, s, "Can't fill gap after section");
          exit_status = 1;
          break;
        }
        gaps[i].gap = gap;
        largest_gap = std::max(largest_gap, gap);
      }
    }
    if (settings.pad_to_given) {
      vof_section *last = sorted.back();
      if (last->lma + last->size < settings.pad_to) {
        vof_size_type gap = settings.pad_to - (last->lma + last->size);
        if (!vof_set_section_size(last, settings.pad_to - last->lma)) {
          vof_error_message(nullptr, output, last, "can't add padding");
          exit_status = 1;
        } else {
          gaps.back().gap = gap;
          largest_gap = std::max(largest_gap, gap);
        }
      }
    }
  }

  converted_debug_info converted;
  if (settings.convert_debug_info && !convert_debugging_information(input, output, &converted)) {
    exit_status = 1;
    return false;
  }

  unsigned symbol_count = build_output_symbols(input, output);
  // Only an object carries a symbol table; the library refuses one for a
  // core file.
  if (format == vof_object &&
      !vof_assign_symbol_table(output, current_symbols.output.data(), symbol_count)) {
    vof_error_message(nullptr, output, nullptr, nullptr);
    return false;
  }
  vof_map_over_sections(input, relocations_step, output);
  vof_map_over_sections(input, contents_step, output);
  if (!write_converted_debugging_information(output, converted)) {
    exit_status = 1;
    return false;
  }

  for (auto *list : {&requests.add_sections, &requests.update_sections}) {
    for (auto &request : *list) {
      if (request.section == nullptr || request.contents.empty()) continue;
      if (!vof_set_section_contents(output, request.section, request.contents.data(), 0,
                                    request.contents.size())) {
        vof_error_message(nullptr, output, request.section, nullptr);
        return false;
      }
    }
  }
  if (debuglink != nullptr &&
      !vof_fill_debuglink_section(output, debuglink, settings.debuglink_file)) {
    vof_error_message(nullptr, output, nullptr, "cannot fill debug link section `%s'",
                      settings.debuglink_file);
    return false;
  }

  if (settings.gap_fill_given || settings.pad_to_given) {
    std::vector<uint8_t> fill(std::min<vof_size_type>(largest_gap, kFillPiece), settings.gap_fill);
    for (const auto &g : gaps) {
      if (g.gap == 0) continue;
      vof_size_type offset = g.section->size - g.gap;
      vof_size_type left = g.gap;
      while (left > 0) {
        vof_size_type now = std::min<vof_size_type>(left, fill.size());
        if (!vof_set_section_contents(output, g.section, fill.data(), file_ptr(offset), now)) {
          vof_error_message(nullptr, output, g.section, nullptr);
          return false;
        }
        offset += now;
        left -= now;
      }
    }
  }

  if (!vof_copy_private_file_data(input, output)) {
    vof_error_message(nullptr, output, nullptr, "error copying private VOF data");
    return false;
  }
  if (settings.alt_machine_code != 0 &&
      !vof_use_alternative_machine_code(output, static_cast<int>(settings.alt_machine_code))) {
    tool_error("this target does not support %lu alternative machine codes",
               settings.alt_machine_code);
    if (is_elf(output)) {
      tool_error("treating that number as an absolute e_machine value instead");
      (void)vof_elf_set_machine(output, static_cast<unsigned>(settings.alt_machine_code));
    } else {
      tool_error("ignoring the alternative value");
    }
  }
  return true;
}
