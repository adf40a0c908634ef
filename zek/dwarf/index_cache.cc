// The index cache: lookups map a build id's file read-only, stores write
// the objfile's .zek_index through the index writer (temporary file, then
// rename), and nothing here is ever an error for the user.
#include "zek/dwarf/index_cache.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

#include "libmoru/strutil.h"
#include "vof/file.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/dwarf/index_write.h"
#include "zek/dwarf/read.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

index_cache global_index_cache;
bool debug_index_cache = false;

namespace {

constexpr char zek_source_file[] = "zek/dwarf-index-cache";

char *index_cache_directory = nullptr;
// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct index_cache_command_lists {
  cmd_list set_index_cache_list;
  cmd_list show_index_cache_list;
};
static index_cache_command_lists &index_cache_lists() {
  static index_cache_command_lists record;
  return record;
}

void debug_line(const char *fmt, ...) ZEK_PRINTF(1, 2);
void debug_line(const char *fmt, ...) {
  if (!debug_index_cache) return;
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdout, fmt, args);
  va_end(args);
}

}  // namespace

std::span<const uint8_t> objfile_build_id(objfile *of) {
  const vof_build_id *id = of->ovof != nullptr ? object_build_id(of->ovof) : nullptr;
  if (id == nullptr || id->size == 0) return {};
  return {id->data, static_cast<size_t>(id->size)};
}

std::string build_id_to_string(std::span<const uint8_t> build_id) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(build_id.size() * 2);
  for (uint8_t b : build_id) {
    text += digits[b >> 4];
    text += digits[b & 0xf];
  }
  return text;
}

void index_cache::set_directory(std::string dir) {
  zek_assert_as(!dir.empty(), "!dir.empty ()");
  m_dir = std::move(dir);
  debug_line("index cache: now using directory %s\n", m_dir.c_str());
}

void index_cache::enable() {
  debug_line("index cache: enabling (%s)\n", m_dir.c_str());
  m_enabled = true;
}

void index_cache::disable() {
  debug_line("index cache: disabling\n");
  m_enabled = false;
}

std::span<const uint8_t> index_cache::lookup(std::span<const uint8_t> build_id,
                                             std::unique_ptr<index_cache_resource> *resource) {
  if (!m_enabled) return {};
  if (m_dir.empty()) {
    report_warning("The index cache directory name is empty, skipping cache lookup.");
    return {};
  }
  std::string filename = m_dir + "/" + build_id_to_string(build_id) + ".zek-index";
  debug_line("index cache: trying to read %s\n", filename.c_str());
  try {
    auto mapping =
        std::make_unique<index_cache_resource_mmap>(map_file_read_only(filename.c_str()));
    std::span<const uint8_t> bytes = mapping->bytes();
    *resource = std::move(mapping);
    return bytes;
  } catch (const zek_exception &ex) {
    debug_line("index cache: couldn't read %s: %s\n", filename.c_str(), ex.what());
    return {};
  }
}

void index_cache::store(dwarf2_per_objfile *state) {
  if (!m_enabled) return;
  objfile *of = state->of;
  std::span<const uint8_t> id = objfile_build_id(of);
  if (id.empty()) {
    debug_line("index cache: objfile %s has no build id\n", objfile_name(of));
    return;
  }
  std::string supp_base;
  supplementary_file *supp = nullptr;
  if (!readable_supplementary_file(state, &supp)) return;
  if (supp) {
    const vof_build_id *supp_id = object_build_id(supp->handle);
    if (supp_id == nullptr || supp_id->size == 0) {
      debug_line("index cache: dwz objfile %s has no build id\n", vof_file_name(supp->handle));
      return;
    }
    supp_base = build_id_to_string({supp_id->data, static_cast<size_t>(supp_id->size)});
  }
  if (m_dir.empty()) {
    report_warning("The index cache directory name is empty, skipping store.");
    return;
  }
  try {
    if (!make_directory_path(m_dir.c_str())) {
      report_warning("index cache: could not make cache directory: %s", safe_errno_text(errno));
      return;
    }
    debug_line("index cache: writing index cache for objfile %s\n", objfile_name(of));
    std::string base = build_id_to_string(id);
    write_index_files(state, m_dir.c_str(), base.c_str(),
                      supp_base.empty() ? nullptr : supp_base.c_str(), index_file_kind::zek_index);
  } catch (const zek_exception &ex) {
    debug_line("index cache: couldn't store index cache for objfile %s: %s", objfile_name(of),
               ex.what());
  }
}

