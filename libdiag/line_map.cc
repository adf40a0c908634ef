// Source line maps: ordinary maps grow upwards from location 2, macro maps
// downwards from 0x7FFFFFFF, and ad hoc locations (bit 31) pair a location
// with a data pointer.
#include "libdiag/line_map.h"

#include <cstdlib>
#include <cstring>

#include "libmoru/strutil.h"

namespace {

constexpr source_loc ADHOC_BIT = 0x80000000u;
// Once the highest location is above this, new lines get no column bits, which stretches the
// remaining space.
constexpr source_loc COLUMNS_OFF_LOCATION = 0x60000000u;
// Above this line_maps_start_line returns 0 for every line.
constexpr source_loc NO_MORE_LOCATIONS = 0x70000000u;
// From this line start on, a column beyond the current hint no longer gets a wider map and falls
// back to the start of its line.
constexpr source_loc HIGH_LINE_NO_COLUMNS = 0xC000000u;

[[noreturn]] void line_map_abort(const char *why) {
  fprintf(stderr, "line-map: internal inconsistency: %s\n", why);
  abort();
}

// Macro maps are added downwards, so the last one has the lowest start. Ordinary locations must
// stay below this value.
source_loc lowest_macro_location(const line_maps *set) {
  return set->macro.empty() ? MAX_SOURCE_LOCATION : set->macro.back().start;
}

// With 7 column bits the mask is 127; with none it is 0 and every column reads as 0.
source_loc ordinary_column_mask(const line_map *map) {
  return (source_loc(1) << map->column_bits) - 1;
}

// The map must be an element of set->ordinary itself, not a copy, as the index comes from pointer
// subtraction.
unsigned ordinary_index(const line_maps *set, const line_map *map) {
  return unsigned(map - set->ordinary.data());
}

// Starts increase along the array, so a binary search finds the map. The map found last is tried
// first, and on a miss it still tells which side to search. There is no upper bound for the last
// map here; line_maps_lookup checks that beforehand.
const line_map *lookup_ordinary(line_maps *set, source_loc location) {
  if (set->ordinary.empty() || location < RESERVED_LOCATION_COUNT) return nullptr;
  unsigned n = unsigned(set->ordinary.size());
  unsigned cache = set->ordinary_cache < n ? set->ordinary_cache : n - 1;
  const line_map *maps = set->ordinary.data();
  if (location >= maps[cache].start && (cache + 1 == n || location < maps[cache + 1].start))
    return &maps[cache];
  unsigned lo, hi;
  if (location >= maps[cache].start) {
    lo = cache;
    hi = n - 1;
  } else {
    lo = 0;
    hi = cache;
  }
  // The last map whose start is not above the location.
  while (lo < hi) {
    // Rounding up is needed because lo may be set to mid: with lo 3 and hi 4, rounding down would
    // give 3 again and the loop would not end.
    unsigned mid = lo + (hi - lo + 1) / 2;
    if (maps[mid].start <= location)
      lo = mid;
    else
      hi = mid - 1;
  }
  if (maps[lo].start > location) return nullptr;
  set->ordinary_cache = lo;
  return &maps[lo];
}

// The mirror image of lookup_ordinary: the array runs from high starts to low ones, so the upper
// limit of a map is the start of the one before it.
const line_map *lookup_macro(line_maps *set, source_loc location) {
  unsigned n = unsigned(set->macro.size());
  if (n == 0) return nullptr;
  const line_map *maps = set->macro.data();
  unsigned cache = set->macro_cache < n ? set->macro_cache : n - 1;
  source_loc upper = cache == 0 ? MAX_SOURCE_LOCATION + 1u : maps[cache - 1].start;
  if (location >= maps[cache].start && location < upper) return &maps[cache];
  // Starts decrease along the array: the first map whose start is not above.
  unsigned lo = 0, hi = n;
  while (lo < hi) {
    // Here rounding down is right, since hi takes mid and lo takes mid + 1, so the range shrinks
    // each time.
    unsigned mid = lo + (hi - lo) / 2;
    if (maps[mid].start <= location)
      hi = mid;
    else
      lo = mid + 1;
  }
  // The location lies below every macro map, in the gap between the two kinds.
  if (lo == n) return nullptr;
  set->macro_cache = lo;
  return &maps[lo];
}

}  // namespace

