// "set debug symfile": wraps every member of an objfile's reader and quick
// tables in a tracing copy that logs each call, and its result, to the
// debug log before and after calling the real member.
#include <cstdarg>
#include <memory>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

bool debug_symfile = false;
const session_snapshot_registration debug_symfile_reset(debug_symfile);

namespace {

constexpr char zek_source_file[] = "zek/symfile-debug";

// The real tables of an objfile and the tracing copies its sf points at.
struct symfile_trace_record {
  const sym_fns *real;
  sym_fns copy;
};

// Registered once, at start-up or on first use; fixed from then.
registry_data *trace_key() {
  static registry_data *const key = registry_register_data(
      &objfile_data_registry(), nullptr,
      [](void *, void *value) { delete static_cast<symfile_trace_record *>(value); });
  return key;
}

symfile_trace_record *trace_of(objfile *of) {
  if (of->data.num_data <= trace_key()->index) return nullptr;
  return static_cast<symfile_trace_record *>(registry_data_get(&of->data, trace_key()));
}

const sym_fns *real(objfile *of) {
  symfile_trace_record *r = trace_of(of);
  zek_assert(r != nullptr);
  return r->real;
}

void log(const char *fmt, ...) ZEK_PRINTF(1, 2);
void log(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  zek_stdlog->vprint_formatted(fmt, args);
  va_end(args);
}

const char *name_of(objfile *of) { return objfile_short_name(of); }

const char *compunit_text(compunit_symtab *cust) {
  return cust ? host_pointer_string(cust) : "NULL";
}

void debug_sym_new_init(objfile *of) {
  log("sf->sym_new_init (%s)\n", name_of(of));
  real(of)->sym_new_init(of);
}
void debug_sym_init(objfile *of) {
  log("sf->sym_init (%s)\n", name_of(of));
  real(of)->sym_init(of);
}
void debug_sym_read(objfile *of, unsigned flags) {
  log("sf->sym_read (%s, 0x%x)\n", name_of(of), flags);
  real(of)->sym_read(of, flags);
}
void debug_sym_read_psymbols(objfile *of) {
  log("sf->sym_read_psymbols (%s)\n", name_of(of));
  real(of)->sym_read_psymbols(of);
}
void debug_sym_finish(objfile *of) {
  log("sf->sym_finish (%s)\n", name_of(of));
  real(of)->sym_finish(of);
}
void debug_sym_offsets(objfile *of, const section_addr_info &addrs) {
  log("sf->sym_offsets (%s, %s)\n", name_of(of), host_pointer_string(&addrs));
  real(of)->sym_offsets(of, addrs);
}

symfile_segment_data_up debug_sym_segments(vof *) {
  zek_assert_as(false, "debug_sym_segments called");
  return nullptr;
}
uint8_t *debug_sym_relocate(objfile *of, vof_section *section, uint8_t *buffer) {
  uint8_t *result = real(of)->sym_relocate(of, section, buffer);
  log("sf->sym_relocate (%s, %s, %s) = %s\n", name_of(of), host_pointer_string(section),
      host_pointer_string(buffer), host_pointer_string(result));
  return result;
}

const std::vector<std::unique_ptr<probe>> &debug_sym_get_probes(objfile *of) {
  const std::vector<std::unique_ptr<probe>> &probes = real(of)->sym_probes->sym_get_probes(of);
  log("probes->sym_get_probes (%s) = %s\n", name_of(of), host_pointer_string(probes.data()));
  return probes;
}
const sym_probe_table debug_probe_table = {debug_sym_get_probes};

const quick_symbol_lookup *real_qf(objfile *of) { return real(of)->qf; }

int debug_has_symbols(objfile *of) {
  int result = real_qf(of)->has_symbols(of);
  log("qf->has_symbols (%s) = %d\n", name_of(of), result);
  return result;
}
void debug_forget_cached_source_info(objfile *of) {
  log("qf->forget_cached_source_info (%s)\n", name_of(of));
  real_qf(of)->forget_cached_source_info(of);
}
compunit_symtab *debug_lookup_symbol(objfile *of, int block_index, const char *name, int domain) {
  log("qf->lookup_symbol (%s, %d, \"%s\", %s)\n", name_of(of), block_index, name,
      domain_name(domain));
  compunit_symtab *result = real_qf(of)->lookup_symbol(of, block_index, name, domain);
  log("qf->lookup_symbol (...) = %s\n", compunit_text(result));
  return result;
}
void debug_print_stats(objfile *of) {
  log("qf->print_stats (%s)\n", name_of(of));
  real_qf(of)->print_stats(of);
}
void debug_dump(objfile *of) {
  log("qf->dump (%s)\n", name_of(of));
  real_qf(of)->dump(of);
}
void debug_expand_symtabs_for_function(objfile *of, const char *name) {
  log("qf->expand_symtabs_for_function (%s, \"%s\")\n", name_of(of), name);
  real_qf(of)->expand_symtabs_for_function(of, name);
}
void debug_expand_all_symtabs(objfile *of) {
  log("qf->expand_all_symtabs (%s)\n", name_of(of));
  real_qf(of)->expand_all_symtabs(of);
}
void debug_expand_symtabs_with_fullname(objfile *of, const char *fullname) {
  log("qf->expand_symtabs_with_fullname (%s, \"%s\")\n", name_of(of), fullname);
  real_qf(of)->expand_symtabs_with_fullname(of, fullname);
}
compunit_symtab *debug_find_compunit_symtab_by_address(objfile *of, uint64_t address) {
  log("qf->find_compunit_symtab_by_address (%s, %s)\n", name_of(of), prefixed_hex_string(address));
  compunit_symtab *result = nullptr;
  if (real_qf(of)->find_compunit_symtab_by_address)
    result = real_qf(of)->find_compunit_symtab_by_address(of, address);
  log("qf->find_compunit_symtab_by_address (...) = %s\n", compunit_text(result));
  return result;
}

compunit_symtab *debug_find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol msymbol,
                                                    uint64_t pc, obj_section *section,
                                                    int warn_if_readin) {
  log("qf->find_pc_sect_compunit_symtab (%s, %s, %s, %s, %d)\n", name_of(of),
      host_pointer_string(msymbol.minsym), prefixed_hex_string(pc), host_pointer_string(section),
      warn_if_readin);
  compunit_symtab *result = nullptr;
  if (real_qf(of)->find_pc_sect_compunit_symtab)
    result = real_qf(of)->find_pc_sect_compunit_symtab(of, msymbol, pc, section, warn_if_readin);
  log("qf->find_pc_sect_compunit_symtab (...) = %s\n", compunit_text(result));
  return result;
}

