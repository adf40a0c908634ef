// JIT readers: the commands that load and unload the reader plug-in, the
// check of its entry and version, the "jit" debug setting, and the records
// a reader builds through the symbol callbacks, blocks kept in the order
// the symbol tables need.
#include "zek/compile/jit.h"

#include <dlfcn.h>

#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

constexpr const char *jit_reader_dir = "/opt/orv-sparc/ocra-rtems/lib/zek";
constexpr int max_jit_lines = 1 << 20;

struct loaded_jit_reader {
  jit_reader_interface *functions = nullptr;
  void *handle = nullptr;
};

struct jit_state {
  unsigned debug = 0;
  std::unique_ptr<loaded_jit_reader> reader;
};

jit_state &state() {
  static jit_state s;
  return s;
}

void show_jit_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "JIT debugging is %s.\n", value);
}

void jit_reader_load_command(const char *args, int) {
  jit_state &s = state();
  if (args == nullptr || *args == '\0') raise_error("No reader name provided.");
  std::string file = args[0] == '~' ? zek_tilde_expand(args) : std::string(args);
  if (s.reader) raise_error("JIT reader already loaded.  Run jit-reader-unload first.");
  if (file[0] != '/') file = std::string(jit_reader_dir) + "/" + file;
  if (s.debug != 0) printf_unpaged(zek_stdlog, "Opening shared object %s.\n", file.c_str());
  void *handle = dlopen(file.c_str(), RTLD_NOW);
  if (handle == nullptr) raise_error("Could not load %s: %s", file.c_str(), dlerror());
  auto *init = reinterpret_cast<jit_reader_init_function *>(dlsym(handle, JIT_READER_INIT));
  if (init == nullptr) {
    dlclose(handle);
    raise_error("Could not locate initialization function: %s.", JIT_READER_INIT);
  }
  jit_reader_interface *functions = init();
  if (functions == nullptr || functions->reader_version != JIT_READER_VERSION) {
    dlclose(handle);
    raise_error("Reader version does not match ZEK version.");
  }
  s.reader = std::make_unique<loaded_jit_reader>();
  s.reader->functions = functions;
  s.reader->handle = handle;
  reinit_frame_cache();
}

void jit_reader_unload_command(const char *, int) {
  jit_state &s = state();
  if (!s.reader) raise_error("No JIT reader loaded.");
  reinit_frame_cache();
  if (s.reader->functions->destroy != nullptr) s.reader->functions->destroy(s.reader->functions);
  dlclose(s.reader->handle);
  s.reader.reset();
}

// ---------------------------------------------------------------------------
// The symbol callbacks.

jit_object *jit_object_open_impl(jit_symbol_callbacks *) { return new jit_object; }

jit_symtab *jit_symtab_open_impl(jit_symbol_callbacks *, jit_object *obj, const char *file_name) {
  if (obj == nullptr) return nullptr;
  auto symtab = std::make_unique<jit_symtab>();
  symtab->file_name = file_name != nullptr ? file_name : "";
  symtab->next = obj->symtabs;
  obj->symtabs = symtab.get();
  obj->owned.push_back(std::move(symtab));
  return obj->symtabs;
}

// Whether NEW goes before OLD in the list, which holds the reverse of the
// final order: ascending begin, and enclosing blocks first.
bool compare_block(const jit_block *old, const jit_block *young) {
  if (old == nullptr) return false;
  if (old->begin < young->begin) return true;
  if (old->begin == young->begin) return old->end > young->end;
  return false;
}

jit_block *jit_block_open_impl(jit_symbol_callbacks *, jit_symtab *symtab, jit_block *parent,
                               jit_core_addr begin, jit_core_addr end, const char *name) {
  if (symtab == nullptr) return nullptr;
  auto owned = std::make_unique<jit_block>();
  jit_block *block = owned.get();
  block->begin = begin;
  block->end = end;
  block->parent = parent;
  if (name != nullptr) block->name = name;
  symtab->owned.push_back(std::move(owned));
  if (symtab->blocks == nullptr || compare_block(symtab->blocks, block)) {
    block->next = symtab->blocks;
    symtab->blocks = block;
  } else {
    jit_block *i = symtab->blocks;
    while (i->next != nullptr && !compare_block(i->next, block)) i = i->next;
    block->next = i->next;
    i->next = block;
  }
  symtab->nblocks++;
  return block;
}

void jit_symtab_close_impl(jit_symbol_callbacks *, jit_symtab *) {}

// Turning the records into an object file needs the registration of code
// entries, which this build does not have: the records are only freed.
void jit_object_close_impl(jit_symbol_callbacks *, jit_object *obj) { delete obj; }

void jit_symtab_line_mapping_add_impl(jit_symbol_callbacks *, jit_symtab *symtab, int nlines,
                                      jit_line_mapping *lines) {
  if (symtab == nullptr || nlines < 1 || lines == nullptr) return;
  // A line table past this is a reader's fault, not a program's.
  if (nlines > max_jit_lines) {
    if (jit_debug_on())
      printf_unpaged(zek_stdlog, "Ignoring a JIT line table of %d entries.\n", nlines);
    return;
  }
  symtab->lines.assign(lines, lines + nlines);
}

int jit_target_read_impl(jit_core_addr, void *, int) { return 0; }

}  // namespace

jit_symbol_callbacks jit_make_symbol_callbacks(jit_core_addr *entry_addr) {
  jit_symbol_callbacks cb{};
  cb.object_open = jit_object_open_impl;
  cb.symtab_open = jit_symtab_open_impl;
  cb.block_open = jit_block_open_impl;
  cb.symtab_close = jit_symtab_close_impl;
  cb.object_close = jit_object_close_impl;
  cb.line_mapping_add = jit_symtab_line_mapping_add_impl;
  cb.target_read = jit_target_read_impl;
  cb.priv_data = entry_addr;
  return cb;
}

bool jit_debug_on() { return state().debug != 0; }

void _initialize_jit() {
  jit_state &s = state();
  add_setshow_zuinteger_setting("jit", class_internals, &s.debug, "Set JIT debugging.",
                                "Show JIT debugging.", "When non-zero, JIT debugging is enabled.",
                                nullptr, show_jit_debug, &setdebuglist, &showdebuglist);
  cmd_list_element *c =
      add_command("jit-reader-load", class_none, jit_reader_load_command,
                  "Load FILE as debug info reader and unwinder for JIT compiled code.\n"
                  "Usage: jit-reader-load FILE\n"
                  "Try to load file FILE as a debug info reader (and unwinder) for\n"
                  "JIT compiled code.  The file is loaded from /opt/orv-sparc/ocra-rtems/lib/zek,\n"
                  "relocated relative to the ZEK executable if required.",
                  &cmdlist);
  set_command_completer(c, filename_completer);
  c = add_command("jit-reader-unload", class_none, jit_reader_unload_command,
                  "Unload the currently loaded JIT debug info reader.\n"
                  "Usage: jit-reader-unload\n\n"
                  "Do \"help jit-reader-load\" for info on loading debug info readers.",
                  &cmdlist);
  set_command_completer(c, null_completer);
}
