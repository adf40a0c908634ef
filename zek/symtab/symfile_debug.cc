// "set debug symfile": gives an objfile tracing readers over its own two,
// which log each call, and its result, to the debug log before and after
// asking the real reader.
#include "zek/symtab/symfile_debug.h"

#include <cstdarg>
#include <functional>
#include <memory>
#include <vector>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/lookup_name.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab_record.h"
#include "zek/symtab/symbol_reader.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

bool debug_symfile = false;

namespace {

constexpr char zek_source_file[] = "zek/symfile-debug";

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

const char *lookup_text(const lookup_name_info *name) {
  return name ? name->name().c_str() : "(null)";
}

// The readers an objfile is given while tracing: each member logs the
// call (and its result) and asks the real reader.
class tracing_object_reader final : public object_file_reader {
 public:
  explicit tracing_object_reader(const object_file_reader *real) : m_real(real) {}
  const object_file_reader *real() const { return m_real; }

  void new_init(objfile *of) const override {
    log("sf->sym_new_init (%s)\n", name_of(of));
    m_real->new_init(of);
  }
  void init(objfile *of) const override {
    log("sf->sym_init (%s)\n", name_of(of));
    m_real->init(of);
  }
  const debug_info_reader *read(objfile *of, unsigned flags) const override {
    log("sf->sym_read (%s, 0x%x)\n", name_of(of), flags);
    return m_real->read(of, flags);
  }
  void finish(objfile *of) const override {
    log("sf->sym_finish (%s)\n", name_of(of));
    m_real->finish(of);
  }
  void offsets(objfile *of, const section_addr_info &addrs) const override {
    log("sf->sym_offsets (%s, %s)\n", name_of(of), host_pointer_string(&addrs));
    m_real->offsets(of, addrs);
  }
  // Segments are asked of the registered reader, never of an objfile's.
  symfile_segment_data_up segments(vof *) const override {
    zek_assert_as(false, "debug_sym_segments called");
    return nullptr;
  }
  void read_linetable(objfile *of) const override { m_real->read_linetable(of); }
  uint8_t *relocate(objfile *of, vof_section *section, uint8_t *buffer) const override {
    uint8_t *result = m_real->relocate(of, section, buffer);
    log("sf->sym_relocate (%s, %s, %s) = %s\n", name_of(of), host_pointer_string(section),
        host_pointer_string(buffer), host_pointer_string(result));
    return result;
  }
  bool has_probes() const override { return m_real->has_probes(); }
  const std::vector<std::unique_ptr<probe>> &get_probes(objfile *of) const override {
    const std::vector<std::unique_ptr<probe>> &probes = m_real->get_probes(of);
    log("probes->sym_get_probes (%s) = %s\n", name_of(of), host_pointer_string(probes.data()));
    return probes;
  }

 private:
  const object_file_reader *m_real;
};

class tracing_debug_reader final : public debug_info_reader {
 public:
  explicit tracing_debug_reader(const debug_info_reader *real) : m_real(real) {}
  const debug_info_reader *real() const { return m_real; }

  const debug_info_reader *read_elf_debug_info(objfile *of) const override {
    return m_real->read_elf_debug_info(of);
  }
  bool reads_psymbols() const override { return m_real->reads_psymbols(); }
  void read_psymbols(objfile *of) const override {
    log("sf->sym_read_psymbols (%s)\n", name_of(of));
    m_real->read_psymbols(of);
  }
  // Asked by the partial symtabs themselves, which log it (see
  // psymtab_to_symtab).
  void expand_psymtab(partial_symtab *pst, objfile *of) const override {
    m_real->expand_psymtab(pst, of);
  }
  const psymbol_reader *partial_tables() const override { return m_real->partial_tables(); }