bool is_adhoc_location(source_loc location) { return (location & ADHOC_BIT) != 0; }

// Strips the ad hoc wrapper: the low 31 bits index the table. A plain location passes through
// unchanged, and an index outside the table gives the unknown location.
source_loc adhoc_locus_of(const line_maps *set, source_loc location) {
  if (!is_adhoc_location(location)) return location;
  size_t index = location & ~ADHOC_BIT;
  return index < set->adhoc.size() ? set->adhoc[index].locus : UNKNOWN_LOCATION;
}

void *adhoc_data_of(const line_maps *set, source_loc location) {
  if (!is_adhoc_location(location)) return nullptr;
  size_t index = location & ~ADHOC_BIT;
  return index < set->adhoc.size() ? set->adhoc[index].data : nullptr;
}

// Returns a location standing for the pair, and the same one whenever an equal pair is asked for
// again, so equal pairs can be compared as plain numbers.
source_loc line_maps_combine_adhoc(line_maps *set, source_loc locus, void *data) {
  // Wrappers are never nested: an ad hoc locus is reduced to its plain one, and the new data takes
  // the place of the old.
  if (is_adhoc_location(locus)) locus = adhoc_locus_of(set, locus);
  if (locus == 0 && data == nullptr) return 0;
  // Different pairs can add up to the same key, so the key only selects a chain and both members
  // are compared there.
  uint64_t key = uint64_t(locus) + uint32_t(reinterpret_cast<uintptr_t>(data));
  std::vector<uint32_t> &chain = set->adhoc_index[key];
  for (uint32_t index : chain)
    if (set->adhoc[index].locus == locus && set->adhoc[index].data == data)
      return index | ADHOC_BIT;
  // With the table full the plain locus is returned and the data is dropped; the index must not
  // reach into bit 31.
  if (set->adhoc.size() >= ADHOC_BIT - 1) return locus;
  if (set->adhoc.capacity() == 0) set->adhoc.reserve(128);
  uint32_t index = uint32_t(set->adhoc.size());
  set->adhoc.push_back({locus, data});
  chain.push_back(index);
  return index | ADHOC_BIT;
}

void line_maps_init(line_maps *set) {
  *set = line_maps();
  // Both marks start just below the first usable location, so the first map added starts at
  // RESERVED_LOCATION_COUNT.
  set->highest_location = RESERVED_LOCATION_COUNT - 1;
  set->highest_line = RESERVED_LOCATION_COUNT - 1;
  set->adhoc_index.reserve(100);
}

// Includers are kept as indices and not pointers, so they survive the growth of the vector. A
// negative index marks a map that nobody included and ends the chain.
const line_map *line_maps_includer(const line_maps *set, const line_map *map) {
  if (map == nullptr || map->included_from < 0 ||
      size_t(map->included_from) >= set->ordinary.size())
    return nullptr;
  return &set->ordinary[size_t(map->included_from)];
}

// A map ends one below the start of the next; the last map ends at the highest location handed out
// so far.
source_loc ordinary_map_highest_location(const line_maps *set, const line_map *map) {
  unsigned index = ordinary_index(set, map);
  if (index + 1 >= set->ordinary.size()) return set->highest_location;
  return set->ordinary[index + 1].start - 1;
}

