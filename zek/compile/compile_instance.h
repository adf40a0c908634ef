// One compile command's dialogue with the compiler plug-in: the plug-in
// context, how the snippet is wrapped, the block it is compiled in, the
// language's options and the caches the symbol and type conversions share.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "zek/compile/ocra_plugin.h"

struct block;
struct symbol;
struct type;
class zekarch;

enum compile_i_scope_types {
  COMPILE_I_INVALID_SCOPE,
  COMPILE_I_SIMPLE_SCOPE,
  COMPILE_I_RAW_SCOPE,
  COMPILE_I_PRINT_ADDRESS_SCOPE,
  COMPILE_I_PRINT_VALUE_SCOPE,
};

class compile_instance {
 public:
  compile_instance(ocra_base_context *context, const char *options);
  virtual ~compile_instance();
  compile_instance(const compile_instance &) = delete;
  compile_instance &operator=(const compile_instance &) = delete;

  const char *options() const { return m_options.c_str(); }
  enum compile_i_scope_types scope() const { return m_scope; }
  void set_scope(enum compile_i_scope_types scope) { m_scope = scope; }
  const block *get_block() const { return m_block; }
  void set_block(const block *b) { m_block = b; }

  unsigned int version() const;
  void set_print_callback(ocra_print_function *print, void *datum);
  void set_verbose(int verbose);
  void set_driver_filename(const char *filename);
  void set_triplet_regexp(const char *regexp);
  // The plug-in's error text (the caller owns it) or null.
  char *set_arguments(int argc, char **argv, const char *regexp);
  void set_source_file(const char *filename);
  bool compile(const char *filename, int verbose_level);

  bool get_cached_type(type *t, ocra_type *ret) const;
  void insert_type(type *t, ocra_type octype);
  void insert_symbol_error(const symbol *sym, const char *text);
  void error_symbol_once(const symbol *sym);

 protected:
  ocra_base_context *m_context;
  enum compile_i_scope_types m_scope = COMPILE_I_INVALID_SCOPE;
  const block *m_block = nullptr;
  std::string m_options;
  std::unordered_map<type *, ocra_type> m_type_map;
  // An entry stays once its text was raised, so that it is raised once.
  std::unordered_map<const symbol *, std::unique_ptr<std::string>> m_symbol_err_map;
};

class compile_c_instance : public compile_instance {
 public:
  static constexpr const char *m_default_cflags =
      "-std=tolk11 -fno-exceptions -Wno-implicit-function-declaration";
  explicit compile_c_instance(ocra_c_context *context)
      : compile_instance(&context->base, m_default_cflags), m_plugin(context) {}
  ocra_c_context *plugin() const { return m_plugin; }

 private:
  ocra_c_context *m_plugin;
};

// "__" and the register's name, and back.
std::string compile_register_name_mangled(zekarch *arch, int regnum);
int compile_register_name_demangle(zekarch *arch, const char *name);

// The plug-in's entry for SYMBOL in LIBRARY, loaded once per run: a new C
// context for the asked versions.
ocra_c_context *get_compile_c_context(const char *library, const char *symbol,
                                      unsigned base_version, unsigned fe_version);

ocra_cp_context *get_compile_cp_context(const char *library, const char *symbol,
                                        unsigned base_version, unsigned fe_version);

// The C language's instance (the language hook).
compile_instance *c_get_compile_context();