  bool has_symbols(objfile *of) const override {
    bool result = m_real->has_symbols(of);
    log("qf->has_symbols (%s) = %d\n", name_of(of), int(result));
    return result;
  }
  void forget_cached_source_info(objfile *of) const override {
    log("qf->forget_cached_source_info (%s)\n", name_of(of));
    m_real->forget_cached_source_info(of);
  }
  compunit_symtab *lookup_symbol(objfile *of, int block_index, const char *name,
                                 int domain) const override {
    log("qf->lookup_symbol (%s, %d, \"%s\", %s)\n", name_of(of), block_index, name,
        domain_name(domain));
    compunit_symtab *result = m_real->lookup_symbol(of, block_index, name, domain);
    log("qf->lookup_symbol (...) = %s\n", compunit_text(result));
    return result;
  }
  void print_stats(objfile *of) const override {
    log("qf->print_stats (%s)\n", name_of(of));
    m_real->print_stats(of);
  }
  void dump(objfile *of) const override {
    log("qf->dump (%s)\n", name_of(of));
    m_real->dump(of);
  }
  void expand_symtabs_for_function(objfile *of, const char *name) const override {
    log("qf->expand_symtabs_for_function (%s, \"%s\")\n", name_of(of), name);
    m_real->expand_symtabs_for_function(of, name);
  }
  void expand_all_symtabs(objfile *of) const override {
    log("qf->expand_all_symtabs (%s)\n", name_of(of));
    m_real->expand_all_symtabs(of);
  }
  void expand_symtabs_with_fullname(objfile *of, const char *fullname) const override {
    log("qf->expand_symtabs_with_fullname (%s, \"%s\")\n", name_of(of), fullname);
    m_real->expand_symtabs_with_fullname(of, fullname);
  }
  compunit_symtab *find_compunit_symtab_by_address(objfile *of, uint64_t address) const override {
    log("qf->find_compunit_symtab_by_address (%s, %s)\n", name_of(of),
        prefixed_hex_string(address));
    compunit_symtab *result = m_real->find_compunit_symtab_by_address(of, address);
    log("qf->find_compunit_symtab_by_address (...) = %s\n", compunit_text(result));
    return result;
  }
  compunit_symtab *find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol msymbol,
                                                uint64_t pc, obj_section *section,
                                                int warn_if_readin) const override {
    log("qf->find_pc_sect_compunit_symtab (%s, %s, %s, %s, %d)\n", name_of(of),
        host_pointer_string(msymbol.minsym), prefixed_hex_string(pc), host_pointer_string(section),
        warn_if_readin);
    compunit_symtab *result =
        m_real->find_pc_sect_compunit_symtab(of, msymbol, pc, section, warn_if_readin);
    log("qf->find_pc_sect_compunit_symtab (...) = %s\n", compunit_text(result));
    return result;
  }
  symtab *find_last_source_symtab(objfile *of) const override {
    log("qf->find_last_source_symtab (%s)\n", name_of(of));
    symtab *result = m_real->find_last_source_symtab(of);
    log("qf->find_last_source_symtab (...) = %s\n",
        result ? symtab_display_file_name(result) : "NULL");
    return result;
  }
  bool map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                     const quick_symtab_callback &callback) const override {
    log("qf->map_symtabs_matching_filename (%s, \"%s\", \"%s\", %s)\n", name_of(of), name,
        real_path ? real_path : "(null)", host_pointer_string(&callback));
    bool result = m_real->map_symtabs_matching_filename(of, name, real_path, callback);
    log("qf->map_symtabs_matching_filename (...) = %d\n", int(result));
    return result;
  }
  void map_matching_symbols(objfile *of, const lookup_name_info &name, int domain, int global,
                            const quick_block_symbol_callback &callback,
                            int (*ordered_compare)(const char *, const char *)) const override {
    log("qf->map_matching_symbols (%s, \"%s\", %s, %d, %s)\n", name_of(of), name.name().c_str(),
        domain_name(domain), global,
        host_pointer_string(reinterpret_cast<const void *>(ordered_compare)));
    m_real->map_matching_symbols(of, name, domain, global, callback, ordered_compare);
  }
  void expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                               const lookup_name_info *name,
                               const quick_symbol_matcher *symbol_matcher,
                               const quick_expansion_notifier *notify, int kind) const override {
    log("qf->expand_symtabs_matching (%s, \"%s\", %s, %s, %s, %s)\n", name_of(of),
        lookup_text(name), host_pointer_string(file_matcher), host_pointer_string(symbol_matcher),
        host_pointer_string(notify), search_domain_name(search_domain(kind)));
    m_real->expand_symtabs_matching(of, file_matcher, name, symbol_matcher, notify, kind);
  }
  void map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                            bool need_fullname) const override {
    log("qf->map_symbol_filenames (%s, %s, %s, %d)\n", name_of(of), host_pointer_string(&callback),
        host_pointer_string(nullptr), int(need_fullname));
    m_real->map_symbol_filenames(of, callback, need_fullname);
  }

 private:
  const debug_info_reader *m_real;
};

// Both of an objfile's tracing readers, kept while tracing is installed.
struct trace_record {
  tracing_object_reader object;
  tracing_debug_reader debug;
};

// Registered once, at start-up or on first use; fixed from then.
registry_data *trace_key() {
  static registry_data *const key = registry_register_data(
      &objfile_data_registry(), nullptr,
      [](void *, void *value) { delete static_cast<trace_record *>(value); });
  return key;
}

trace_record *trace_of(objfile *of) {
  if (of->data.num_data <= trace_key()->index) return nullptr;
  return static_cast<trace_record *>(registry_data_get(&of->data, trace_key()));
}

}  // namespace

bool symfile_debug_installed(objfile *of) { return trace_of(of) != nullptr; }

void log_reader_step(objfile *of, const char *fmt, ...) {
  if (trace_of(of) == nullptr) return;
  va_list args;
  va_start(args, fmt);
  zek_stdlog->vprint_formatted(fmt, args);
  va_end(args);
}

void install_symfile_debug_logging(objfile *of) {
  zek_assert_as(!symfile_debug_installed(of), "!symfile_debug_installed (objfile)");
  auto *tracer = new trace_record{tracing_object_reader(of->object_reader()),
                                  tracing_debug_reader(of->debug_reader())};
  registry_set_data(&of->data, trace_key(), tracer);
  of->set_object_reader(&tracer->object);
  of->set_debug_reader(&tracer->debug);
}

void uninstall_symfile_debug_logging(objfile *of) {
  trace_record *tracer = trace_of(of);
  zek_assert_as(tracer != nullptr, "symfile_debug_installed (objfile)");
  of->set_object_reader(tracer->object.real());
  of->set_debug_reader(tracer->debug.real());
  registry_set_data(&of->data, trace_key(), nullptr);
  delete tracer;
}

namespace {

void set_debug_symfile(const char *, int, cmd_list_element *) {
  for (objfile *of : current_program_space()->objfiles) {
    if (!of->has_reader()) continue;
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

void _install_symfile_debug() { register_session_snapshot(debug_symfile); }