symtab *debug_find_last_source_symtab(objfile *of) {
  log("qf->find_last_source_symtab (%s)\n", name_of(of));
  symtab *result =
      real_qf(of)->find_last_source_symtab ? real_qf(of)->find_last_source_symtab(of) : nullptr;
  log("qf->find_last_source_symtab (...) = %s\n",
      result ? symtab_display_file_name(result) : "NULL");
  return result;
}
bool debug_map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                         const quick_symtab_callback &callback) {
  log("qf->map_symtabs_matching_filename (%s, \"%s\", \"%s\", %s)\n", name_of(of), name,
      real_path ? real_path : "(null)", host_pointer_string(&callback));
  bool result = real_qf(of)->map_symtabs_matching_filename &&
                real_qf(of)->map_symtabs_matching_filename(of, name, real_path, callback);
  log("qf->map_symtabs_matching_filename (...) = %d\n", int(result));
  return result;
}
void debug_map_matching_symbols(objfile *of, const lookup_name_info &name, int domain, int global,
                                const quick_block_symbol_callback &callback,
                                int (*ordered_compare)(const char *, const char *)) {
  log("qf->map_matching_symbols (%s, %s, %d, %s)\n", name_of(of), domain_name(domain), global,
      host_pointer_string(reinterpret_cast<const void *>(ordered_compare)));
  if (real_qf(of)->map_matching_symbols)
    real_qf(of)->map_matching_symbols(of, name, domain, global, callback, ordered_compare);
}
void debug_expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                                   const lookup_name_info *name,
                                   const quick_symbol_matcher *symbol_matcher,
                                   const quick_expansion_notifier *notify, int kind) {
  log("qf->expand_symtabs_matching (%s, %s, %s, %s, %s)\n", name_of(of),
      host_pointer_string(file_matcher), host_pointer_string(symbol_matcher),
      host_pointer_string(notify), search_domain_name(search_domain(kind)));
  if (real_qf(of)->expand_symtabs_matching)
    real_qf(of)->expand_symtabs_matching(of, file_matcher, name, symbol_matcher, notify, kind);
}
void debug_map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                                bool need_fullname) {
  log("qf->map_symbol_filenames (%s, %s, %s, %d)\n", name_of(of), host_pointer_string(&callback),
      host_pointer_string(nullptr), int(need_fullname));
  if (real_qf(of)->map_symbol_filenames)
    real_qf(of)->map_symbol_filenames(of, callback, need_fullname);
}