// Opens a new ordinary map just above the highest location, for entering, leaving or renaming a
// file. The returned pointer goes into a vector, so a later call may invalidate it. The name is
// stored as a pointer and must outlive the map.
const line_map *line_maps_add(line_maps *set, lc_reason reason, unsigned sysp, const char *file,
                              unsigned line) {
  source_loc start = set->highest_location + 1;
  const line_map *last = line_maps_last_ordinary(set);
  // Leaving the outermost file without naming another one only lowers the depth; no map is added
  // and null is returned.
  if (reason == LC_LEAVE && last != nullptr && last->included_from < 0 && file == nullptr) {
    if (set->depth > 0) set->depth--;
    return nullptr;
  }
  if (reason != LC_RENAME_VERBATIM && file != nullptr && *file == '\0') file = "<stdin>";
  if (reason == LC_RENAME_VERBATIM) reason = LC_RENAME;

  int includer_index = -1;
  if (reason == LC_LEAVE) {
    // The map being left is the last one; the map to return to is its includer.
    const line_map *from = line_maps_includer(set, last);
    bool error = false;
    if (last == nullptr || from == nullptr) {
      if (file != nullptr) {
        fprintf(stderr, "line-map: file \"%s\" left but not entered\n", file);
        error = true;
      }
    } else if (file != nullptr && file_name_compare(from->file, file) != 0) {
      fprintf(stderr, "line-map: file \"%s\" left but not entered\n", file);
      error = true;
    }
    // A leave that does not match its enter is reported and handled as a rename, so the include
    // depth does not drop.
    if (error) reason = LC_RENAME;
    if ((error || file == nullptr) && from != nullptr) {
      file = from->file;
      // The line just after the one that included the file being left.
      line = from->first_line +
             ((ordinary_map_highest_location(set, from) + 1 - from->start) >> from->column_bits);
      sysp = from->sysp;
    }
    // The file returned to gets back its own includer, not the file just left.
    if (from != nullptr) includer_index = from->included_from;
  }

  line_map map;
  map.start = start;
  map.reason = reason;
  map.file = file;
  map.first_line = line;
  map.sysp = uint8_t(sysp);
  // Columns have no room until line_maps_start_line picks a width for the map.
  map.column_bits = 0;
  if (reason == LC_ENTER) {
    // The map that is last at this moment belongs to the including file, so its index must be
    // taken before the push below.
    map.included_from = set->depth == 0 || last == nullptr ? -1 : int(set->ordinary.size() - 1);
    set->depth++;
    if (set->trace_includes) {
      // The depth already counts the new file: the outermost file prints no dots, a file it
      // includes prints one.
      for (unsigned i = 1; i < set->depth; i++) fputc('.', stderr);
      fprintf(stderr, " %s\n", file ? file : "");
    }
  } else if (reason == LC_RENAME) {
    map.included_from = last != nullptr ? last->included_from : -1;
  } else if (reason == LC_LEAVE) {
    if (set->depth > 0) set->depth--;
    map.included_from = includer_index;
  }
  set->ordinary.push_back(std::move(map));
  set->ordinary_cache = unsigned(set->ordinary.size() - 1);
  set->highest_location = start;
  set->highest_line = start;
  // With the hint at 0, line_maps_column_location goes through line_maps_start_line instead of
  // trusting the width of the previous map.
  set->max_column_hint = 0;
  return &set->ordinary.back();
}

