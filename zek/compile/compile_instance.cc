// The compile instance: forwarding to the plug-in by its interface version,
// the type and symbol-error caches, register names of the generated code,
// and the loading of the plug-in library.
#include "zek/compile/compile_instance.h"

#include <dlfcn.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/compile/compile_c_symbols.h"
#include "zeksupport/errors.h"

compile_instance::compile_instance(ocra_base_context *context, const char *options)
    : m_context(context), m_options(options) {
  m_type_map.reserve(10);
  m_symbol_err_map.reserve(10);
}

compile_instance::~compile_instance() {
  if (m_context != nullptr) m_context->ops->destroy(m_context);
}

unsigned int compile_instance::version() const { return m_context->ops->version; }

void compile_instance::set_print_callback(ocra_print_function *print, void *datum) {
  m_context->ops->set_print_callback(m_context, print, datum);
}

void compile_instance::set_verbose(int verbose) {
  if (version() >= 1) m_context->ops->set_verbose(m_context, verbose);
}

void compile_instance::set_driver_filename(const char *filename) {
  if (version() >= 1) m_context->ops->set_driver_filename(m_context, filename);
}

void compile_instance::set_triplet_regexp(const char *regexp) {
  if (version() >= 1) m_context->ops->set_triplet_regexp(m_context, regexp);
}

char *compile_instance::set_arguments(int argc, char **argv, const char *regexp) {
  if (version() >= 1) return m_context->ops->set_arguments(m_context, argc, argv);
  return m_context->ops->set_arguments_v0(m_context, regexp, argc, argv);
}

void compile_instance::set_source_file(const char *filename) {
  m_context->ops->set_source_file(m_context, filename);
}

bool compile_instance::compile(const char *filename, int verbose_level) {
  if (version() >= 1) return m_context->ops->compile(m_context, filename) != 0;
  return m_context->ops->compile_v0(m_context, filename, verbose_level) != 0;
}

bool compile_instance::get_cached_type(type *t, ocra_type *ret) const {
  auto found = m_type_map.find(t);
  if (found == m_type_map.end()) return false;
  *ret = found->second;
  return true;
}

void compile_instance::insert_type(type *t, ocra_type octype) {
  auto [it, added] = m_type_map.emplace(t, octype);
  if (!added && it->second != octype)
    raise_error("Unexpected type id from OCRA, check you use recent enough OCRA.");
}

void compile_instance::insert_symbol_error(const symbol *sym, const char *text) {
  m_symbol_err_map.try_emplace(sym, std::make_unique<std::string>(text));
}

void compile_instance::error_symbol_once(const symbol *sym) {
  auto found = m_symbol_err_map.find(sym);
  if (found == m_symbol_err_map.end() || !found->second) return;
  std::string message = std::move(*found->second);
  found->second.reset();
  raise_error("%s", message.c_str());
}

std::string compile_register_name_mangled(zekarch *arch, int regnum) {
  return std::string("__") + zekarch_register_name(arch, regnum);
}

int compile_register_name_demangle(zekarch *arch, const char *name) {
  if (strncmp(name, "__", 2) != 0) raise_error("Invalid register name \"%s\".", name);
  const char *rest = name + 2;
  for (int regno = 0; regno < zekarch_num_regs(arch); regno++) {
    const char *regname = zekarch_register_name(arch, regno);
    if (regname != nullptr && strcmp(regname, rest) == 0) return regno;
  }
  raise_error("Cannot find zekarch register \"%s\".", rest);
}

namespace {

// The entry function, looked up once per run; the library stays open.
struct plugin_entry {
  std::string library;
  std::string symbol;
  void *function = nullptr;
};

// Where the loader finds LIBRARY for the program itself (the program's run
// path, which an installation points at its lib/, among the rest), or the
// bare name: a sanitizer's dlopen would search with its own run path.
std::string library_for_program(const char *library) {
  std::string found = library;
  void *self = dlopen(nullptr, RTLD_LAZY);
  if (self == nullptr) return found;
  Dl_serinfo size;
  if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
    std::vector<Dl_serinfo> room(size.dls_size / sizeof(Dl_serinfo) + 1);
    Dl_serinfo *info = room.data();
    *info = size;
    if (dlinfo(self, RTLD_DI_SERINFO, info) == 0)
      for (unsigned i = 0; i < info->dls_cnt; i++) {
        std::string path = std::string(info->dls_serpath[i].dls_name) + "/" + library;
        if (access(path.c_str(), R_OK) == 0) {
          found = path;
          break;
        }
      }
  }
  dlclose(self);
  return found;
}

void *load_entry(const char *library, const char *symbol) {
  static plugin_entry entries[2];
  for (plugin_entry &e : entries)
    if (e.function != nullptr && e.library == library && e.symbol == symbol) return e.function;
  void *handle = dlopen(library_for_program(library).c_str(), RTLD_NOW);
  if (handle == nullptr) raise_error("Could not load %s: %s", library, dlerror());
  void *function = dlsym(handle, symbol);
  if (function == nullptr) {
    dlclose(handle);
    raise_error("could not find symbol %s in library %s", symbol, library);
  }
  for (plugin_entry &e : entries)
    if (e.function == nullptr) {
      e = {library, symbol, function};
      break;
    }
  return function;
}

}  // namespace

ocra_c_context *get_compile_c_context(const char *library, const char *symbol,
                                      unsigned base_version, unsigned fe_version) {
  auto *entry = reinterpret_cast<ocra_c_fe_context_function *>(load_entry(library, symbol));
  ocra_c_context *context = entry(base_version, fe_version);
  if (context == nullptr)
    raise_error("The loaded version of OCRA does not support the required version of the API.");
  return context;
}

ocra_cp_context *get_compile_cp_context(const char *library, const char *symbol,
                                        unsigned base_version, unsigned fe_version) {
  auto *entry = reinterpret_cast<ocra_cp_fe_context_function *>(load_entry(library, symbol));
  ocra_cp_context *context = entry(base_version, fe_version);
  if (context == nullptr)
    raise_error("The loaded version of OCRA does not support the required version of the API.");
  return context;
}

compile_instance *c_get_compile_context() {
  ocra_c_context *context = get_compile_c_context("libkessa.so", OCRA_C_FE_CONTEXT, 0, 0);
  auto instance = std::make_unique<compile_c_instance>(context);
  context->c_ops->set_callbacks(context, ocra_convert_symbol, ocra_symbol_address, instance.get());
  return instance.release();
}
