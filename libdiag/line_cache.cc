// Location expansion and the source-line cache behind caret lines: up to 16
// files are kept with the offsets of the lines seen so far, so that repeated
// requests never rescan a file from its start.
#include <cstring>

#include "libmoru/strutil.h"
#include "libdiag/diagnostic.h"

namespace {

// At most this many files are held; source_line_for_location sizes the cache to it on first use
// and afterwards replaces entries instead of adding more.
constexpr size_t file_cache_size = 16;

// Turns a location into file, line and column for both public wrappers. Macro locations are
// followed down to an ordinary map first, because only such a map knows a file. Without line maps,
// as in the driver, or for a reserved location other than the built-in one, the default parts come
// back.
location_parts expand(source_loc location, location_resolution_kind kind) {
  location_parts parts;
  line_maps *set = global_diag_context.line_table;
  if (location == BUILTINS_LOCATION) {
    parts.file = "<built-in>";
    return parts;
  }
  if (set == nullptr || location < RESERVED_LOCATION_COUNT) return parts;
  // The data pointer must be read before the next line strips the ad hoc wrapper, since the plain
  // location no longer leads to it.
  void *data = adhoc_data_of(set, location);
  location = adhoc_locus_of(set, location);
  const line_map *map;
  // Climbs out of tokens spelled in system headers or at reserved locations, so that the spelling
  // found next is one in the user's own file where there is one.
  if (kind == RESOLVE_SPELLING) location = line_maps_first_non_reserved(set, location, &map);
  location = line_maps_resolve(set, location, kind, &map);
  if (location == BUILTINS_LOCATION) {
    parts.file = "<built-in>";
  } else if (location >= RESERVED_LOCATION_COUNT && map != nullptr && !map_is_macro(map)) {
    parts = line_maps_expand(set, map, location);
  }
  parts.data = data;
  return parts;
}

// Reads the whole file once; lines are found lazily.
bool load_file(file_cache_entry *entry, const char *path) {
  FILE *f = fopen(path, "rb");
  if (f == nullptr) return false;
  entry->data.clear();
  char block[65536];
  size_t n;
  while ((n = fread(block, 1, sizeof block, f)) > 0) entry->data.append(block, n);
  // The error flag has to be read before fclose, which ends the stream's life. A read that failed
  // halfway counts as no file at all.
  bool failed = ferror(f) != 0;
  fclose(f);
  if (failed) return false;
  entry->path = path;
  entry->line_starts.assign(1, 0);
  entry->complete = false;
  return true;
}

}  // namespace

location_parts expand_to_expansion_point(source_loc location) {
  return expand(location, RESOLVE_EXPANSION_POINT);
}

location_parts expand_to_spelling_point(source_loc location) {
  return expand(location, RESOLVE_SPELLING);
}

// Moves a location inside a system header out to the expansion point of its macro; other locations
// are returned unchanged.
source_loc location_if_in_system_header(source_loc location) {
  line_maps *set = global_diag_context.line_table;
  if (set != nullptr && location_in_system_header(set, location))
    return line_maps_to_expansion_point(set, location, nullptr);
  return location;
}