namespace {

void set_index_cache_command(const char *, int) {
  puts_paged("Missing arguments.  See \"help set index-cache\" for help.\n", zek_stdout);
}

void show_index_cache_stats(const char *prefix) {
  printf_paged(zek_stdout, "%s  Cache hits (this session): %u\n", prefix,
               global_index_cache.n_hits());
  printf_paged(zek_stdout, "%sCache misses (this session): %u\n", prefix,
               global_index_cache.n_misses());
}

void show_index_cache_stats_command(const char *, int) { show_index_cache_stats(""); }

void show_index_cache_command(const char *, int from_tty) {
  for (cmd_list_element *c = index_cache_lists().show_index_cache_list.first; c != nullptr;
       c = c->next) {
    if (c->type == show_cmd) {
      do_show_command(nullptr, from_tty, c);
    } else if (command_has_handler(c, show_index_cache_stats_command)) {
      puts_paged("\n", zek_stdout);
      show_index_cache_stats("  ");
    }
  }
  puts_paged("\n", zek_stdout);
  printf_paged(zek_stdout, "The index cache is currently %s.\n",
               global_index_cache.enabled() ? "enabled" : "disabled");
}

void set_index_cache_on(const char *, int) { global_index_cache.enable(); }
void set_index_cache_off(const char *, int) { global_index_cache.disable(); }

void set_index_cache_directory(const char *, int, cmd_list_element *) {
  std::string absolute = zek_abspath(index_cache_directory);
  std::free(index_cache_directory);
  index_cache_directory = checked_strdup(absolute.c_str());
  global_index_cache.set_directory(absolute);
}

}  // namespace

void _initialize_index_cache() {
  std::string dir;
  try {
    dir = standard_cache_dir();
  } catch (const zek_exception &) {
    // A "~/..." that names nothing cannot be expanded; the cache is then
    // as without a variable, and start-up goes on.
  }
  if (dir.empty()) {
    report_warning("Couldn't determine a path for the index cache directory.");
  } else {
    global_index_cache.set_directory(dir);
    std::free(index_cache_directory);
    index_cache_directory = checked_strdup(dir.c_str());
  }
  add_prefix_command("index-cache", class_files, set_index_cache_command,
                     "Set index-cache options.", &index_cache_lists().set_index_cache_list,
                     "set index-cache ", 0, &cli_lists.setlist);
  add_prefix_command("index-cache", class_files, show_index_cache_command,
                     "Show index-cache options.", &index_cache_lists().show_index_cache_list,
                     "show index-cache ", 0, &cli_lists.showlist);
  add_command("on", class_files, set_index_cache_on, "Enable the index cache.",
              &index_cache_lists().set_index_cache_list);
  add_command("off", class_files, set_index_cache_off, "Disable the index cache.",
              &index_cache_lists().set_index_cache_list);
  add_setshow_filename_setting(
      "directory", class_files, &index_cache_directory, "Set the directory of the index cache.",
      "Show the directory of the index cache.", nullptr, set_index_cache_directory, nullptr,
      &index_cache_lists().set_index_cache_list, &index_cache_lists().show_index_cache_list);
  add_command("stats", class_files, show_index_cache_stats_command,
              "Show some stats about the index cache.", &index_cache_lists().show_index_cache_list);
  add_setshow_boolean_setting("index-cache", class_none, &debug_index_cache,
                              "Set display of index-cache debug messages.",
                              "Show display of index-cache debug messages.",
                              "When non-zero, debugging output for the index cache is displayed.",
                              nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_index_cache() {
  register_session_snapshot(global_index_cache);
  register_session_snapshot(debug_index_cache);
  register_session_text_snapshot(index_cache_directory);
}
