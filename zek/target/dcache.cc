// The memory data cache: lines of `line_size` bytes keyed by their aligned
// address in a splay tree, a FIFO of lines in use and a free list for
// reuse.  One cache serves the one address space of this debugger.
#include "zek/target/dcache.h"
#include "zek/support/session_reset.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/splay_tree.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/target/memattr.h"
#include "zek/target/target_stack_access.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

// The memory cache's settings and what is in force.  A fresh session has
// those start-up left.
struct cache_settings {
  unsigned cache_line_size_setting = 64;
  unsigned cache_line_count_setting = 4096;
  bool stack_cache_setting = true;
  bool code_cache_setting = true;
  bool stack_cache_effective = true;
  bool code_cache_effective = true;
  bool remotecache_setting = false;
};
cache_settings cache_config;

struct memory_cache_line {
  memory_cache_line *prev = nullptr;
  memory_cache_line *next = nullptr;
  CORE_ADDR addr = 0;
  int refs = 0;
  std::unique_ptr<zek_byte[]> data;
};

}  // namespace

struct memory_cache {
  splay_map *tree = nullptr;
  memory_cache_line *oldest = nullptr;  // circular, head allocated first
  memory_cache_line *freelist = nullptr;
  int lines_in_use = 0;
  unsigned line_size = 64;
  ptid_t ptid = null_ptid;
};

namespace {

int compare_addresses(splay_map_key a, splay_map_key b) { return a < b ? -1 : a > b ? 1 : 0; }

void list_append(memory_cache_line **head, memory_cache_line *line) {
  if (*head == nullptr) {
    line->next = line->prev = line;
    *head = line;
    return;
  }
  line->next = *head;
  line->prev = (*head)->prev;
  (*head)->prev->next = line;
  (*head)->prev = line;
}

void list_remove(memory_cache_line **head, memory_cache_line *line) {
  if (line->next == line) {
    *head = nullptr;
  } else {
    line->prev->next = line->next;
    line->next->prev = line->prev;
    if (*head == line) *head = line->next;
  }
  line->next = line->prev = nullptr;
}

void free_list(memory_cache_line **head) {
  while (*head != nullptr) {
    memory_cache_line *line = *head;
    list_remove(head, line);
    delete line;
  }
}

CORE_ADDR line_address(const memory_cache *cache, CORE_ADDR addr) {
  return addr & ~static_cast<CORE_ADDR>(cache->line_size - 1);
}

memory_cache_line *cached_line(memory_cache *cache, CORE_ADDR addr) {
  splay_map_node *node = splay_map_lookup(cache->tree, line_address(cache, addr));
  return node != nullptr ? reinterpret_cast<memory_cache_line *>(node->value) : nullptr;
}

// Reads the bytes of the line at ADDR into TO region by region; pieces in
// write-only regions stay zero, since reads there are refused anyway.
bool read_line(memory_cache *cache, CORE_ADDR addr, zek_byte *to) {
  ULONGEST remaining = cache->line_size;
  while (remaining > 0) {
    memory_region *region = lookup_memory_region(addr);
    ULONGEST piece = remaining;
    if (region->hi != 0 && addr + remaining >= region->hi) piece = region->hi - addr;
    if (region->attrib.mode != MEM_WO && target_read_uncached_memory(addr, to, piece) != 0)
      return false;
    addr += piece;
    to += piece;
    remaining -= piece;
  }
  return true;
}

memory_cache_line *allocate_line(memory_cache *cache, CORE_ADDR addr) {
  memory_cache_line *line;
  if (cache->lines_in_use >= static_cast<int>(cache_config.cache_line_count_setting) &&
      cache->oldest != nullptr) {
    line = cache->oldest;
    list_remove(&cache->oldest, line);
    splay_map_remove(cache->tree, line->addr);
  } else {
    if (cache->freelist != nullptr) {
      line = cache->freelist;
      list_remove(&cache->freelist, line);
    } else {
      line = new memory_cache_line;
      line->data = std::make_unique<zek_byte[]>(cache->line_size);
    }
    ++cache->lines_in_use;
  }
  line->addr = line_address(cache, addr);
  line->refs = 0;
  list_append(&cache->oldest, line);
  splay_map_insert(cache->tree, line->addr, reinterpret_cast<splay_map_value>(line));
  return line;
}

// A run of lines missing from the cache, from ADDR's line to the line of
// LAST, read with one transfer loop rather than a request per line, when
// the run lies within one readable region.  Only the whole lines that came
// in are kept; 0 when not even the first did, and the caller fills line by
// line.
ULONGEST fill_missing_run(memory_cache *cache, CORE_ADDR addr, CORE_ADDR last) {
  const ULONGEST size = cache->line_size;
  CORE_ADDR first = line_address(cache, addr);
  ULONGEST lines = 0;
  // At most the cache's line count, and a buffer of bounded size.
  constexpr ULONGEST run_bytes = 64 * 1024;
  ULONGEST limit = std::min<ULONGEST>(std::max(1u, cache_config.cache_line_count_setting),
                                      std::max<ULONGEST>(1, run_bytes / size));
  for (CORE_ADDR at = first; lines < limit && at <= line_address(cache, last) &&
                             (lines == 0 || cached_line(cache, at) == nullptr);
       at += size) {
    ++lines;
    if (at + size == 0) break;
  }
  if (lines < 2) return 0;
  memory_region *region = lookup_memory_region(first);
  if (region->attrib.mode == MEM_WO) return 0;
  if (region->hi != 0) {
    if (region->hi <= first + size) return 0;
    lines = std::min<ULONGEST>(lines, (region->hi - first) / size);
    if (lines < 2) return 0;
  }
  std::vector<zek_byte> bytes(lines * size);
  ULONGEST got = 0;
  while (got < bytes.size()) {
    ULONGEST moved = 0;
    if (target_xfer_partial(top_of_target_stack(), TARGET_OBJECT_UNCACHED_MEMORY, nullptr,
                            bytes.data() + got, nullptr, first + got, bytes.size() - got,
                            &moved) != TARGET_XFER_MOVED)
      break;
    got += moved;
  }
  ULONGEST whole = got / size;
  for (ULONGEST i = 0; i < whole; ++i) {
    memory_cache_line *line = allocate_line(cache, first + i * size);
    std::memcpy(line->data.get(), bytes.data() + i * size, size);
  }
  return whole;
}

memory_cache *&the_cache() {
  static memory_cache *cache = nullptr;
  return cache;
}

}  // namespace

