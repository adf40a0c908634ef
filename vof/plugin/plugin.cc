// Finding, loading and asking plug-in libraries: the process-wide plug-in
// state, the installation's plug-in directories, the transfer vector and the
// three functions a plug-in calls back, and the claim of one file.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libmoru/relocate.h"
#include "libmoru/strutil.h"
#include "vof/archive/libarchive.h"
#include "vof/handle.h"
#include "vof/plugin.h"
#include "vof/plugin/libplugin.h"
#include "vof/target_list.h"

namespace {

// Where the compiler installation keeps its plug-ins, and the program
// directory those paths are relative to.
constexpr const char *configured_bindir = "/opt/orv-sparc/ocra-rtems/bin";
constexpr const char *plugin_directories[] = {
    "/opt/orv-sparc/ocra-rtems/lib/vof-plugins",
    "/opt/orv-sparc/ocra-rtems/bin/../lib/vof-plugins",
};

struct loaded_library {
  void *handle;
  vof_plugin_claim_fn claim;
};

struct plugin_globals {
  std::optional<std::string> chosen;
  std::optional<std::string> program;
  int state = -1;  // -1 not yet known, 0 none usable, 1 one was loaded
  vof_plugin_claim_fn claim = nullptr;
  std::vector<loaded_library> loaded;
  vof_plugin_object_probe_fn object_probe = nullptr;
  // The file whose claim is running: add-symbols accepts only its handle,
  // and notes when the plug-in's report had to be refused.
  vof *claiming = nullptr;
  bool refused = false;
};

plugin_globals &globals() {
  static plugin_globals g;
  return g;
}

int plugin_message(int, const char *format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int length = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line = "vof plugin: ";
  if (length > 0) {
    size_t start = line.size();
    line.resize(start + static_cast<size_t>(length) + 1);
    vsnprintf(line.data() + start, static_cast<size_t>(length) + 1, format, args);
    line.resize(start + static_cast<size_t>(length));
  }
  va_end(args);
  line += '\n';
  fwrite(line.data(), 1, line.size(), stdout);
  return 0;
}

int register_claim_hook(vof_plugin_claim_fn hook) {
  globals().claim = hook;
  return 0;
}

// What a plug-in reports is checked here, once, so that reading the symbols
// later can trust it.
bool symbols_acceptable(int count, const vof_plugin_symbol *symbols) {
  if (count < 0 || count > PLUGIN_MAX_SYMBOLS || (count > 0 && !symbols)) return false;
  for (int i = 0; i < count; ++i) {
    if (!symbols[i].name) return false;
    if (symbols[i].kind < PLUGIN_SYMBOL_DEFINED || symbols[i].kind > PLUGIN_SYMBOL_COMMON)
      return false;
  }
  return true;
}

int add_symbols(void *handle, int count, const vof_plugin_symbol *symbols) {
  plugin_globals &g = globals();
  auto *file = static_cast<vof *>(handle);
  if (!file || file != g.claiming) {
    g.refused = true;
    return 1;
  }
  if (!symbols_acceptable(count, symbols)) {
    _vof_report_error("%pB: plugin reported invalid symbols", file);
    g.refused = true;
    return 1;
  }
  auto *data = static_cast<vof_plugin_data *>(vof_arena_alloc(file, sizeof(vof_plugin_data)));
  if (!data) return 1;
  data->symbol_count = count;
  data->symbols = symbols;
  if (count != 0) file->flags |= HAS_SYMS;
  file->format_data = data;
  return 0;
}

template <typename F>
void (*as_transfer(F function))() {
  return reinterpret_cast<void (*)()>(function);
}

struct try_result {
  bool usable;
  bool claimed;
};

struct descriptor_closer {
  int fd;
  ~descriptor_closer() {
    if (fd >= 0) close(fd);
  }
};

// Step 5 of a try: ask the current claim hook about the file.
bool claim_file(vof *file) {
  plugin_globals &g = globals();
  file->plugin_state = 2;
  if (!g.claim) return false;
  vof_plugin_input input{};
  if (!vof_plugin_open_input(file, &input)) return false;
  descriptor_closer closer{input.descriptor};
  int claimed = 0;
  g.claiming = file;
  g.refused = false;
  g.claim(&input, &claimed);
  g.claiming = nullptr;
  if (!claimed || g.refused) return false;
  file->plugin_state = 1;
  return true;
}

try_result try_library(const char *path, vof *file) {
  plugin_globals &g = globals();
  void *handle = dlopen(path, RTLD_NOW);
  if (!handle) {
    const char *text = dlerror();
    _vof_report_error("%s\n", text ? text : path);
    return {false, false};
  }
  for (const loaded_library &library : g.loaded) {
    if (library.handle != handle) continue;
    dlclose(handle);
    if (!library.claim) return {false, false};
    g.claim = library.claim;
    return {true, claim_file(file)};
  }
  g.loaded.push_back({handle, nullptr});
  auto onload = reinterpret_cast<vof_plugin_onload_fn>(dlsym(handle, "onload"));
  if (!onload) return {false, false};
  vof_plugin_transfer transfer[] = {
      {PLUGIN_TAG_MESSAGE, {.function = as_transfer(&plugin_message)}},
      {PLUGIN_TAG_REGISTER_CLAIM_FILE_HOOK, {.function = as_transfer(&register_claim_hook)}},
      {PLUGIN_TAG_ADD_SYMBOLS, {.function = as_transfer(&add_symbols)}},
      {PLUGIN_TAG_NULL, {.value = 0}},
  };
  // What this library registers, not what an earlier one did.
  g.claim = nullptr;
  if (onload(transfer) != 0) return {false, false};
  g.loaded.back().claim = g.claim;
  return {true, claim_file(file)};
}

struct dir_closer {
  void operator()(DIR *dir) const { closedir(dir); }
};

// The installation's plug-in directories, each once, in order; the first
// library that claims the file ends the search.
bool search_directories(vof *file) {
  plugin_globals &g = globals();
  dev_t last_device = 0;
  ino_t last_inode = 0;
  for (const char *configured : plugin_directories) {
    vof_heap_ptr<char> relocated(
        relocate_install_prefix(g.program->c_str(), configured_bindir, configured));
    const char *directory = relocated ? relocated.get() : configured;
    struct stat st;
    if (stat(directory, &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    if (st.st_ino != 0 && st.st_dev == last_device && st.st_ino == last_inode) continue;
    last_device = st.st_dev;
    last_inode = st.st_ino;
    std::unique_ptr<DIR, dir_closer> dir(opendir(directory));
    if (!dir) continue;
    while (const dirent *entry = readdir(dir.get())) {
      vof_heap_ptr<char> path(concat_strings(directory, "/", entry->d_name, nullptr));
      if (!path) continue;
      struct stat entry_status;
      if (stat(path.get(), &entry_status) != 0 || !S_ISREG(entry_status.st_mode)) continue;
      try_result result = try_library(path.get(), file);
      if (g.state <= 0) g.state = result.usable ? 1 : 0;
      if (result.claimed) return true;
    }
  }
  return false;
}

}  // namespace

void vof_plugin_program_name(const char *name) {
  if (name)
    globals().program = name;
  else
    globals().program.reset();
}

bool vof_plugin_choose(const char *file_name) {
  plugin_globals &g = globals();
  if (file_name) {
    g.chosen = file_name;
    g.state = 1;
    return true;
  }
  g.chosen.reset();
  g.state = 0;
  return false;
}

bool vof_plugin_specified() { return globals().state > 0; }

void vof_plugin_set_object_probe(vof_plugin_object_probe_fn probe) {
  globals().object_probe = probe;
}

bool vof_link_plugin_object_probe(vof *file) {
  vof_plugin_object_probe_fn probe = globals().object_probe;
  return probe && probe(file);
}

bool vof_is_plugin_vector(const vof_format_vector *vector) { return vector == &plugin_vec; }

namespace {

bool load_and_claim(vof *file) {
  plugin_globals &g = globals();
  if (g.state == 0) return false;
  if (g.chosen) {
    try_result result = try_library(g.chosen->c_str(), file);
    g.state = result.usable ? 1 : 0;
    return result.claimed;
  }
  if (!g.program) return false;
  return search_directories(file);
}

}  // namespace

bool _vof_plugin_recognises(vof *file) {
  plugin_globals &g = globals();
  if (g.object_probe) return g.object_probe(file);
  if (file->plugin_state == 0 && !load_and_claim(file)) return false;
  return file->plugin_state == 1;
}

bool vof_plugin_open_input(vof *file, vof_plugin_input *input) {
  // The plug-in reads the bytes itself, so it needs the real file that
  // holds them and where the object lies in it.
  uint64_t offset = 0;
  vof *outer = file;
  while (outer->containing_archive && !outer->containing_archive->thin_archive) {
    offset += outer->origin;
    outer = outer->containing_archive;
  }
  // Only a file the descriptor cache manages has a name to open again.
  if (outer->io_ops != &_vof_cache_iovec || !outer->file_name) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!vof_cache_lookup_worker(outer, 0)) return false;
  int fd = open(outer->file_name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    vof_set_error(vof_error_system_call);
    return false;
  }
  input->name = outer->file_name;
  input->descriptor = fd;
  input->handle = file;
  if (file->containing_archive && file->member_record) {
    input->offset = static_cast<int64_t>(offset);
    input->size = static_cast<int64_t>(vof_member_data_of(file)->data_size);
    return true;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    vof_set_error(vof_error_system_call);
    close(fd);
    return false;
  }
  input->offset = 0;
  input->size = static_cast<int64_t>(st.st_size);
  return true;
}

bool vof_plugin_locate_input(vof *file, const char **name, int *descriptor, int64_t *offset,
                             int64_t *size) {
  vof_plugin_input input{};
  if (!vof_plugin_open_input(file, &input)) return false;
  *name = input.name;
  *descriptor = input.descriptor;
  *offset = input.offset;
  *size = input.size;
  return true;
}

bool vof_plugin_set_symbols(vof *file, int count, const void *symbols) {
  const auto *records = static_cast<const vof_plugin_symbol *>(symbols);
  if (file == nullptr || !symbols_acceptable(count, records)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  auto *data = static_cast<vof_plugin_data *>(vof_arena_alloc(file, sizeof(vof_plugin_data)));
  if (!data) return false;
  data->symbol_count = count;
  data->symbols = records;
  if (count != 0) file->flags |= HAS_SYMS;
  file->format_data = data;
  return true;
}

void _vof_plugin_reset_state() {
  plugin_globals &g = globals();
  g.chosen.reset();
  g.program.reset();
  g.state = -1;
  g.claim = nullptr;
  g.object_probe = nullptr;
  g.claiming = nullptr;
  g.refused = false;
}