// Returns the location of column 0 of a line and makes that line the current one. The current map
// is reused while it suits; otherwise its width is changed or a new map is added. A result of 0
// means there are no maps or no space left, and callers must check for it.
source_loc line_maps_start_line(line_maps *set, unsigned line, unsigned max_column_hint) {
  if (set->ordinary.empty()) return 0;
  line_map *map = &set->ordinary.back();
  unsigned bits = map->column_bits;
  source_loc highest = set->highest_location;
  source_loc last_line_start = set->highest_line;
  unsigned last_line = map->first_line + ((last_line_start - map->start) >> bits);
  int64_t delta = int64_t(line) - int64_t(last_line);
  bool add_map = false;
  // A new layout is needed when the line goes backwards, a jump would waste many locations, the
  // columns do not fit, the map is far wider than needed, or space runs short. With 7 bits a jump
  // of 142 lines (994) stays in the map, one of 143 (1001) does not.
  if (delta < 0 || (delta > 10 && delta * int64_t(bits) > 1000) ||
      max_column_hint >= (1u << bits) || (max_column_hint <= 80 && bits >= 10) ||
      (highest > COLUMNS_OFF_LOCATION &&
       (set->max_column_hint != 0 || highest > NO_MORE_LOCATIONS)))
    add_map = true;
  else
    max_column_hint = set->max_column_hint;

  source_loc result;
  if (add_map) {
    unsigned column_bits;
    if (max_column_hint > 100000 || highest > COLUMNS_OFF_LOCATION) {
      column_bits = 0;
      max_column_hint = 0;
      if (highest > NO_MORE_LOCATIONS) return 0;
    } else {
      // At least 7 bits are given, then as many as the hint needs: 80 stays at 7 bits, 128 and 200
      // take 8. The hint is then raised to the full width, here 256, so later columns up to 255
      // need no new layout.
      column_bits = 7;
      while (max_column_hint >= (1u << column_bits)) column_bits++;
      max_column_hint = 1u << column_bits;
    }
    // The width may be changed in place only while the map has nothing beyond its first line and
    // the offsets handed out fit the new width. Otherwise existing locations would decode to other
    // lines, so a new map is added.
    if (delta < 0 || last_line != map->first_line ||
        ((highest - map->start) & ordinary_column_mask(map)) >= (1u << column_bits) ||
        last_line_start != map->start) {
      const char *file = map->file;
      uint8_t sysp = map->sysp;
      // The call may move the vector, so the old map pointer must not be used afterwards.
      map = const_cast<line_map *>(line_maps_add(set, LC_RENAME, sysp, file, line));
      if (map == nullptr) return 0;
    }
    map->column_bits = uint8_t(column_bits);
    result = map->start + ((source_loc(line - map->first_line)) << column_bits);
  } else {
    result = last_line_start + (source_loc(delta) << bits);
  }
  // The line would run into the macro maps, or the sum wrapped around; neither may be handed out.
  if (result >= lowest_macro_location(set) || result < map->start) return 0;
  set->highest_line = result;
  if (set->highest_location < result) set->highest_location = result;
  set->max_column_hint = max_column_hint;
  return result;
}

// Gives the location of a column on the line started last, so line_maps_start_line has to come
// first. When the column cannot be encoded, the start of the line is returned and the column is
// lost.
source_loc line_maps_column_location(line_maps *set, unsigned column) {
  if (set->ordinary.empty()) return 0;
  if (column >= set->max_column_hint) {
    if (set->highest_line >= HIGH_LINE_NO_COLUMNS || column > 100000) return set->highest_line;
    const line_map *map = &set->ordinary.back();
    unsigned line = map->first_line + ((set->highest_line - map->start) >> map->column_bits);
    // Starts the same line again with room for 50 more columns, which avoids a new layout for each
    // token of a long line. Column 200 under a hint of 128 asks for 250 and gets 8 bits.
    if (line_maps_start_line(set, line, column + 50) == 0) return set->highest_line;
  }
  // The map has to be fetched again, as starting the line may have added one.
  const line_map *map = &set->ordinary.back();
  if (column > ordinary_column_mask(map)) return set->highest_line;
  source_loc result = set->highest_line + column;
  if (result > set->highest_location) set->highest_location = result;
  return result;
}

// Pure arithmetic on a given map: no highest mark moves. The line must not lie before the map's
// first line, and the column has to fit the map's width.
source_loc line_maps_line_column_location(const line_map *map, unsigned line, unsigned column) {
  return map->start + ((line - map->first_line) << map->column_bits) +
         (column & ordinary_column_mask(map));
}

