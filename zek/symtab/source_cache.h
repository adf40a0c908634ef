// The source cache: the text of the few source files listed last and, for
// every file ever read, the offset at which each of its lines starts, so
// that listing, counting and searching never reread a file.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct symtab;

class source_cache {
 public:
  // Makes the table's text the most recently used one, reading it when it
  // is not cached; reading errors propagate.
  bool ensure(symtab *st);
  // Lines FIRST through LAST (1-based, inclusive; fewer at the end of the
  // file), newlines included.  False for a range that starts past the end.
  bool get_lines(symtab *st, int first, int last, std::string *lines);
  // The table's line offsets (owned here, valid until clear); false when
  // the file cannot be read.
  bool get_line_charpos(symtab *st, const std::vector<int64_t> **offsets);
  void clear();

  static constexpr size_t max_entries = 5;

 private:
  struct cached_source_text {
    std::string fullname;
    std::string contents;
    // The line starts of these contents (the recorded offsets may be those
    // of an older read of the file).
    std::vector<int64_t> line_starts;
  };
  std::string read_source_text(symtab *st, const std::string &fullname,
                               std::vector<int64_t> *line_starts);

  // The entry used last is the last element.
  std::vector<cached_source_text> m_texts;
  std::unordered_map<std::string, std::vector<int64_t>> m_offset_cache;
};

// The offsets at which the lines of TEXT start: 0, then every position
// after a "\n" that is not the end of the text.
std::vector<int64_t> source_line_offsets(const std::string &text);

extern source_cache g_source_cache;
