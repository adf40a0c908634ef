// Source line maps: a source location is one 32-bit number, and the maps turn
// it back into file, line and column, or into the macro expansion a token
// came from.  The preprocessor library fills the maps; the diagnostics read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

typedef uint32_t source_loc;

// Locations 0 (unknown) and 1 (built-in) never come from a map.
constexpr source_loc UNKNOWN_LOCATION = 0;
constexpr source_loc BUILTINS_LOCATION = 1;
constexpr source_loc RESERVED_LOCATION_COUNT = 2;
constexpr source_loc MAX_SOURCE_LOCATION = 0x7FFFFFFF;

enum lc_reason : uint8_t {
  LC_ENTER = 0,
  LC_LEAVE = 1,
  LC_RENAME = 2,
  LC_RENAME_VERBATIM = 3,
  LC_ENTER_MACRO = 4,
};

enum location_resolution_kind {
  RESOLVE_EXPANSION_POINT = 0,
  RESOLVE_SPELLING = 1,
  RESOLVE_DEFINITION = 2,
};

// One map record for both kinds.  Ordinary maps cover the locations from
// their start up to the next map's start; macro map token i is start + i.
struct line_map {
  source_loc start = 0;
  uint8_t reason = LC_ENTER;
  // ordinary maps
  const char *file = nullptr;
  unsigned first_line = 0;
  int included_from = -1;
  uint8_t sysp = 0;
  uint8_t column_bits = 0;
  // macro maps: the macro's name is the first thing its node holds
  const char *const *macro = nullptr;
  unsigned n_tokens = 0;
  std::vector<source_loc> macro_locations;  // 2 per token: spelling, definition
  source_loc expansion = 0;
};

struct location_parts {
  const char *file = nullptr;
  int line = 0;
  int column = 0;
  void *data = nullptr;
  bool sysp = false;
};

struct line_map_statistics {
  long num_ordinary_maps_allocated, num_ordinary_maps_used;
  long ordinary_maps_allocated_size, ordinary_maps_used_size;
  long num_expanded_macros, num_macro_tokens;
  long num_macro_maps_used, macro_maps_allocated_size, macro_maps_used_size;
  long macro_maps_locations_size, duplicated_macro_maps_locations_size;
};

struct line_maps {
  std::vector<line_map> ordinary;
  unsigned ordinary_cache = 0;
  std::vector<line_map> macro;  // ordered by decreasing start
  unsigned macro_cache = 0;
  unsigned depth = 0;
  bool trace_includes = false;
  source_loc highest_location = 0;
  source_loc highest_line = 0;
  unsigned max_column_hint = 0;
  struct adhoc_entry {
    source_loc locus;
    void *data;
  };
  std::vector<adhoc_entry> adhoc;
  std::unordered_map<uint64_t, std::vector<uint32_t>> adhoc_index;
  source_loc builtin_location = 0;
  // Counters the preprocessor keeps for the statistics.
  long num_expanded_macros = 0;
  long num_macro_tokens = 0;
};

void line_maps_init(line_maps *set);
const line_map *line_maps_add(line_maps *set, lc_reason reason, unsigned sysp, const char *file,
                              unsigned line);
source_loc line_maps_start_line(line_maps *set, unsigned line, unsigned max_column_hint);
source_loc line_maps_column_location(line_maps *set, unsigned column);
source_loc line_maps_line_column_location(const line_map *map, unsigned line, unsigned column);
const line_map *line_maps_enter_macro(line_maps *set, const char *const *macro,
                                      source_loc expansion, unsigned n_tokens);
source_loc macro_map_set_token(line_maps *set, const line_map *map, unsigned token_no,
                               source_loc spelling, source_loc definition);
const line_map *line_maps_lookup(line_maps *set, source_loc location);
source_loc line_maps_resolve(line_maps *set, source_loc location, location_resolution_kind kind,
                             const line_map **map);
source_loc line_maps_to_expansion_point(line_maps *set, source_loc location, const line_map **map);
source_loc line_maps_unwind_toward_expansion(line_maps *set, source_loc location,
                                             const line_map **map);
source_loc line_maps_first_non_reserved(line_maps *set, source_loc location, const line_map **map);
location_parts line_maps_expand(line_maps *set, const line_map *map, source_loc location);
int line_maps_compare(line_maps *set, source_loc pre, source_loc post);
bool location_in_system_header(line_maps *set, source_loc location);
bool location_from_macro_expansion(const line_maps *set, source_loc location);
unsigned location_source_line(line_maps *set, source_loc location);
const char *location_source_file(line_maps *set, source_loc location);
source_loc line_maps_combine_adhoc(line_maps *set, source_loc locus, void *data);
bool is_adhoc_location(source_loc location);
source_loc adhoc_locus_of(const line_maps *set, source_loc location);
void *adhoc_data_of(const line_maps *set, source_loc location);
void line_maps_check_files_exited(const line_maps *set);
bool line_maps_tracks_macros(const line_maps *set);
bool map_is_macro(const line_map *map);
const char *macro_map_name(const line_map *map);
bool line_maps_file_highest_location(const line_maps *set, const char *file, source_loc *location);
void line_maps_statistics(const line_maps *set, line_map_statistics *out);
void line_map_dump(const line_maps *set, const line_map *map, bool is_macro, FILE *stream);
void line_maps_dump(FILE *stream, const line_maps *set, unsigned n_ordinary, unsigned n_macro);
void location_dump(line_maps *set, source_loc location, FILE *stream);

// The index of a map in its array, for include chains.
inline const line_map *line_maps_last_ordinary(const line_maps *set) {
  return set->ordinary.empty() ? nullptr : &set->ordinary.back();
}
const line_map *line_maps_includer(const line_maps *set, const line_map *map);
source_loc ordinary_map_highest_location(const line_maps *set, const line_map *map);