// Reserves one virtual location per token directly below the lowest macro map; the first map with
// 5 tokens starts at 0x7FFFFFFA. Null is returned for an empty expansion or when the range would
// meet the ordinary locations.
const line_map *line_maps_enter_macro(line_maps *set, const char *const *macro,
                                      source_loc expansion, unsigned n_tokens) {
  source_loc lowest = lowest_macro_location(set);
  if (n_tokens == 0 || n_tokens > lowest) return nullptr;
  source_loc start = lowest - n_tokens;
  if (set->highest_line >= start || set->highest_location >= start) return nullptr;
  line_map map;
  map.start = start;
  map.reason = LC_ENTER_MACRO;
  map.macro = macro;
  map.n_tokens = n_tokens;
  map.expansion = expansion;
  // Each token has two slots: the even one for its spelling, the odd one for its place in the
  // definition.
  map.macro_locations.assign(size_t(n_tokens) * 2, 0);
  set->macro.push_back(std::move(map));
  set->macro_cache = unsigned(set->macro.size() - 1);
  return &set->macro.back();
}

// Records both places of a token and returns its virtual location. Without a map it returns the
// plain spelling, so a null from line_maps_enter_macro can be passed straight in.
source_loc macro_map_set_token(line_maps *, const line_map *map, unsigned token_no,
                               source_loc spelling, source_loc definition) {
  if (map == nullptr || token_no >= map->n_tokens) return spelling;
  line_map *m = const_cast<line_map *>(map);
  m->macro_locations[2 * token_no] = spelling;
  m->macro_locations[2 * token_no + 1] = definition;
  return map->start + token_no;
}

bool map_is_macro(const line_map *map) { return map != nullptr && map->reason == LC_ENTER_MACRO; }

const char *macro_map_name(const line_map *map) {
  return map_is_macro(map) && map->macro != nullptr ? *map->macro : nullptr;
}

// Capacity and not size is tested, so reserving space for macro maps is enough to turn this on
// before the first expansion.
bool line_maps_tracks_macros(const line_maps *set) { return set->macro.capacity() != 0; }

// Works without a lookup, because no ordinary location lies above highest_location and macro
// locations stay above it.
bool location_from_macro_expansion(const line_maps *set, source_loc location) {
  if (set == nullptr) return false;
  location = adhoc_locus_of(set, location);
  return location > set->highest_location && location >= RESERVED_LOCATION_COUNT;
}

const line_map *line_maps_lookup(line_maps *set, source_loc location) {
  location = adhoc_locus_of(set, location);
  if (location < RESERVED_LOCATION_COUNT) return nullptr;
  if (location <= set->highest_location) return lookup_ordinary(set, location);
  return lookup_macro(set, location);
}

namespace {

// A location past the last token has no slots and falls back to the expansion point.
source_loc macro_token_spelling(const line_map *map, source_loc location) {
  unsigned index = location - map->start;
  return index < map->n_tokens ? map->macro_locations[2 * index] : map->expansion;
}

source_loc macro_token_definition(const line_map *map, source_loc location) {
  unsigned index = location - map->start;
  return index < map->n_tokens ? map->macro_locations[2 * index + 1] : map->expansion;
}

}  // namespace

// Follows a location through nested macro maps until an ordinary or reserved one is reached. The
// kind selects the step: to where the macro was expanded, where the token was spelled, or where it
// stands in the definition. The map stored is null for a reserved result.
source_loc line_maps_resolve(line_maps *set, source_loc location, location_resolution_kind kind,
                             const line_map **map) {
  location = adhoc_locus_of(set, location);
  if (location < RESERVED_LOCATION_COUNT) {
    if (map) *map = nullptr;
    return location;
  }
  const line_map *m = line_maps_lookup(set, location);
  // Each step moves to a strictly older map, so the walk ends.
  for (unsigned guard = 0; map_is_macro(m) && guard < 1u << 20; guard++) {
    switch (kind) {
      case RESOLVE_EXPANSION_POINT:
        location = m->expansion;
        break;
      case RESOLVE_SPELLING:
        location = macro_token_spelling(m, location);
        break;
      case RESOLVE_DEFINITION:
        location = macro_token_definition(m, location);
        break;
      default:
        line_map_abort("unknown resolution kind");
    }
    // Stored locations may be ad hoc; they have to be unwrapped before the reserved check and the
    // token index of the next step.
    location = adhoc_locus_of(set, location);
    if (location < RESERVED_LOCATION_COUNT) {
      m = nullptr;
      break;
    }
    m = line_maps_lookup(set, location);
  }
  if (map) *map = m;
  return location;
}