memory_cache *new_memory_cache() {
  auto *cache = new memory_cache;
  cache->tree = splay_map_new(compare_addresses, nullptr, nullptr);
  cache->line_size = cache_config.cache_line_size_setting;
  return cache;
}

void free_memory_cache(memory_cache *cache) {
  if (cache == nullptr) return;
  splay_map_delete(cache->tree);
  free_list(&cache->oldest);
  free_list(&cache->freelist);
  delete cache;
}

void cache_invalidate(memory_cache *cache) {
  while (cache->oldest != nullptr) {
    memory_cache_line *line = cache->oldest;
    list_remove(&cache->oldest, line);
    splay_map_remove(cache->tree, line->addr);
    list_append(&cache->freelist, line);
  }
  cache->lines_in_use = 0;
  cache->ptid = null_ptid;
  if (cache->line_size != cache_config.cache_line_size_setting) {
    free_list(&cache->freelist);
    cache->line_size = cache_config.cache_line_size_setting;
  }
}

void cache_invalidate_line(memory_cache *cache, CORE_ADDR addr) {
  memory_cache_line *line = cached_line(cache, addr);
  if (line == nullptr) return;
  splay_map_remove(cache->tree, line->addr);
  list_remove(&cache->oldest, line);
  list_append(&cache->freelist, line);
  --cache->lines_in_use;
}

target_xfer_status cache_read_memory_partial(target_ops *ops, memory_cache *cache,
                                             CORE_ADDR memaddr, zek_byte *myaddr, ULONGEST len,
                                             ULONGEST *xfered_len) {
  if (!(cache->ptid == inferior_ptid)) {
    cache_invalidate(cache);
    cache->ptid = inferior_ptid;
  }
  ULONGEST i = 0;
  const CORE_ADDR mask = cache->line_size - 1;
  while (i < len) {
    CORE_ADDR addr = memaddr + i;
    memory_cache_line *line = cached_line(cache, addr);
    bool missed = line == nullptr;
    if (missed && fill_missing_run(cache, addr, memaddr + len - 1) > 0)
      line = cached_line(cache, addr);
    if (line == nullptr) {
      // Entered only once its bytes came in: a read that fails or throws
      // leaves nothing that a later read would take for the target's.
      std::vector<zek_byte> bytes(cache->line_size);
      if (!read_line(cache, line_address(cache, addr), bytes.data())) break;
      line = allocate_line(cache, addr);
      std::memcpy(line->data.get(), bytes.data(), bytes.size());
    }
    // The rest of this line in one copy; every byte but a missed first one
    // counts a hit.
    ULONGEST in_line = std::min<ULONGEST>(len - i, cache->line_size - (addr & mask));
    std::memcpy(myaddr + i, line->data.get() + (addr & mask), in_line);
    line->refs += static_cast<int>(in_line) - (missed ? 1 : 0);
    i += in_line;
  }
  if (i == 0) return raw_memory_transfer_partial(ops, myaddr, nullptr, memaddr, len, xfered_len);
  *xfered_len = i;
  return TARGET_XFER_MOVED;
}

