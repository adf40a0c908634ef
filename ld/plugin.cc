// Linker plug-ins: loading, the transfer vector of services, claiming input
// files through the plug-in target of the object-file library, symbol
// resolutions, files added once all symbols are read, and clean-up at exit.
// A claimed file gives way to a placeholder object file of the output's
// format, built in memory from the symbols the plug-in reported and read
// back, so that the link resolves them as any object's.
#include "ld/plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ld/lang/inputs.h"
#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/search.h"
#include "libmoru/owned_state_make.h"
#include "vof/elf_info.h"
#include "vof/link.h"
#include "vof/plugin.h"
#include "vof/section.h"
#include "vof/target.h"
#include "vof/vof.h"

// ------------------------------------------------------------ the binary interface

// Named in ld/plugin.h, so outside the unnamed namespace.
struct input_file_record {
  const char *name;
  int descriptor;
  int64_t offset;
  int64_t size;
  void *handle;
};
static_assert(sizeof(input_file_record) == 40 && offsetof(input_file_record, handle) == 32);

struct symbol_record {
  const char *name;
  const char *version;
  int kind;
  int visibility;
  uint64_t size;
  const char *comdat_key;
  int resolution;
};
static_assert(sizeof(symbol_record) == 48 && offsetof(symbol_record, resolution) == 40);