source_loc line_maps_to_expansion_point(line_maps *set, source_loc location, const line_map **map) {
  return line_maps_resolve(set, location, RESOLVE_EXPANSION_POINT, map);
}

// Takes a single step outwards from a macro token. If map points to a non-null map, it must be
// that of the location; this saves a lookup, and the map of the result replaces it.
source_loc line_maps_unwind_toward_expansion(line_maps *set, source_loc location,
                                             const line_map **map) {
  location = adhoc_locus_of(set, location);
  const line_map *m = map && *map ? *map : line_maps_lookup(set, location);
  if (!map_is_macro(m)) return location;
  source_loc spelling = macro_token_spelling(m, location);
  // A spelling that is itself virtual means the token came from another expansion, so that one is
  // visited before leaving for the expansion point.
  source_loc next = location_from_macro_expansion(set, spelling) ? spelling : m->expansion;
  if (map) *map = line_maps_lookup(set, next);
  return next;
}

// Steps outwards until a token is spelled at a real place outside system headers. The location
// returned can still be virtual: it is the token, not its spelling. If no token qualifies, the
// walk ends outside all macros.
source_loc line_maps_first_non_reserved(line_maps *set, source_loc location, const line_map **map) {
  location = adhoc_locus_of(set, location);
  const line_map *m = line_maps_lookup(set, location);
  for (unsigned guard = 0; map_is_macro(m) && guard < 1u << 20; guard++) {
    source_loc spelling = adhoc_locus_of(set, macro_token_spelling(m, location));
    if (spelling >= RESERVED_LOCATION_COUNT && !location_in_system_header(set, spelling)) break;
    location = line_maps_unwind_toward_expansion(set, location, &m);
  }
  if (map) *map = m;
  return location;
}

location_parts line_maps_expand(line_maps *set, const line_map *map, source_loc location) {
  location_parts parts;
  location = adhoc_locus_of(set, location);
  if (location < RESERVED_LOCATION_COUNT) return parts;
  if (map == nullptr) line_map_abort("no map for a real location");
  // Token positions hold no line or column, so callers must resolve a virtual location before
  // coming here.
  if (map_is_macro(map)) line_map_abort("expanding a virtual location as ordinary");
  parts.file = map->file;
  parts.line = int(map->first_line + ((location - map->start) >> map->column_bits));
  parts.column = int((location - map->start) & ordinary_column_mask(map));
  parts.sysp = map->sysp != 0;
  return parts;
}

// The result is positive when post comes after pre, negative when before and 0 when equal. Virtual
// locations grow downwards by expansion, so their raw numbers say nothing about source order;
// expansion points are compared first.
int line_maps_compare(line_maps *set, source_loc pre, source_loc post) {
  pre = adhoc_locus_of(set, pre);
  post = adhoc_locus_of(set, post);
  if (pre == post) return 0;
  bool pre_virtual = location_from_macro_expansion(set, pre);
  bool post_virtual = location_from_macro_expansion(set, post);
  source_loc pre_point = pre_virtual ? line_maps_to_expansion_point(set, pre, nullptr) : pre;
  if (!post_virtual) return int(int64_t(post) - int64_t(pre_point));
  source_loc post_point = line_maps_to_expansion_point(set, post, nullptr);
  if (pre_point != post_point || !pre_virtual) return int(int64_t(post_point) - int64_t(pre_point));
  // Both tokens come from the same expansion point, so the macro map they share has to be found to
  // order them.
  const line_map *pm = line_maps_lookup(set, pre);
  const line_map *qm = line_maps_lookup(set, post);
  for (unsigned guard = 0; map_is_macro(pm) && map_is_macro(qm) && pm != qm && guard < 1u << 20;
       guard++) {
    // The map with the lower start is the newer one, so it is the one that steps out to its
    // expansion. Once both sides are in the same map, the token positions decide.
    if (pm->start < qm->start) {
      pre = pm->expansion;
      pm = line_maps_lookup(set, pre);
    } else {
      post = qm->expansion;
      qm = line_maps_lookup(set, post);
    }
  }
  return int(int64_t(post) - int64_t(pre));
}