// One tracing quick table serves every objfile: each wrapper finds the
// real table through its objfile.
const quick_symbol_lookup debug_quick_functions = [] {
  quick_symbol_lookup q;
  q.has_symbols = debug_has_symbols;
  q.find_last_source_symtab = debug_find_last_source_symtab;
  q.forget_cached_source_info = debug_forget_cached_source_info;
  q.map_symtabs_matching_filename = debug_map_symtabs_matching_filename;
  q.lookup_symbol = debug_lookup_symbol;
  q.print_stats = debug_print_stats;
  q.dump = debug_dump;
  q.expand_symtabs_for_function = debug_expand_symtabs_for_function;
  q.expand_all_symtabs = debug_expand_all_symtabs;
  q.expand_symtabs_with_fullname = debug_expand_symtabs_with_fullname;
  q.map_matching_symbols = debug_map_matching_symbols;
  q.expand_symtabs_matching = debug_expand_symtabs_matching;
  q.find_pc_sect_compunit_symtab = debug_find_pc_sect_compunit_symtab;
  q.find_compunit_symtab_by_address = debug_find_compunit_symtab_by_address;
  q.map_symbol_filenames = debug_map_symbol_filenames;
  return q;
}();

}  // namespace

bool symfile_debug_installed(objfile *of) { return trace_of(of) != nullptr; }

void install_symfile_debug_logging(objfile *of) {
  zek_assert_as(!symfile_debug_installed(of), "!symfile_debug_installed (objfile)");
  auto *record = new symfile_trace_record{of->sf, {}};
  const sym_fns *r = of->sf;
  sym_fns &c = record->copy;
  if (r->sym_new_init) c.sym_new_init = debug_sym_new_init;
  if (r->sym_init) c.sym_init = debug_sym_init;
  if (r->sym_read) c.sym_read = debug_sym_read;
  if (r->sym_read_psymbols) c.sym_read_psymbols = debug_sym_read_psymbols;
  if (r->sym_finish) c.sym_finish = debug_sym_finish;
  if (r->sym_offsets) c.sym_offsets = debug_sym_offsets;
  if (r->sym_segments) c.sym_segments = debug_sym_segments;
  if (r->sym_relocate) c.sym_relocate = debug_sym_relocate;

  if (r->sym_probes) c.sym_probes = &debug_probe_table;
  c.qf = &debug_quick_functions;
  registry_set_data(&of->data, trace_key(), record);
  of->sf = &record->copy;
}

void uninstall_symfile_debug_logging(objfile *of) {
  symfile_trace_record *record = trace_of(of);
  zek_assert_as(record != nullptr, "symfile_debug_installed (objfile)");
  of->sf = record->real;
  registry_set_data(&of->data, trace_key(), nullptr);
  delete record;
}

namespace {

void set_debug_symfile(const char *, int, cmd_list_element *) {
  for (objfile *of : current_program_space()->objfiles) {
    if (!of->sf) continue;
    bool installed = symfile_debug_installed(of);
    if (debug_symfile && !installed) install_symfile_debug_logging(of);
    if (!debug_symfile && installed) uninstall_symfile_debug_logging(of);
  }
}

void show_debug_symfile(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Symfile debugging is %s.\n", value);
}

}  // namespace

void _initialize_symfile_debug() {
  (void)trace_key();
  add_setshow_boolean_setting(
      "symfile", class_obscure, &debug_symfile, "Set debugging of the symfile functions.",
      "Show debugging of the symfile functions.",
      "When enabled, all calls to the symfile functions are logged.", set_debug_symfile,
      show_debug_symfile, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}