// Returns the text of a 1-based line without its newline, or null for an unreadable file or a line
// past the end, in which case length is not written. The text sits in the context's one line
// buffer, so the next successful call overwrites it.
const char *source_line_for_location(const char *file, int line, int *length) {
  if (file == nullptr || line <= 0) return nullptr;
  std::vector<file_cache_entry> &cache = global_diag_context.file_cache;
  if (cache.empty()) cache.resize(file_cache_size);
  file_cache_entry *entry = nullptr;
  unsigned highest = 0;
  for (file_cache_entry &e : cache) {
    if (e.use_count > highest) highest = e.use_count;
    if (e.path != nullptr && file_name_compare(e.path, file) == 0) entry = &e;
  }
  if (entry != nullptr) {
    entry->use_count += 2;
  } else {
    // Evict the least used entry, or take the first empty one.
    for (file_cache_entry &e : cache) {
      if (e.path == nullptr) {
        entry = &e;
        break;
      }
      // The strict comparison lets the earliest entry go when several share the lowest count.
      if (entry == nullptr || e.use_count < entry->use_count) entry = &e;
    }
    *entry = file_cache_entry();
    if (!load_file(entry, file)) {
      *entry = file_cache_entry();
      return nullptr;
    }
    // A new file starts above every older count, so it is not the next one evicted. Sixteen files
    // read once each have counts 1 to 16; a seventeenth replaces the one with 1 and gets 17.
    entry->use_count = highest + 1;
  }
  std::vector<size_t> &starts = entry->line_starts;
  const std::string &data = entry->data;
  // The end of a line is taken from the start of the next, so the scan goes on until starts[line]
  // exists or the data runs out.
  while (starts.size() <= size_t(line) && !entry->complete) {
    size_t from = starts.back();
    size_t newline = data.find('\n', from);
    if (newline == std::string::npos) {
      entry->complete = true;
      if (from < data.size()) starts.push_back(data.size() + 1);
      break;
    }
    starts.push_back(newline + 1);
    // A newline that ends the file opens no further line, so a request for the line after it gives
    // null.
    if (newline + 1 >= data.size()) entry->complete = true;
  }
  if (size_t(line) >= starts.size()) return nullptr;
  size_t begin = starts[size_t(line) - 1];
  size_t end = starts[size_t(line)] - 1;
  if (end > data.size()) end = data.size();
  global_diag_context.line_buffer.assign(data, begin, end - begin);
  *length = int(end - begin);
  return global_diag_context.line_buffer.data();
}

void file_cache_release() { global_diag_context.file_cache.clear(); }

namespace {

// Shortens a value for the table: 10239 prints as it is, 10240 as 10 with the unit k, and from 10
// * 2^20 on it is in M. Divisions round down.
long scaled(long value) {
  return value < 10240 ? value : value < 10 * (1L << 20) ? value / 1024 : value / (1L << 20);
}

// The thresholds must match those of scaled, or the letter would not fit the number.
char unit(long value) { return value < 10240 ? ' ' : value < 10 * (1L << 20) ? 'k' : 'M'; }

}  // namespace

void dump_line_table_stats() {
  line_maps *set = global_diag_context.line_table;
  if (set == nullptr) return;
  line_map_statistics s;
  line_maps_statistics(set, &s);
  fprintf(stderr, "Number of expanded macros:                     %5ld\n", s.num_expanded_macros);
  // Skipped without macros, where the average would divide by zero.
  if (s.num_expanded_macros != 0)
    fprintf(stderr, "Average number of tokens per macro expansion:  %5ld\n",
            s.num_macro_tokens / s.num_expanded_macros);
  fprintf(stderr, "\nLine Table allocations during the compilation process\n");
  auto line = [](const char *text, long value) {
    fprintf(stderr, "%s%5ld%c\n", text, scaled(value), unit(value));
  };
  line("Number of ordinary maps used:        ", s.num_ordinary_maps_used);
  line("Ordinary map used size:              ", s.ordinary_maps_used_size);
  line("Number of ordinary maps allocated:   ", s.num_ordinary_maps_allocated);
  line("Ordinary maps allocated size:        ", s.ordinary_maps_allocated_size);
  line("Number of macro maps used:           ", s.num_macro_maps_used);
  line("Macro maps used size:                ", s.macro_maps_used_size);
  line("Macro maps locations size:           ", s.macro_maps_locations_size);
  line("Macro maps size:                     ",
       s.macro_maps_used_size + s.macro_maps_locations_size);
  line("Duplicated maps locations size:      ", s.duplicated_macro_maps_locations_size);
  line("Total allocated maps size:           ",
       s.ordinary_maps_allocated_size + s.macro_maps_allocated_size + s.macro_maps_locations_size);
  line("Total used maps size:                ",
       s.ordinary_maps_used_size + s.macro_maps_used_size + s.macro_maps_locations_size);
  fprintf(stderr, "\n");
}