// Judges a token by where it is spelled, so a user's argument to a system macro does not count as
// system text.
bool location_in_system_header(line_maps *set, source_loc location) {
  if (set == nullptr) return false;
  location = adhoc_locus_of(set, location);
  if (location < RESERVED_LOCATION_COUNT) return false;
  const line_map *m = line_maps_lookup(set, location);
  for (unsigned guard = 0; map_is_macro(m) && guard < 1u << 20; guard++) {
    source_loc spelling = adhoc_locus_of(set, macro_token_spelling(m, location));
    // A reserved spelling, such as that of a built-in token, has no file; the place of the
    // expansion is judged instead.
    location = spelling < RESERVED_LOCATION_COUNT ? m->expansion : spelling;
    if (location < RESERVED_LOCATION_COUNT) return false;
    m = line_maps_lookup(set, location);
  }
  return m != nullptr && m->sysp != 0;
}

// Gives the line of the expansion point, with 0 for a location that has no line.
unsigned location_source_line(line_maps *set, source_loc location) {
  if (set == nullptr) return 0;
  const line_map *map;
  location = line_maps_to_expansion_point(set, location, &map);
  if (location < RESERVED_LOCATION_COUNT || map == nullptr) return 0;
  return unsigned(line_maps_expand(set, map, location).line);
}

const char *location_source_file(line_maps *set, source_loc location) {
  if (set == nullptr) return nullptr;
  const line_map *map;
  location = line_maps_to_expansion_point(set, location, &map);
  if (location < RESERVED_LOCATION_COUNT || map == nullptr) return nullptr;
  return map->file;
}

// After balanced enters and leaves the last map has no includer and nothing is printed. Otherwise
// each file still open is named, the innermost first.
void line_maps_check_files_exited(const line_maps *set) {
  const line_map *map = line_maps_last_ordinary(set);
  while (map != nullptr && map->included_from >= 0) {
    fprintf(stderr, "line-map: file \"%s\" entered but not left\n", map->file);
    map = line_maps_includer(set, map);
  }
}

bool line_maps_file_highest_location(const line_maps *set, const char *file, source_loc *location) {
  if (set == nullptr || file == nullptr) return false;
  // A file has a new map after each include it returns from, so the search runs backwards: the
  // last match holds its highest location.
  for (size_t i = set->ordinary.size(); i-- > 0;) {
    const line_map &map = set->ordinary[i];
    if (map.file != nullptr && file_name_compare(map.file, file) == 0) {
      *location = ordinary_map_highest_location(set, &map);
      return true;
    }
  }
  return false;
}

void line_maps_statistics(const line_maps *set, line_map_statistics *out) {
  *out = line_map_statistics();
  out->num_ordinary_maps_allocated = long(set->ordinary.capacity());
  out->num_ordinary_maps_used = long(set->ordinary.size());
  out->ordinary_maps_allocated_size = long(set->ordinary.capacity() * sizeof(line_map));
  out->ordinary_maps_used_size = long(set->ordinary.size() * sizeof(line_map));
  out->num_expanded_macros = set->num_expanded_macros;
  out->num_macro_tokens = set->num_macro_tokens;
  out->num_macro_maps_used = long(set->macro.size());
  out->macro_maps_allocated_size = long(set->macro.capacity() * sizeof(line_map));
  out->macro_maps_used_size = long(set->macro.size() * sizeof(line_map));
  for (const line_map &map : set->macro) {
    // Two locations of 4 bytes per token, so 3 tokens count 24 bytes.
    out->macro_maps_locations_size += long(map.n_tokens) * 2 * 4;
    // Equal spelling and definition slots hold the same value twice; one of them is counted as
    // duplicated.
    for (unsigned i = 0; i < map.n_tokens; i++)
      if (map.macro_locations[2 * i] == map.macro_locations[2 * i + 1])
        out->duplicated_macro_maps_locations_size += 4;
  }
}