void cache_update_after_write(memory_cache *cache, target_xfer_status status, CORE_ADDR memaddr,
                              const zek_byte *myaddr, ULONGEST len) {
  const CORE_ADDR mask = cache->line_size - 1;
  for (ULONGEST i = 0; i < len; ++i) {
    CORE_ADDR addr = memaddr + i;
    if (status == TARGET_XFER_MOVED) {
      if (memory_cache_line *line = cached_line(cache, addr)) {
        line->data[addr & mask] = myaddr[i];
        ++line->refs;
      }
    } else {
      cache_invalidate_line(cache, addr);
    }
  }
}

memory_cache *current_memory_cache() { return the_cache(); }

memory_cache *current_memory_cache_or_new() {
  if (the_cache() == nullptr) the_cache() = new_memory_cache();
  return the_cache();
}

bool current_memory_cache_exists() { return the_cache() != nullptr; }

void invalidate_target_memory_cache() {
  if (the_cache() != nullptr) cache_invalidate(the_cache());
}

bool stack_cache_in_effect() { return cache_config.stack_cache_effective; }
bool target_stack_access::code_cache_in_effect() { return cache_config.code_cache_effective; }

namespace {

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct dcache_command_lists {
  cmd_list dcache_set_list;
  cmd_list dcache_show_list;
};
static dcache_command_lists &dcache_lists() {
  static dcache_command_lists record;
  return record;
}

struct line_walk {
  int wanted;
  int index = 0;
  memory_cache_line *found = nullptr;
  int hits = 0;
  bool print_all = false;
};

int visit_line(splay_map_node *node, void *data) {
  auto *walk = static_cast<line_walk *>(data);
  auto *line = reinterpret_cast<memory_cache_line *>(node->value);
  if (walk->print_all) {
    stdout_printf_paged("Line %d: address %s [%d hits]\n", walk->index,
                        target_address_string(zekarch_addr_bit(target_zekarch()), line->addr),
                        line->refs);
    walk->hits += line->refs;
  } else if (walk->index == walk->wanted) {
    walk->found = line;
    return 1;
  }
  ++walk->index;
  return 0;
}

void info_dcache_command(const char *args, int) {
  memory_cache *cache = the_cache();
  if (args != nullptr && *args != '\0') {
    char *end = nullptr;
    long n = std::strtol(args, &end, 10);
    if (end == args || n < 0) {
      stdout_printf_paged("Usage: info dcache [LINENUMBER]\n");
      return;
    }
    if (cache == nullptr) {
      stdout_printf_paged("No data cache available.\n");
      return;
    }
    line_walk walk{static_cast<int>(n)};
    splay_map_foreach(cache->tree, visit_line, &walk);
    if (walk.found == nullptr) {
      stdout_printf_paged("No such cache line exists.\n");
      return;
    }
    stdout_printf_paged("Line %d: address %s [%d hits]\n", walk.wanted,
                        target_address_string(zekarch_addr_bit(target_zekarch()), walk.found->addr),
                        walk.found->refs);
    std::string bytes;
    for (unsigned i = 0; i < cache->line_size; ++i) {
      bytes += printf_to_string("%02x ", walk.found->data[i]);
      if (i % 16 == 15 && i + 1 != cache->line_size) bytes += "\n";
    }
    bytes += "\n";
    stdout_puts_paged(bytes.c_str());
    return;
  }
  stdout_printf_paged("Dcache %u lines of %u bytes each.\n", cache_config.cache_line_count_setting,
                      cache != nullptr ? cache->line_size : cache_config.cache_line_size_setting);
  if (cache == nullptr || cache->ptid == null_ptid) {
    stdout_printf_paged("No data cache available.\n");
    return;
  }
  stdout_printf_paged("Contains data for %s\n", top_target_pid_to_str(cache->ptid).c_str());
  line_walk walk{-1};
  walk.print_all = true;
  splay_map_foreach(cache->tree, visit_line, &walk);
  stdout_printf_paged("Cache state: %d active lines, %d hits\n", walk.index, walk.hits);
}

void set_dcache_line_size(const char *, int, cmd_list_element *) {
  unsigned v = cache_config.cache_line_size_setting;
  if (v < 2 || (v & (v - 1)) != 0) {
    cache_config.cache_line_size_setting = 64;
    raise_error("Invalid dcache line size: %u (must be power of 2).", v);
  }
  invalidate_target_memory_cache();
}

void set_dcache_size(const char *, int, cmd_list_element *) {
  if (cache_config.cache_line_count_setting == 0) {
    cache_config.cache_line_count_setting = 4096;
    raise_error("Dcache size must be greater than 0.");
  }
  invalidate_target_memory_cache();
}

void set_stack_cache(const char *, int, cmd_list_element *) {
  if (cache_config.stack_cache_setting == cache_config.stack_cache_effective) return;
  invalidate_target_memory_cache();
  cache_config.stack_cache_effective = cache_config.stack_cache_setting;
}

void set_code_cache(const char *, int, cmd_list_element *) {
  if (cache_config.code_cache_setting == cache_config.code_cache_effective) return;
  invalidate_target_memory_cache();
  cache_config.code_cache_effective = cache_config.code_cache_setting;
}

void show_stack_cache(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Cache use for stack accesses is %s.\n", value);
}
void show_code_cache(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Cache use for code accesses is %s.\n", value);
}
void show_remotecache(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Deprecated remotecache flag is %s.\n", value);
}

void set_dcache_prefix(const char *, int) {
  stdout_printf_paged("\"set dcache\" must be followed by the name of a subcommand.\n");
  help_command_list(&dcache_lists().dcache_set_list, -1, "set dcache ", 0, zek_stdout);
}

void show_dcache_prefix(const char *, int from_tty) {
  show_settings_list(&dcache_lists().dcache_show_list, from_tty, "show dcache ");
}

}  // namespace

