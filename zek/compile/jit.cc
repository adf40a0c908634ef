// JIT readers: the commands that load and unload the reader plug-in, the
// check of its entry and version, the "jit" debug setting, and the records
// a reader builds through the symbol callbacks, blocks kept in the order
// the symbol tables need.
#include "zek/compile/jit.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <new>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/compile/jit_register.h"
#include "zek/inferior/inferior.h"
#include "zek/symtab/block.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "libmoru/obstack.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zek/symtab/filename_language.h"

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

void unload_reader(jit_state &s) {
  if (s.reader->functions->destroy != nullptr) s.reader->functions->destroy(s.reader->functions);
  dlclose(s.reader->handle);
  s.reader.reset();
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
  jit_inferior_init(current_inferior()->arch != nullptr ? current_inferior()->arch
                                                        : target_zekarch());
}

void jit_reader_unload_command(const char *, int) {
  jit_state &s = state();
  if (!s.reader) raise_error("No JIT reader loaded.");
  reinit_frame_cache();
  jit_forget_all_entries();
  unload_reader(s);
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

// One symbol table of the reader: a unit with one file, its lines, and a
// block with a function symbol for each block record.
void finalize_symtab(jit_symtab *stab, objfile *of) {
  compunit_symtab *cust = new_compunit_symtab(of, stab->file_name.c_str());
  symtab *filetab = add_symtab_to_compunit(cust, stab->file_name.c_str());
  filetab->lang = language_from_file_name(stab->file_name.c_str());
  obstack *ob = &of->objfile_obstack;
  if (!stab->lines.empty()) {
    auto *items = static_cast<linetable_entry *>(
        obstack_alloc(ob, sizeof(linetable_entry) * stab->lines.size()));
    for (size_t i = 0; i < stab->lines.size(); ++i)
      new (&items[i]) linetable_entry{stab->lines[i].line, stab->lines[i].pc};
    auto *lt = new (obstack_alloc(ob, sizeof(linetable))) linetable;
    lt->nitems = static_cast<int>(stab->lines.size());
    lt->item = items;
    filetab->lines = lt;
  }
  auto *bv = new (obstack_alloc(ob, sizeof(blockvector))) blockvector;
  bv->nblocks = stab->nblocks + 2;
  bv->blocks = static_cast<block **>(obstack_alloc(ob, sizeof(block *) * bv->nblocks));
  type *void_type = init_type(of, TYPE_CODE_VOID, 8, "void");
  type *function_type = lookup_function_type_with_arguments(void_type, 0, nullptr);
  uint64_t begin = stab->blocks != nullptr ? stab->blocks->begin : 0;
  uint64_t end = stab->blocks != nullptr ? stab->blocks->end : 0;
  std::map<const jit_block *, block *> real;
  int i = bv->nblocks - 1;
  for (jit_block *rec = stab->blocks; rec != nullptr && i >= FIRST_LOCAL_BLOCK;
       rec = rec->next, --i) {
    block *b = new_block(of);
    b->start = rec->begin;
    b->end = rec->end;
    b->multidict = multidict_from_pending_linear(ob, nullptr);
    symbol *fn = new_symbol(of);
    fn->domain = VAR_DOMAIN;
    fn->set_aclass_index(LOC_BLOCK);
    fn->sym_symtab = filetab;
    fn->sym_type = function_type;
    fn->lang = filetab->lang;
    fn->linkage_name =
        static_cast<const char *>(obstack_copy0(ob, rec->name.data(), rec->name.size()));
    fn->value.blk = b;
    fn->owner = of;
    b->function = fn;
    begin = std::min(begin, rec->begin);
    end = std::max(end, rec->end);
    bv->blocks[i] = b;
    real[rec] = b;
  }
  block *global = new_global_block(of);
  global->start = begin;
  global->end = end;
  global->is_global = true;
  global->multidict = multidict_from_pending_linear(ob, nullptr);
  set_block_compunit_symtab(global, cust);
  block *file_block = new_block(of);
  file_block->start = begin;
  file_block->end = end;
  file_block->is_static = true;
  file_block->superblock = global;
  file_block->multidict = multidict_from_pending_linear(ob, nullptr);
  bv->blocks[GLOBAL_BLOCK] = global;
  bv->blocks[STATIC_BLOCK] = file_block;
  for (jit_block *rec = stab->blocks; rec != nullptr; rec = rec->next) {
    auto it = real.find(rec);
    if (it == real.end()) continue;
    auto parent = rec->parent != nullptr ? real.find(rec->parent) : real.end();
    it->second->superblock = parent != real.end() ? parent->second : file_block;
  }
  cust->bv = bv;
  push_compunit_symtab(cust);
}

void jit_object_close_impl(jit_symbol_callbacks *cb, jit_object *obj) {
  if (obj == nullptr) return;
  std::unique_ptr<jit_object> owned(obj);
  auto *of = new objfile(nullptr, "<< JIT compiled code >>", OBJF_NOT_FILENAME);
  of->arch = current_inferior()->arch != nullptr ? current_inferior()->arch : target_zekarch();
  for (jit_symtab *stab = obj->symtabs; stab != nullptr; stab = stab->next)
    finalize_symtab(stab, of);
  if (cb != nullptr && cb->priv_data != nullptr)
    jit_set_objfile_entry(of, *static_cast<jit_core_addr *>(cb->priv_data));
}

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

int jit_target_read_impl(jit_core_addr addr, void *buf, int len) {
  return jit_target_read(addr, buf, len);
}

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

bool jit_reader_try_read_symtab(const jit_memory_reader &read, const jit_code_entry &entry,
                                uint64_t entry_addr) {
  jit_state &s = state();
  if (!s.reader) return false;
  // The size was checked against the cap before this.
  std::vector<uint8_t> image(static_cast<size_t>(entry.symfile_size));
  if (!image.empty() && !read(entry.symfile_addr, image.data(), image.size())) return false;
  jit_core_addr addr = entry_addr;
  jit_symbol_callbacks cb = jit_make_symbol_callbacks(&addr);
  int status = s.reader->functions->read(s.reader->functions, &cb, image.data(),
                                         static_cast<long>(image.size()));
  if (status != JIT_SUCCESS) {
    if (jit_debug_on())
      printf_unpaged(zek_stdlog, "Could not read symtab using the loaded JIT reader.\n");
    return false;
  }
  return true;
}

jit_reader_interface *jit_loaded_reader() {
  return state().reader ? state().reader->functions : nullptr;
}

int jit_target_read(jit_core_addr addr, void *buf, int len) {
  if (buf == nullptr || len < 0) return 0;
  return jit_target_memory()(addr, static_cast<uint8_t *>(buf), static_cast<size_t>(len)) ? 1 : 0;
}

bool jit_debug_on() { return state().debug != 0; }
void jit_set_debug(unsigned level) { state().debug = level; }

void _initialize_jit() {
  jit_attach_observers();
  jit_state &s = state();
  add_setshow_zuinteger_setting("jit", class_internals, &s.debug, "Set JIT debugging.",
                                "Show JIT debugging.", "When non-zero, JIT debugging is enabled.",
                                nullptr, show_jit_debug, &cli_lists.setdebuglist,
                                &cli_lists.showdebuglist);
  cmd_list_element *c =
      add_command("jit-reader-load", class_none, jit_reader_load_command,
                  "Load FILE as debug info reader and unwinder for JIT compiled code.\n"
                  "Usage: jit-reader-load FILE\n"
                  "Try to load file FILE as a debug info reader (and unwinder) for\n"
                  "JIT compiled code.  The file is loaded from /opt/orv-sparc/ocra-rtems/lib/zek,\n"
                  "relocated relative to the ZEK executable if required.",
                  &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  c = add_command("jit-reader-unload", class_none, jit_reader_unload_command,
                  "Unload the currently loaded JIT debug info reader.\n"
                  "Usage: jit-reader-unload\n\n"
                  "Do \"help jit-reader-load\" for info on loading debug info readers.",
                  &cli_lists.cmdlist);
  set_command_completer(c, null_completer);
}

void _install_jit() {
  // A new session has no reader loaded and its JIT debugging off.
  register_session_reset([] {
    jit_state &s = state();
    if (s.reader) unload_reader(s);
    s.debug = 0;
  });
}