void line_map_dump(const line_maps *set, const line_map *map, bool is_macro, FILE *stream) {
  // Indexed by the map's reason, so the names must stay in the order of lc_reason.
  static constexpr const char *reasons[] = {"LC_ENTER", "LC_LEAVE", "LC_RENAME",
                                            "LC_RENAME_VERBATIM", "LC_ENTER_MACRO"};
  if (stream == nullptr) stream = stderr;
  const std::vector<line_map> &maps = is_macro ? set->macro : set->ordinary;
  // The map must be an element of the array that is_macro selects, or the index means nothing.
  unsigned index = unsigned(map - maps.data());
  fprintf(stream, "Map #%u [%p] - LOC: %u - REASON: %s - SYSP: %s\n", index,
          static_cast<const void *>(map), map->start,
          map->reason < 5 ? reasons[map->reason] : "???", !is_macro && map->sysp ? "yes" : "no");
  if (is_macro) {
    const char *name = macro_map_name(map);
    fprintf(stream, "Macro: %s (%u tokens)\n", name ? name : "", map->n_tokens);
  } else {
    const line_map *includer = line_maps_includer(set, map);
    fprintf(stream, "File: %s:%d\n", map->file ? map->file : "", int(map->first_line));
    if (includer)
      fprintf(stream, "Included from: [%d] %s\n", map->included_from, includer->file);
    else
      fprintf(stream, "Included from: [%d] %s\n", map->included_from, "None");
  }
  fprintf(stream, "\n");
}

// The two counts are upper limits, applied from the oldest map on; 0 leaves a section out.
void line_maps_dump(FILE *stream, const line_maps *set, unsigned n_ordinary, unsigned n_macro) {
  if (stream == nullptr) stream = stderr;
  fprintf(stream, "# of ordinary maps:  %d\n", int(set->ordinary.size()));
  fprintf(stream, "# of macro maps:     %d\n", int(set->macro.size()));
  fprintf(stream, "Include stack depth: %d\n", int(set->depth));
  fprintf(stream, "Highest location:    %u\n", set->highest_location);
  if (n_ordinary) {
    fprintf(stream, "\nOrdinary line maps\n");
    for (unsigned i = 0; i < n_ordinary && i < set->ordinary.size(); i++)
      line_map_dump(set, &set->ordinary[i], false, stream);
  }
  if (n_macro) {
    fprintf(stream, "\nMacro line maps\n");
    for (unsigned i = 0; i < n_macro && i < set->macro.size(); i++)
      line_map_dump(set, &set->macro[i], true, stream);
  }
}

// Mixes two views of one location: M and E describe the map it lies in as given, while file, line,
// column and system flag are those of its resolved spelling. P names the file that included the
// spelling's file.
void location_dump(line_maps *set, source_loc location, FILE *stream) {
  if (stream == nullptr) stream = stderr;
  const line_map *map = line_maps_lookup(set, location);
  const char *path = "N/A";
  location_parts parts;
  bool is_virtual = map_is_macro(map);
  const line_map *resolved_map;
  source_loc resolved = line_maps_resolve(set, location, RESOLVE_SPELLING, &resolved_map);
  if (resolved_map != nullptr) {
    parts = line_maps_expand(set, resolved_map, resolved);
    const line_map *includer = line_maps_includer(set, resolved_map);
    path = includer ? includer->file : "<NULL>";
  }
  fprintf(stream, "{P:%s;F:%s;L:%d;C:%d;S:%d;M:%p;E:%d,LOC:%d,R:%d}", path,
          parts.file ? parts.file : "<NULL>", parts.line, parts.column, int(parts.sysp),
          static_cast<const void *>(map), int(is_virtual), int(location), int(resolved));
}