namespace {

struct transfer_entry {
  int tag;
  union {
    long value;
    const char *string;
    void (*function)();
  } u;
};
static_assert(sizeof(transfer_entry) == 16);

enum : int {
  status_ok = 0,
  status_no_symbols = 1,
  status_bad_handle = 2,
  status_error = 3,
};

enum : int {
  kind_definition = 0,
  kind_weak_definition = 1,
  kind_undefined = 2,
  kind_weak_undefined = 3,
  kind_common = 4,
};

enum : int {
  resolution_unknown = 0,
  resolution_undefined = 1,
  resolution_prevailing = 2,
  resolution_prevailing_ir_only = 3,
  resolution_preempted_regular = 4,
  resolution_preempted_ir = 5,
  resolution_resolved_ir = 6,
  resolution_resolved_executable = 7,
  resolution_resolved_shared = 8,
  resolution_prevailing_ir_visible = 9,
};

enum : int {
  tag_null = 0,
  tag_api_version = 1,
  tag_output_kind = 3,
  tag_option = 4,
  tag_register_claim = 5,
  tag_register_all_symbols_read = 6,
  tag_register_cleanup = 7,
  tag_add_symbols = 8,
  tag_get_symbols = 9,
  tag_add_input_file = 10,
  tag_message = 11,
  tag_get_input_file = 12,
  tag_release_input_file = 13,
  tag_add_input_library = 14,
  tag_output_name = 15,
  tag_set_extra_library_path = 16,
  tag_linker_version = 17,
  tag_get_view = 18,
  tag_get_symbols_v2 = 25,
};

using onload_fn = int (*)(transfer_entry *);

// A call into a plug-in, with the marker the services check.
template <class F, class... Args>
int call_plugin(plugin_record *p, F function, Args... args) {
  plugin_state &plugins = *the_link().plugins;
  plugin_record *outer = plugins.called;
  plugins.called = p;
  int result = function(args...);
  plugins.called = outer;
  return result;
}

void require_caller() {
  if (the_link().plugins->called == nullptr) ld_assert_failed(__FILE__, __LINE__);
}

constexpr uint32_t placeholder_flags = LINKER_CREATED | PLUGIN;

bool is_placeholder(const vof *file) {
  return file != nullptr && (file->flags & placeholder_flags) == placeholder_flags;
}

bool placeholder_section(const vof_section *s) { return s != nullptr && is_placeholder(s->owner); }

// Only handles the linker gave out are trusted.
plugin_input *input_of_handle(const void *handle) {
  for (plugin_input *input : the_link().plugins->inputs)
    if (input == handle) return input;
  return nullptr;
}

// ------------------------------------------------------------ services

int register_claim(claim_handler handler) {
  require_caller();
  the_link().plugins->called->claim = handler;
  return status_ok;
}

int register_all_symbols_read(plain_handler handler) {
  require_caller();
  the_link().plugins->called->all_symbols_read = handler;
  return status_ok;
}

int register_cleanup(plain_handler handler) {
  require_caller();
  the_link().plugins->called->cleanup = handler;
  return status_ok;
}

// Copies TEXT into FILE's arena.
const char *plugin_strdup(vof *file, const std::string &text) {
  auto *copy = static_cast<char *>(vof_arena_alloc(file, text.size() + 1));
  if (copy == nullptr)
    ld_report("%P%F: plugin_strdup failed to allocate memory: %s\n",
              vof_error_text(vof_last_error()));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

bool elf_output() {
  return the_link().link_info.output_file != nullptr &&
         vof_flavour_of(the_link().link_info.output_file) == FLAVOUR_ELF;
}

// The plug-in interface numbers visibilities default, protected, internal,
// hidden; ELF numbers them default, internal, hidden, protected.
constexpr unsigned elf_visibility_of[4] = {0, 3, 1, 2};

// A definition under a comdat key lives in the key's link-once section:
// when another file's copy of that section is already in the link, this
// file's copy goes and its definitions only refer to the kept one.
bool place_in_comdat(vof *file, symbol_record &record) {
  std::string name = std::string(".gnu.linkonce.t.") + record.comdat_key;
  vof_section *section = vof_section_by_name(file, name.c_str());
  if (section == nullptr) {
    constexpr uint32_t flags = CODE | HAS_CONTENTS | READONLY | ALLOC | LOAD | KEEP | EXCLUDE |
                               LINK_ONCE | LINK_ONCE_DISCARD;
    section = vof_new_section_with_flags(file, plugin_strdup(file, name), flags);
    if (section == nullptr) return false;
  }
  vof_already_linked_entry *linked = vof_already_linked_lookup(section->name);
  if (linked != nullptr && linked->entry != nullptr && linked->entry->section->owner != file)
    record.kind = record.kind == kind_weak_definition ? kind_weak_undefined : kind_undefined;
  return true;
}

// One reported symbol as a symbol of the placeholder FILE.
asymbol *placeholder_symbol(vof *file, const symbol_record &record) {
  asymbol *symbol = vof_make_empty_symbol(file);
  if (symbol == nullptr) return nullptr;
  symbol->name = record.name;
  symbol->value = 0;
  switch (record.kind) {
    case kind_weak_definition:
    case kind_definition: {
      symbol->flags = record.kind == kind_weak_definition ? SYM_WEAK | SYM_GLOBAL : SYM_GLOBAL;
      if (record.comdat_key != nullptr) {
        std::string name = std::string(".gnu.linkonce.t.") + record.comdat_key;
        symbol->section = vof_section_by_name(file, name.c_str());
      } else {
        symbol->section = vof_section_by_name(file, ".text");
      }
      if (symbol->section == nullptr) return nullptr;
      break;
    }
    case kind_weak_undefined:
      symbol->flags = SYM_WEAK;
      symbol->section = vof_und_section_ptr;
      break;
    case kind_undefined:
      symbol->flags = 0;
      symbol->section = vof_und_section_ptr;
      break;
    case kind_common:
      symbol->flags = SYM_GLOBAL;
      symbol->section = vof_com_section_ptr;
      symbol->value = record.size;
      break;
    default:
      return nullptr;
  }
  if (vof_flavour_of(file) != FLAVOUR_ELF) return symbol;
  if (!vof_is_elf_symbol(symbol))
    ld_report("%P%F: %s: non-ELF symbol in ELF VOF!\n", vof_file_name(file));
  if (record.visibility < 0 || record.visibility > 3)
    ld_report("%P%F: unknown ELF symbol visibility: %d!\n", record.visibility);
  if (!vof_elf_set_symbol_other(symbol, elf_visibility_of[static_cast<size_t>(record.visibility)]))
    return nullptr;
  if (record.kind == kind_common && !vof_elf_set_common_alignment(symbol, 1)) return nullptr;
  return symbol;
}

int add_symbols(void *handle, int count, const symbol_record *symbols) {
  require_caller();
  plugin_input *input = input_of_handle(handle);
  if (input == nullptr) return status_bad_handle;
  // Symbols are written into the placeholder while its claim is asked.
  if (input != the_link().plugins->claiming) return status_error;
  vof *file = input->placeholder;
  if (count < 0 || (count > 0 && symbols == nullptr)) return status_error;
  vof_size_type slots = static_cast<vof_size_type>(count) + 1;
  auto *records =
      static_cast<symbol_record *>(vof_arena_alloc_array(file, slots, sizeof(symbol_record)));
  auto *table = static_cast<asymbol **>(vof_arena_zalloc_array(file, slots, sizeof(asymbol *)));
  if (records == nullptr || table == nullptr) return status_error;
  bool elf = vof_flavour_of(file) == FLAVOUR_ELF;
  for (int i = 0; i < count; ++i) {
    symbol_record &record = records[i];
    record = symbols[i];
    if (record.name == nullptr || record.kind < kind_definition || record.kind > kind_common)
      return status_error;
    if (elf && (record.visibility < 0 || record.visibility > 3))
      ld_report("%P%F: unknown ELF symbol visibility: %d!\n", record.visibility);
    if (record.version != nullptr)
      record.name = plugin_strdup(file, std::string(record.name) + "@" + record.version);
    if (record.comdat_key != nullptr &&
        (record.kind == kind_definition || record.kind == kind_weak_definition) &&
        !place_in_comdat(file, record))
      return status_error;
    table[i] = placeholder_symbol(file, record);
    if (table[i] == nullptr) return status_error;
  }
  if (!vof_assign_symbol_table(file, table, static_cast<unsigned>(count))) return status_error;
  the_link().plugins->claimed_symbols[file] = {count, records};
  return status_ok;
}

// Each reported visibility constrains its entry as an object's would.
void merge_plugin_visibilities() {
  link_run &link = the_link();
  if (!elf_output() || link.link_info.hash == nullptr) return;
  for (const auto &[file, added] : link.plugins->claimed_symbols)
    for (int i = 0; i < added.count; ++i) {
      const symbol_record &record = added.records[i];
      if (record.visibility <= 0 || record.visibility > 3) continue;
      vof_link_hash_entry *h =
          vof_link_hash_lookup(link.link_info.hash, record.name, false, false, true);
      if (h != nullptr)
        vof_elf_merge_link_visibility(&link.link_info, h,
                                      elf_visibility_of[static_cast<size_t>(record.visibility)]);
    }
}

int get_input_file(const void *handle, input_file_record *out) {
  require_caller();
  plugin_input *input = input_of_handle(handle);
  if (input == nullptr) return status_bad_handle;
  out->name = input->name;
  out->offset = input->offset;
  out->size = input->size;
  out->handle = const_cast<void *>(handle);
  return status_ok;
}

// The claimed bytes, read once; a read past the file's end is an error.
int get_view(const void *handle, const void **view) {
  require_caller();
  plugin_input *input = input_of_handle(handle);
  if (input == nullptr) return status_bad_handle;
  if (input->view == nullptr || input->view_size != input->size ||
      input->view_offset != input->offset) {
    if (input->descriptor < 0 || input->size < 0) return status_error;
    size_t size = static_cast<size_t>(input->size);
    auto *bytes = static_cast<uint8_t *>(
        vof_arena_alloc(input->placeholder, static_cast<vof_size_type>(size > 0 ? size : 1)));
    if (bytes == nullptr) return status_error;
    size_t done = 0;
    while (done < size) {
      ssize_t got = pread(input->descriptor, bytes + done, size - done,
                          static_cast<off_t>(input->offset + static_cast<int64_t>(done)));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return status_error;
      done += static_cast<size_t>(got);
    }
    input->view = bytes;
    input->view_size = input->size;
    input->view_offset = input->offset;
  }
  *view = input->view;
  return status_ok;
}

int release_input_file(const void *handle) {
  require_caller();
  plugin_input *input = input_of_handle(handle);
  if (input != nullptr && input->descriptor >= 0) {
    close(input->descriptor);
    input->descriptor = -1;
  }
  return status_ok;
}

bool visible_from_outside(const symbol_record &symbol, vof_link_hash_entry *h) {
  link_run &link = the_link();
  if (vof_link_relocatable(&link.link_info)) return true;
  if (link.link_info.export_all_dynamic || link.link_info.output_kind == output_shared) {
    if (link.link_info.version_script != nullptr &&
        vof_version_for_symbol(link.link_info.version_script, symbol.name))
      return false;
    unsigned visibility = elf_output() ? vof_elf_link_visibility(&link.link_info, h)
                                       : elf_visibility_of[symbol.visibility & 3];
    return visibility == 0 || visibility == 3;  // default or protected
  }
  if (link.symbols->entry_symbol != nullptr &&
      std::strcmp(link.symbols->entry_symbol, symbol.name) == 0)
    return true;
  for (name_node *n = link.symbols->undefined_symbol_list; n != nullptr; n = n->next)
    if (std::strcmp(n->name, symbol.name) == 0) return true;
  return false;
}

int symbol_resolution(vof *file, const symbol_record &symbol, const symbol_record *added,
                      bool second_form) {
  vof_link_hash_entry *h =
      vof_link_hash_lookup(the_link().link_info.hash, symbol.name, false, false, true);
  if (h == nullptr) return resolution_unknown;
  if (h->type == link_hash_undefined || h->type == link_hash_undefweak) return resolution_undefined;
  vof_section *section = nullptr;
  if (h->type == link_hash_defined || h->type == link_hash_defweak)
    section = h->u.def.section;
  else if (h->type == link_hash_common && h->u.common.info != nullptr)
    section = h->u.common.info->section;
  else
    ld_report("%P%F: %s: plugin symbol table corrupt (sym type %d)\n",
              the_link().plugins->called->name.c_str(), static_cast<int>(h->type));
  vof *owner = section != nullptr ? section->owner : nullptr;
  bool ours = owner != nullptr && owner == file;
  // A file that only refers to a name, or whose comdat copy of it was
  // dropped, does not hold the plug-in definition the link kept.
  bool reference = added != nullptr
                       ? added->kind == kind_undefined || added->kind == kind_weak_undefined
                       : symbol.kind == kind_undefined || symbol.kind == kind_weak_undefined;
  if (ours && reference) ours = false;
  bool other_placeholder = placeholder_section(section) && !ours;
  bool prevailing = false;
  int answer;
  if (symbol.kind == kind_undefined || symbol.kind == kind_weak_undefined ||
      symbol.kind == kind_common) {
    if (owner == the_link().link_info.output_file && owner != nullptr)
      answer = resolution_resolved_executable;
    else if (ours)
      prevailing = true, answer = 0;
    else if (other_placeholder)
      answer = resolution_resolved_ir;
    else if (owner != nullptr && (owner->flags & DYNAMIC) != 0)
      answer = resolution_resolved_shared;
    else
      answer = resolution_resolved_executable;
  } else {
    prevailing = ours;
    answer = other_placeholder ? resolution_preempted_ir : resolution_preempted_regular;
  }
  if (prevailing) {
    if (h->non_plugin_ref_regular)
      answer = resolution_prevailing;
    else if (visible_from_outside(symbol, h))
      answer = second_form ? resolution_prevailing_ir_visible : resolution_prevailing;
    else
      answer = resolution_prevailing_ir_only;
  }
  return answer;
}

int get_symbols(const void *handle, int count, symbol_record *symbols, bool second_form) {
  require_caller();
  plugin_input *input = input_of_handle(handle);
  if (input == nullptr) return status_bad_handle;
  vof *file = input->placeholder;
  // What the link was told of each symbol, when the counts agree.
  auto found = the_link().plugins->claimed_symbols.find(file);
  const added_symbols *added =
      found != the_link().plugins->claimed_symbols.end() ? &found->second : nullptr;
  for (int i = 0; i < count; ++i) {
    const symbol_record *told = added != nullptr && i < added->count ? &added->records[i] : nullptr;
    symbols[i].resolution = symbol_resolution(file, symbols[i], told, second_form);
    if (the_link().link_extra.report_plugin_symbols)
      ld_info("%P: %B: symbol `%s' definition: %d, visibility: %d, resolution: %d\n", file,
              symbols[i].name, symbols[i].kind, symbols[i].visibility, symbols[i].resolution);
  }
  return status_ok;
}

int get_symbols_v1(const void *handle, int count, symbol_record *symbols) {
  return get_symbols(handle, count, symbols, false);
}

int get_symbols_v2(const void *handle, int count, symbol_record *symbols) {
  return get_symbols(handle, count, symbols, true);
}

int add_input_file(const char *path) {
  require_caller();
  if (path == nullptr) return status_error;
  return lang_new_input(statement_strdup(path), input_kind_file, nullptr) != nullptr ? status_ok
                                                                                     : status_error;
}

int add_input_library(const char *name) {
  require_caller();
  if (name == nullptr) return status_error;
  return lang_new_input(statement_strdup(name), input_kind_library, nullptr) != nullptr
             ? status_ok
             : status_error;
}

int set_extra_library_path(const char *directory) {
  require_caller();
  if (directory != nullptr) add_library_search_dir(statement_strdup(directory), false);
  return status_ok;
}

int message(int level, const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format != nullptr ? format : "";
  switch (level) {
    case 0:
      ld_vformat(stdout, (text + "\n").c_str(), args, false);
      break;
    case 1:
      ld_vformat(stdout, ("%P: warning: " + text + "\n").c_str(), args, true);
      break;
    case 3:
      ld_vformat(stderr, ("%P%F: error: " + text + "\n").c_str(), args, false);
      break;
    default:
      ld_vformat(stderr, ("%P%X: error: " + text + "\n").c_str(), args, false);
      break;
  }
  va_end(args);
  return status_ok;
}

template <class F>
void (*as_function(F function))() {
  return reinterpret_cast<void (*)()>(function);
}

int output_kind_code() {
  switch (the_link().link_info.output_kind) {
    case output_relocatable:
      return 0;
    case output_shared:
      return 2;
    case output_pie:
      return 3;
    default:
      return 1;
  }
}

std::vector<transfer_entry> transfer_vector(const plugin_record &p) {
  std::vector<transfer_entry> v;
  auto add_value = [&](int tag, long value) { v.push_back({tag, {.value = value}}); };
  auto add_function = [&](int tag, void (*f)()) { v.push_back({tag, {.function = f}}); };
  add_function(tag_message, as_function(&message));
  add_value(tag_api_version, 1);
  add_value(tag_linker_version, 226);
  add_value(tag_output_kind, output_kind_code());
  v.push_back({tag_output_name, {.string = the_link().output_filename.c_str()}});
  add_function(tag_register_claim, as_function(&register_claim));
  add_function(tag_register_all_symbols_read, as_function(&register_all_symbols_read));
  add_function(tag_register_cleanup, as_function(&register_cleanup));
  add_function(tag_add_symbols, as_function(&add_symbols));
  add_function(tag_get_input_file, as_function(&get_input_file));
  add_function(tag_get_view, as_function(&get_view));
  add_function(tag_release_input_file, as_function(&release_input_file));
  add_function(tag_get_symbols, as_function(&get_symbols_v1));
  add_function(tag_get_symbols_v2, as_function(&get_symbols_v2));
  add_function(tag_add_input_file, as_function(&add_input_file));
  add_function(tag_add_input_library, as_function(&add_input_library));
  add_function(tag_set_extra_library_path, as_function(&set_extra_library_path));
  for (const std::string &option : p.options) v.push_back({tag_option, {.string = option.c_str()}});
  add_value(tag_null, 0);
  return v;
}

// ------------------------------------------------------------ claiming

// Stops the link (%F).
vof *placeholder_failed() {
  ld_report("could not create dummy IR vof: %F%E\n");
  return nullptr;
}

// The placeholder of CANDIDATE, writable in memory, with the .text section
// the plug-in's definitions go in.
vof *make_placeholder(vof *candidate) {
  std::string name = std::string(vof_file_name(candidate)) + " (symbol from plugin)";
  bool from_output = vof_is_plugin_vector(candidate->vector);
  vof *output = the_link().link_info.output_file;
  vof *templ = from_output ? output : candidate;
  // An output image without symbols (binary, S-records, hex) cannot carry
  // the plug-in's symbols: its placeholder takes the default object format.
  bool templ_holds_symbols = !from_output || output->vector->format_family == FLAVOUR_ELF;
  vof_reserve_next_file_id();
  vof *file = vof_create_empty(name.c_str(), templ_holds_symbols ? templ : nullptr);
  if (file == nullptr) return placeholder_failed();
  file->flags |= placeholder_flags;
  if (!vof_make_memory_writable(file)) return placeholder_failed();
  // Read back by machine: the output's own, when it is the template.
  vof_assign_arch_info(file, templ->architecture);
  if (!from_output) {
    vof_assign_gp_size(file, vof_gp_size(candidate));
    if (!vof_copy_private_header_data(candidate, file)) return placeholder_failed();
  }
  constexpr uint32_t flags = CODE | HAS_CONTENTS | READONLY | ALLOC | LOAD | KEEP | EXCLUDE;
  if (vof_new_section_with_flags(file, ".text", flags) == nullptr) return placeholder_failed();
  return file;
}

bool claim_probe(vof *file) {
  plugin_state &plugins = *the_link().plugins;
  if (is_placeholder(file)) return false;
  if (file->plugin_state != 0) return file->plugin_state == 1;
  file->plugin_state = 2;
  if (plugins.no_more_claiming) return false;
  const char *real_name = nullptr;
  int descriptor = -1;
  int64_t offset = 0, size = 0;
  if (!vof_plugin_locate_input(file, &real_name, &descriptor, &offset, &size)) return false;
  vof *placeholder = make_placeholder(file);
  if (placeholder == nullptr) {
    close(descriptor);
    return false;
  }
  auto *input = static_cast<plugin_input *>(vof_arena_zalloc(placeholder, sizeof(plugin_input)));
  if (input == nullptr)
    ld_report("%P%F: plugin failed to allocate memory for input: %s\n",
              vof_error_text(vof_last_error()));
  input->placeholder = placeholder;
  input->name = plugin_strdup(placeholder, real_name != nullptr ? real_name : "");
  input->descriptor = descriptor;
  input->offset = offset;
  input->size = size;
  plugins.inputs.push_back(input);
  input_file_record record{input->name, input->descriptor, input->offset, input->size, input};
  int claimed = 0;
  plugins.claiming = input;
  for (auto &p : plugins.registered) {
    if (p->claim == nullptr) continue;
    if (call_plugin(p.get(), p->claim, &record, &claimed) != 0) plugins.error_plugin = p->name;
    if (claimed != 0) break;
  }
  plugins.claiming = nullptr;
  if (!plugins.error_plugin.empty())
    ld_report("%P%F: %s: plugin reported error claiming file\n", plugins.error_plugin.c_str());
  if (claimed == 0) {
    if (input->descriptor >= 0) close(input->descriptor);
    plugins.inputs.pop_back();
    plugins.claimed_symbols.erase(placeholder);
    (void)vof_close_without_writing(placeholder);
    return false;
  }
  // Written out and read back: the link takes it as any object file.
  if (!vof_reopen_memory_readable(placeholder) || vof_format_of(placeholder) != vof_object) {
    placeholder_failed();
    return false;
  }
  file->plugin_dummy = placeholder;
  file->plugin_state = 1;
  return true;
}

bool plugin_notice_symbol(vof_link_info *info, vof_link_hash_entry *h,
                          vof_link_hash_entry *indirect, vof *file, vof_section *section,
                          vof_vma value, uint32_t flags) {
  if (h != nullptr && !is_placeholder(file)) {
    vof_link_hash_entry *e = h->type == link_hash_warning ? h->u.indirect.link : h;
    if (section == vof_ind_section_ptr || (flags & SYM_INDIRECT) != 0) {
      e->non_plugin_ref_regular = 1;
      if (indirect != nullptr && e->type != link_hash_new) indirect->non_plugin_ref_regular = 1;
    } else if ((flags & (SYM_WARNING | SYM_CONSTRUCTOR)) != 0) {
      // passed over
    } else if (vof_is_und_section(section)) {
      e->non_plugin_ref_regular = 1;
      if (e->type == link_hash_undefined &&
          (e->u.undef.file == nullptr || is_placeholder(e->u.undef.file)))
        e->u.undef.file = file;
    } else if (!vof_is_com_section(section)) {
      // A real definition meets a plug-in one: the real one is to win.
      bool plugin_definition = ((e->type == link_hash_defined || e->type == link_hash_defweak) &&
                                placeholder_section(e->u.def.section)) ||
                               (e->type == link_hash_common && e->u.common.info != nullptr &&
                                placeholder_section(e->u.common.info->section));
      if (plugin_definition) {
        e->type = link_hash_undefweak;
        e->u.undef.file = nullptr;
      }
    }
  }
  if (h == nullptr || the_link().plugins->saved_notice_all ||
      (info->notice_hash != nullptr &&
       vof_hash_lookup(info->notice_hash, h->root.string, false, false) != nullptr))
    return the_link().plugins->saved_notice(info, h, indirect, file, section, value, flags);
  return true;
}

}  // namespace

void register_plugin(const char *name) {
  void *handle = dlopen(name, RTLD_NOW);
  if (handle == nullptr) {
    const char *text = dlerror();
    ld_report("%P%F: %s: error loading plugin: %s\n", name, text != nullptr ? text : "");
  }
  auto p = std::make_unique<plugin_record>();
  p->name = name;
  p->handle = handle;
  the_link().plugins->registered.push_back(std::move(p));
}

int add_plugin_option(const char *option) {
  plugin_state &plugins = *the_link().plugins;
  if (plugins.registered.empty()) {
    plugins.error_plugin = "<no plugin>";
    return -1;
  }
  const char *rest = option;
  if (std::strncmp(rest, "--", 2) == 0)
    rest += 2;
  else if (rest[0] == '-')
    rest += 1;
  if (rest != option && std::strncmp(rest, "pass-through=", 13) == 0) return 0;
  plugins.registered.back()->options.emplace_back(option);
  return 0;
}

bool plugins_active() { return the_link().plugins->loaded; }

vof *claimed_placeholder(vof *member) {
  if (!plugins_active() || member == nullptr || member->plugin_state != 1) return nullptr;
  return member->plugin_dummy;
}

void offer_input_to_plugins(input_statement *record) {
  vof *file = record->the_file;
  vof *placeholder = claimed_placeholder(file);
  if (placeholder == nullptr) return;
  if (file->containing_archive == nullptr) (void)vof_close_file(file);
  record->the_file = placeholder;
  record->flags |= input_flag_claimed;
}

void load_plugins() {
  link_run &link = the_link();
  plugin_state &plugins = *link.plugins;
  if (plugins.registered.empty()) return;
  for (auto &p : plugins.registered) {
    void *entry = dlsym(p->handle, "onload");
    if (entry == nullptr) entry = dlsym(p->handle, "_onload");
    if (entry == nullptr) {
      const char *text = dlerror();
      ld_report("%P%F: %s: error loading plugin: %s\n", p->name.c_str(),
                text != nullptr ? text : "no onload entry");
    }
    std::vector<transfer_entry> vector = transfer_vector(*p);
    int result = call_plugin(p.get(), reinterpret_cast<onload_fn>(entry), vector.data());
    if (result != 0) ld_report("%P%F: %s: plugin error: %d\n", p->name.c_str(), result);
  }
  plugins.saved_notice = link.link_info.callbacks->on_notice;
  plugins.saved_notice_all = link.link_info.notice_all != 0;
  plugins.plugin_callbacks = *link.link_info.callbacks;
  plugins.plugin_callbacks.on_notice = plugin_notice_symbol;
  link.link_info.callbacks = &plugins.plugin_callbacks;
  link.link_info.notice_all = 1;
  link.link_info.lto_plugin_active = 1;
  vof_plugin_set_object_probe(claim_probe);
  plugins.loaded = true;
}

int plugin_all_symbols_read() {
  plugin_state &plugins = *the_link().plugins;
  plugins.no_more_claiming = true;
  merge_plugin_visibilities();
  for (auto &p : plugins.registered)
    if (p->all_symbols_read != nullptr && call_plugin(p.get(), p->all_symbols_read) != 0)
      plugins.error_plugin = p->name;
  return plugins.error_plugin.empty() ? 0 : -1;
}

void splice_plugin_inputs() {
  link_statement **end = the_link().statements->statement_list_main.tail;
  if (plugin_all_symbols_read() != 0)
    ld_report("%P%F: %s: plugin reported error after all symbols read\n", plugin_error_name());
  link_statement *added = *end;
  if (added == nullptr) return;
  open_statement_inputs(added, open_normal);
  // Archives may now be needed for what the added files refer to.
  open_statement_inputs(the_link().statements->statement_list_main.head, open_rescan);
}

void plugin_cleanup_all() {
  plugin_state &plugins = *the_link().plugins;
  for (auto &p : plugins.registered) {
    if (p->cleanup != nullptr && !p->cleanup_done) {
      p->cleanup_done = true;
      int result = call_plugin(p.get(), p->cleanup);
      if (result != 0)
        ld_info("%P: %s: error in plugin cleanup: %d (ignored)\n", p->name.c_str(), result);
    }
  }
  for (plugin_input *input : plugins.inputs)
    if (input->descriptor >= 0) {
      close(input->descriptor);
      input->descriptor = -1;
    }
  plugins.inputs.clear();
  plugins.claimed_symbols.clear();
  for (auto &p : plugins.registered)
    if (p->handle != nullptr) {
      dlclose(p->handle);
      p->handle = nullptr;
    }
}

const char *plugin_error_name() {
  return the_link().plugins->error_plugin.empty() ? "<no plugin>"
                                                  : the_link().plugins->error_plugin.c_str();
}

template struct state_deleter<plugin_state>;
template owned_state<plugin_state> make_state<plugin_state>();