void _initialize_dcache() {
  add_setshow_boolean_setting(
      "remotecache", class_support, &cache_config.remotecache_setting,
      "Set cache use for remote targets.", "Show cache use for remote targets.",
      "This used to enable the data cache for remote targets.  The cache\nfunctionality is now "
      "controlled by the memory region system and the\n\"stack-cache\" flag; \"remotecache\" "
      "now does nothing and\nexists only for compatibility reasons.",
      nullptr, show_remotecache, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "stack-cache", class_support, &cache_config.stack_cache_setting,
      "Set cache use for stack access.", "Show cache use for stack access.",
      "When on, use the target memory cache for all stack access, regardless of any\nconfigured "
      "memory regions.  This improves remote performance significantly.\nBy default, caching "
      "for stack access is on.",
      set_stack_cache, show_stack_cache, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "code-cache", class_support, &cache_config.code_cache_setting,
      "Set cache use for code segment access.", "Show cache use for code segment access.",
      "When on, use the target memory cache for all code segment accesses,\nregardless of any "
      "configured memory regions.  This improves remote\nperformance significantly.  By default, "
      "caching for code segment\naccess is on.",
      set_code_cache, show_code_cache, &cli_lists.setlist, &cli_lists.showlist);
  add_info_command("dcache", info_dcache_command,
                   "Print information on the dcache performance.\nUsage: info dcache "
                   "[LINENUMBER]\nWith no arguments, this command prints the cache configuration "
                   "and a\nsummary of each line in the cache.  With an argument, dump\"\nthe "
                   "contents of the given line.");
  add_prefix_command("dcache", class_obscure, set_dcache_prefix,
                     "Use this command to set number of lines in dcache and line-size.",
                     &dcache_lists().dcache_set_list, "set dcache ", 0, &cli_lists.setlist);
  add_prefix_command("dcache", class_obscure, show_dcache_prefix, "Show dcachesettings.",
                     &dcache_lists().dcache_show_list, "show dcache ", 0, &cli_lists.showlist);
  add_setshow_zuinteger_setting("line-size", class_obscure, &cache_config.cache_line_size_setting,
                                "Set dcache line size in bytes (must be power of 2).",
                                "Show dcache line size.", nullptr, set_dcache_line_size, nullptr,
                                &dcache_lists().dcache_set_list, &dcache_lists().dcache_show_list);
  add_setshow_zuinteger_setting("size", class_obscure, &cache_config.cache_line_count_setting,
                                "Set number of dcache lines.", "Show number of dcache lines.",
                                nullptr, set_dcache_size, nullptr, &dcache_lists().dcache_set_list,
                                &dcache_lists().dcache_show_list);
}

void _install_dcache() { register_session_snapshot(cache_config); }
