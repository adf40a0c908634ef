// Listings.  While assembling, each new source line closes the current
// frag and appends a line record, so every frag made afterwards carries
// the index of the line it belongs to.  After the object is written the
// report re-reads the source files and prints each line beside the bytes
// its frags ended up holding.
#include "assembler/listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include <toolchain_config.h>

#include "assembler/as.h"
#include "assembler/assembly.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/input.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/output_files.h"
#include "assembler/read.h"
#include "assembler/symbols.h"

namespace {

// A record holds a single edict, so a later directive on the same line replaces the earlier one,
// except where listing_list() lets a list and a nolist cancel out.
enum class edict : uint8_t { none, sbttl, title, nolist, list, nolist_once, eject };

// One per file name, shared by every record that names it. position and lines_read only move
// forward, so assembler source and high-level source under one name advance the same reading
// point.
struct file_record {
  std::string name;
  std::string text;  // the whole file, read on first use
  // Set before the first attempt to read, so a file that failed is neither tried nor warned about
  // again.
  bool loaded = false;
  size_t position = 0;
  unsigned lines_read = 0;
  // Set when a read runs off the end of the text without meeting a line end; the report's loops
  // need it to stop when a record's line lies past the end.
  bool finished = false;
};

// What the assembler keeps for the report: where the line's bytes begin, which source line it came
// from, and the messages and directive met on it. Its index in records is the list_line value its
// frags carry.
struct line_record {
  section_info *section = nullptr;
  int subsection = 0;
  size_t frag_index = 0;  // in the subsection's frags when the line began
  unsigned line = 0;
  file_record *file = nullptr;
  // Tells a line whose text was kept from one to be read again from its file; an empty kept text
  // still counts as kept.
  bool has_text = false;
  std::string text;
  file_record *source_file = nullptr;  // high-level source
  unsigned source_line = 0;
  std::vector<std::string> messages;
  edict directive = edict::none;
  std::string title_text;
  bool is_debug = false;
};

// A line of high-level source already printed, kept so that a jump back to it need not search the
// text from its start.
struct cached_line {
  file_record *file = nullptr;
  unsigned line = 0;
  std::string text;
};

}  // namespace

struct listing_state {
  // The line record being assembled (-1: none).
  int current_line = -1;
  // Held by pointer because line records and cache slots keep file_record addresses, which must
  // survive insertions at the front of the vector.
  std::vector<std::unique_ptr<file_record>> files;
  std::vector<line_record> records;
  std::string last_file;
  unsigned last_line = 0;
  bool any_line_added = false;
  std::string header_file_name;

  // Page state of the report.
  FILE *out = nullptr;
  // Lines per page including the three header lines; 0 turns page headers and form feeds off.
  int page_height = 60;
  int page_width = 200;
  int page = 0;
  int on_page = 0;
  // Asks for a new page before the next output whatever on_page says; page_header() clears it.
  bool eject = false;
  std::string title, subtitle;

  cached_line line_cache[3];
  // The slot to overwrite next; it runs 0, 1, 2, 0, so the oldest of the three lines goes first.
  int next_cache_slot = 0;
};

namespace {

listing_state &run_state() { return *as_run().listing_run; }

bool on() { return as_run().listing->flags != 0; }

// Formats twice: once to measure, once into a string of that size plus the terminating null, which
// pop_back() then drops. The first pass uses up args, hence the copy made beforehand. A formatting
// error (negative n) gives an empty string.
[[gnu::format(printf, 1, 2)]] std::string format(const char *f, ...) {
  va_list args, again;
  va_start(args, f);
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, f, args);
  va_end(args);
  std::string text(size_t(std::max(n, 0)) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), f, again);
  va_end(again);
  text.pop_back();
  return text;
}

// Never returns null: an unknown name gets a fresh, unloaded record. Names are compared as
// spelled, so two spellings of one path are read and counted separately.
file_record *file_named(const std::string &name) {
  for (const auto &f : run_state().files)
    if (f->name == name) return f.get();
  run_state().files.insert(run_state().files.begin(), std::make_unique<file_record>());
  run_state().files.front()->name = name;
  return run_state().files.front().get();
}

// The pointer goes into the records vector, so it must not be held across the push_back in
// listing_add_line().
line_record *current_record() {
  return run_state().records.empty() ? nullptr : &run_state().records.back();
}

// Matches by prefix, so ".debug_info" counts as well as ".debug".
bool debugging_section(const section_info *s) {
  return s != nullptr &&
         (s->name.compare(0, 6, ".debug") == 0 || s->name.compare(0, 5, ".line") == 0);
}

// Ends the current frag so that what follows starts a frag of its own.
void close_frag() {
  // listing_add_line() has already turned the absolute section away, but listing_set_source_line()
  // has not, so the test is needed here too.
  if (as_run().frags->now_section == nullptr ||
      as_run().frags->now_section == as_run().frags->absolute_section)
    return;
  frag_var(frag_state::fill, 0, {}, nullptr);
}

// ---------------------------------------------------------------------------
// The report

// A file that cannot be read lists no lines.  Only regular files are read:
// a stream named by .file was not meant to be read again (a pipe would
// wait for a writer, a device such as /dev/zero never ends).
void load(file_record *f) {
  if (f->loaded) return;
  f->loaded = true;
  struct stat status;
  if (stat(f->name.c_str(), &status) != 0) return;
  if (!S_ISREG(status.st_mode)) {
    as_warning("can't list %s: not a regular file", f->name.c_str());
    return;
  }
  if (uint64_t(status.st_size) > max_source_size) {
    as_warning("can't list %s: more than %llu bytes", f->name.c_str(),
               (unsigned long long)max_source_size);
    return;
  }
  FILE *in = std::fopen(f->name.c_str(), "rb");
  if (in == nullptr) return;
  note_input_file(fileno(in), f->name);
  bool too_large = false;
  // Drops a partly read text, so a failed read never lists half a file.
  if (!read_stream_bounded(in, max_source_size, &f->text, &too_large)) f->text.clear();
  std::fclose(in);
}

// The next line of F, cut to WIDTH - 1 characters; "..." marks the end.
std::string read_source_line(file_record *f, int width) {
  // Does its work only on the first call for F; later calls carry on from f->position.
  load(f);
  std::string line;
  size_t limit = width > 1 ? size_t(width - 1) : 0;
  const std::string &t = f->text;
  size_t &p = f->position;
  bool ended = false;
  while (p < t.size()) {
    char c = t[p++];
    if (c == '\n' || c == '\r') {
      // Takes a CR LF or LF CR pair as one line end. Two equal characters are two ends: "a\n\nb"
      // gives "a", "" and "b".
      if (p < t.size() && (t[p] == '\n' || t[p] == '\r') && t[p] != c) ++p;
      ended = true;
      break;
    }
    // Characters past the limit are still consumed, so a long line is cut rather than carried over
    // into the next one. A width of 200 keeps 199 characters.
    if (line.size() < limit) line.push_back(c);
  }
  // A text ending in a newline still yields one more call's worth: "a\n" gives "a", then "..."
  // with finished set, and lines_read ends at 2.
  if (!ended) {
    f->finished = true;
    if (line.size() + 3 < limit) line += "...";
  }
  ++f->lines_read;
  return line;
}

// Starts a new page when one is asked for or the current one is full. Looks at up to ten records
// from FROM for the first title and subtitle, so that a directive just below the page top already
// names this page. With FROM at records.size() the titles stay as they were.
void page_header(size_t from) {
  if (run_state().page_height == 0 ||
      !(run_state().eject || run_state().on_page >= run_state().page_height))
    return;
  bool had_title = false, had_subtitle = false;
  for (size_t i = from, n = 0; i < run_state().records.size() && n < 10; ++i, ++n) {
    if (run_state().records[i].directive == edict::sbttl && !had_subtitle) {
      had_subtitle = true;
      run_state().subtitle = run_state().records[i].title_text;
    }
    if (run_state().records[i].directive == edict::title && !had_title) {
      had_title = true;
      run_state().title = run_state().records[i].title_text;
    }
  }
  ++run_state().page;
  std::string text;
  if (run_state().page > 1) text += '\f';
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, " \t\t\tpage %d\n", run_state().page);
  text += "SPARC FENNA  " + run_state().header_file_name + buffer;
  text += run_state().title + "\n" + run_state().subtitle + "\n";
  std::fputs(text.c_str(), run_state().out);
  // The header itself takes three lines: page number, title and subtitle.
  run_state().on_page = 3;
  run_state().eject = false;
}

// Every line of the report goes through here: it counts towards the page.
void emit_line(size_t record, const std::string &text) {
  // The line is written and counted before the page check, so a full page gets its next header at
  // once. TEXT must end exactly one printed line for the count to hold.
  std::fputs(text.c_str(), run_state().out);
  ++run_state().on_page;
  page_header(record);
}

// Bounds the hex digits gathered for one line. A word takes 9 columns, 8 digits and a space: with
// 2 words on the first line, 1 on each further line and 4 such lines, 9 * (2 + 4) + 20 = 74.
size_t hex_buffer_size() {
  return size_t(9 * (as_run().listing->hex_words_first +
                     as_run().listing->hex_words_next * as_run().listing->continuation_lines) +
                20);
}

// The bytes of a line's frags as hex digits; *ADDRESS is that of the first
// frag giving a byte, or false when none does.
std::string collect_line_hex(size_t index, uint64_t *address, bool *has_address) {
  const line_record &r = run_state().records[index];
  std::string hex;
  *has_address = false;
  if (r.section == nullptr) return hex;
  auto it = r.section->subsections.find(r.subsection);
  if (it == r.section->subsections.end()) return hex;
  const auto &chain = it->second.frags;
  // frag_index is only a starting point: the frag there can still carry the previous record's
  // index, so the loop below moves on to the first frag of this one.
  size_t i = r.frag_index;
  while (i < chain.size() && chain[i]->list_line != int(index)) ++i;
  size_t room = hex_buffer_size() - 3;
  char digits[3];
  // Takes the address from the first frag that gives a byte; empty frags before it do not count.
  auto add = [&](const frag *f, uint8_t b) {
    if (!*has_address) {
      *has_address = true;
      *address = f->address;
    }
    std::snprintf(digits, sizeof digits, "%02X", b);
    hex += digits;
  };
  for (; i < chain.size() && chain[i]->list_line == int(index); ++i) {
    const frag *f = chain[i].get();
    for (size_t k = 0; k < f->bytes.size() && hex.size() < room; ++k) add(f, f->bytes[k]);
    // A fill frag stands for offset copies of its pattern after its own bytes. They are spelled
    // out only until the room is used up, so a fill of a million bytes costs no more than a short
    // one.
    if (f->state == frag_state::fill && !f->pattern.empty()) {
      for (int64_t rep = 0; rep < f->offset && hex.size() < room; ++rep)
        for (size_t k = 0; k < f->pattern.size() && hex.size() < room; ++k) add(f, f->pattern[k]);
    }
  }
  return hex;
}

// Prints one source line with its number, address and bytes, then the messages of its record, then
// any further rows of bytes. The header check comes first because an eject may be pending from the
// line before.
void print_lines(size_t index, unsigned line_number, const std::string &text, bool has_address,
                 uint64_t address, const std::string &hex) {
  page_header(index);
  char buffer[64];
  int first_columns = 9 * as_run().listing->hex_words_first;
  if (!has_address) {
    std::snprintf(buffer, sizeof buffer, "% 4d     ", int(line_number));
    std::fputs((buffer + std::string(size_t(first_columns), ' ')).c_str(), run_state().out);
    emit_line(index, "\t" + text + "\n");
    // A line that made no bytes still shows what went wrong on it.
    for (const std::string &m : run_state().records[index].messages)
      emit_line(index, "****  " + m + "\n");
    // One record may print several source lines through repeated calls; clearing the messages
    // shows them only under the first.
    run_state().records[index].messages.clear();
    return;
  }
  if (as_error_count() > 0)
    std::snprintf(buffer, sizeof buffer, "% 4d ???? ", int(line_number));
  else
    std::snprintf(buffer, sizeof buffer, "% 4d %04x ", int(line_number), unsigned(address));
  std::string head = buffer;
  size_t cur = 0;
  int columns = 0, octet = 0;
  // The space after every fourth byte counts as a column: with 2 words the limit is 18, filled by
  // 8 bytes as 16 digits and 2 spaces. The loop so stops on a word boundary or at the end of the
  // bytes, and octet can run on into the rows below.
  while (cur < hex.size() && columns < first_columns) {
    head += hex.substr(cur, 2);
    cur += 2;
    columns += 2;
    if (++octet == 4) {
      head += ' ';
      ++columns;
      octet = 0;
    }
  }
  if (columns < first_columns) head += std::string(size_t(first_columns - columns), ' ');
  std::fputs(head.c_str(), run_state().out);
  emit_line(index, "\t" + text + "\n");
  for (const std::string &m : run_state().records[index].messages)
    emit_line(index, "****  " + m + "\n");
  run_state().records[index].messages.clear();
  // Bytes left after the last permitted continuation row are not shown.
  for (int lines = 0; lines < as_run().listing->continuation_lines && cur < hex.size(); ++lines) {
    // One less than the full width, as the space after the last word need not fit: for 1 word the
    // limit is 8, met by 4 bytes.
    int limit = 9 * as_run().listing->hex_words_next - 1;
    std::snprintf(buffer, sizeof buffer, "% 4d      ", int(line_number));
    std::string more = buffer;
    columns = 0;
    while (cur < hex.size() && columns < limit) {
      more += hex.substr(cur, 2);
      cur += 2;
      columns += 2;
      if (++octet == 4) {
        more += ' ';
        ++columns;
        octet = 0;
      }
    }
    std::fputs(more.c_str(), run_state().out);
    emit_line(index, "\n");
  }
}

// Decides what the no-debug flag hides: records marked while assembling, and lines whose first
// word begins with a dot and one of the words below. Only the length of each word is compared, so
// longer names starting with one match too.
bool is_debugging_directive(const line_record &r, const std::string &line) {
  if (r.is_debug) return true;
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '.') return false;
  static const char *const words[] = {"def",  "val",  "scl", "line", "endef", "ln",
                                      "type", "size", "dim", "tag",  "stabs", "stabn"};
  for (const char *w : words)
    if (line.compare(i + 1, std::strlen(w), w) == 0) return true;
  return false;
}

// Line LINE of F again, for high-level source shown out of order: from
// the cache of the last three, else found afresh in the text.
std::string reread_line(file_record *f, unsigned line) {
  for (const cached_line &c : run_state().line_cache)
    if (c.file == f && c.line == line) return c.text;
  const std::string &t = f->text;
  size_t p = 0;
  for (unsigned at = 1; at < line && p != std::string::npos; ++at) {
    p = t.find('\n', p);
    if (p != std::string::npos) ++p;
  }
  if (p == std::string::npos || p > t.size()) {
    as_warning("unable to rebuffer file: %s\n", f->name.c_str());
    return std::string();
  }
  size_t end = t.find('\n', p);
  std::string text = t.substr(p, end == std::string::npos ? std::string::npos : end - p);
  cached_line &slot = run_state().line_cache[run_state().next_cache_slot];
  run_state().next_cache_slot = (run_state().next_cache_slot + 1) % 3;
  slot = {f, line, text};
  return text;
}

// Prints everything up to LINE that has not been shown yet. With 3 lines read, a request for 6
// prints 4, 5 and 6; then 4 is printed again alone through reread_line(), and a repeated 6 prints
// nothing. Once the file is finished no more of it is shown.
void print_high_level_source(size_t index, file_record *f, unsigned line, int width) {
  load(f);
  if (f->finished) return;
  if (f->lines_read > line) {
    std::string text = reread_line(f, line);
    emit_line(index, format("%4u:%-13s **** %s\n", line, f->name.c_str(), text.c_str()));
    return;
  }
  while (f->lines_read < line && !f->finished) {
    std::string text = read_source_line(f, width);
    cached_line &slot = run_state().line_cache[run_state().next_cache_slot];
    run_state().next_cache_slot = (run_state().next_cache_slot + 1) % 3;
    slot = {f, f->lines_read, text};
    emit_line(index, format("%4u:%-13s **** %s\n", f->lines_read, f->name.c_str(), text.c_str()));
  }
}

// Walks the records in order while each file's reading point follows behind, so source lines that
// made no record are printed on the way to the next one that did.
void listing_listing() {
  int width = std::min(as_run().listing->source_width, run_state().page_width);
  run_state().eject = true;
  // Listing is on while this is above 0. It is a count, not a switch: two .nolist need two .list
  // to undo them.
  int show = 1;
  file_record *current_high_level = nullptr;
  for (size_t i = 1; i < run_state().records.size(); ++i) {
    line_record &r = run_state().records[i];
    // The source line to read up to for this record; signed, because the cases below may lower it.
    long target = long(r.line);  // may drop below 0 for a line-0 record
    switch (r.directive) {
      case edict::list:
        --target;
        break;
      case edict::nolist:
        --show;
        break;
      // While listing is off this line is let through like a .list line; the test at the end of
      // the loop turns listing off again after it.
      case edict::nolist_once:
        if (show == 0) --target;
        break;
      case edict::title:
        run_state().title = r.title_text;
        break;
      case edict::sbttl:
        run_state().subtitle = r.title_text;
        break;
      case edict::eject:
      case edict::none:
        break;
    }
    // Hidden lines must still be read, or the next visible record would print them all while
    // catching up.
    if (show <= 0 && r.file != nullptr)
      while (long(r.file->lines_read) < target && !r.file->finished)
        read_source_line(r.file, width);
    if (r.directive == edict::list || (r.directive == edict::nolist_once && show == 0)) {
      ++target;
      ++show;
    }
    if (show > 0) {
      // A high-level file stays in force for later records until another one is named.
      if (r.source_file != nullptr) current_high_level = r.source_file;
      if (current_high_level != nullptr && r.source_line != 0 &&
          (as_run().listing->flags & listing_bit_high_level) != 0)
        print_high_level_source(i, current_high_level, r.source_line, width);
      bool no_debug = (as_run().listing->flags & listing_bit_no_debug) != 0;
      // Kept text needs no reading of the file, and is released once handled. Its number is that
      // of the last line read from the file, or the record's own when none was read.
      if (r.has_text) {
        if (!(no_debug && is_debugging_directive(r, r.text))) {
          uint64_t address = 0;
          bool has_address = false;
          std::string hex = collect_line_hex(i, &address, &has_address);
          unsigned number =
              r.file != nullptr && r.file->lines_read != 0 ? r.file->lines_read : r.line;
          print_lines(i, number, r.text, has_address, address, hex);
        }
        r.text.clear();
      } else if (r.file != nullptr) {
        while (long(r.file->lines_read) < target && !r.file->finished) {
          std::string line = read_source_line(r.file, width);
          uint64_t address = 0;
          bool has_address = false;
          std::string hex;
          // The bytes belong to the record's own line, the last one read here; the lines before it
          // are printed without any.
          if (long(r.file->lines_read) >= target) hex = collect_line_hex(i, &address, &has_address);
          // With no_debug set, an empty line between two debugging records goes too, so hidden
          // stretches leave no gaps.
          bool skip = no_debug && (is_debugging_directive(r, line) ||
                                   (line.empty() && i + 1 < run_state().records.size() &&
                                    run_state().records[i + 1].is_debug && r.is_debug));
          if (!skip) print_lines(i, r.file->lines_read, line, has_address, address, hex);
        }
      }
      // Takes effect at the next output, so the .eject line ends the old page. A hidden one is
      // ignored.
      if (r.directive == edict::eject) run_state().eject = true;
    }
    if (r.directive == edict::nolist_once && show == 1) --show;
  }
}

// Lists defined symbols, then undefined ones, on a page of their own. Passing records.size() as
// the record keeps page_header() from looking for titles, since no record follows.
void list_symbol_table() {
  run_state().eject = true;
  page_header(run_state().records.size());
  bool got_some = false;
  for (asm_symbol *s : symbol_chain()) {
    if (s->section == nullptr) continue;
    // Of the pseudo sections only the absolute one holds symbols worth a value here.
    bool normal = !s->section->pseudo || s->section == as_run().frags->absolute_section;
    if (!normal || s->is_section_symbol || s->name.empty() || symbol_is_local(s)) continue;
    if (!got_some) {
      std::fputs("DEFINED SYMBOLS\n", run_state().out);
      ++run_state().on_page;
      got_some = true;
    }
    resolved_value v = resolve_symbol_value(s);
    unsigned long long value = (unsigned long long)v.value;
    const frag *f = s->at_frag;
    // A frag made before the first record carries -1, so its symbol has no source line to show and
    // takes the shorter form.
    if (f != nullptr && f->list_line >= 0 && size_t(f->list_line) < run_state().records.size() &&
        run_state().records[size_t(f->list_line)].file != nullptr) {
      const line_record &r = run_state().records[size_t(f->list_line)];
      std::fputs(format("%20s:%-5d  %s:%016llx %s\n", r.file->name.c_str(), int(r.line),
                        s->section->name.c_str(), value, s->name.c_str())
                     .c_str(),
                 run_state().out);
    } else {
      std::fputs(
          format("%33s:%016llx %s\n", s->section->name.c_str(), value, s->name.c_str()).c_str(),
          run_state().out);
    }
    ++run_state().on_page;
    page_header(run_state().records.size());
  }
  if (!got_some) {
    std::fputs("NO DEFINED SYMBOLS\n", run_state().out);
    ++run_state().on_page;
  }
  emit_line(run_state().records.size(), "\n");
  got_some = false;
  for (asm_symbol *s : symbol_chain()) {
    if (s->name.empty() || s->section != as_run().frags->undefined_section || s->is_common)
      continue;
    if (!got_some) {
      got_some = true;
      emit_line(run_state().records.size(), "UNDEFINED SYMBOLS\n");
    }
    emit_line(run_state().records.size(), s->name + "\n");
  }
  if (!got_some) emit_line(run_state().records.size(), "NO UNDEFINED SYMBOLS\n");
}

// Written straight to the stream without counting lines; that does not matter, as both the source
// listing and the symbol table begin with an eject.
void print_general_information(const std::vector<std::string> &arguments) {
  run_state().eject = true;
  page_header(run_state().records.size());
  std::string text = std::string(" TOLK assembler version ") + "1.0" + " (" +
                     TOOLCHAIN_TARGET_NAME + ")\n\t using VOF version " + "1.0" + ".";
  text += "\n options passed\t: ";
  size_t column = 19;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string &a = arguments[i];
    if (a.empty() || a[0] != '-') continue;
    // Skips the option and its operand; the output file has a line of its own below.
    if (a == "-o") {
      ++i;
      continue;
    }
    if (a == "-v") continue;
    // Wraps before an option that would reach the page width. The new line starts with a tab, so
    // the column restarts at 8 plus the option and its space: 13 for a four-letter one.
    if (column + a.size() + 1 >= size_t(run_state().page_width)) {
      text += "\n\t" + a + " ";
      column = 8 + a.size() + 1;
    } else {
      text += a + " ";
      column += a.size() + 1;
    }
  }
  text += "\n input file    \t: " + run_state().header_file_name;
  text += "\n output file   \t: " + as_run().settings->output_file_name;
  text += std::string("\n target        \t: ") + TOOLCHAIN_TARGET_NAME;
  char stamp[64] = "";
  std::time_t now = std::time(nullptr);
  if (const std::tm *t = std::localtime(&now))
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S.000%z", t);
  text += std::string("\n time stamp    \t: ") + stamp + "\n\n";
  std::fputs(text.c_str(), run_state().out);
}

// Reads the operand text of .title/.sbttl.
bool read_title(std::string *text) {
  // A reference, so every step here moves the statement reader itself.
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  text->clear();
  // A quoted title runs to the next quote with no escapes. If the line ends first, the cursor is
  // left on its end and the caller skips the rest.
  if (*line_cursor == '"') {
    ++line_cursor;
    while (*line_cursor != '"') {
      if (*line_cursor == '\n' || *line_cursor == 0) {
        as_error("new line in title");
        return false;
      }
      text->push_back(*line_cursor++);
    }
    ++line_cursor;
    return true;
  }
  while (!is_end_of_statement(*line_cursor)) text->push_back(*line_cursor++);
  return true;
}

}  // namespace

// Reads the letters of the listing option. Nothing is stored when a letter is unknown: the flags
// are merged only at the end, and "=" consumes the whole rest.
bool listing_parse_options(const char *argument, char *bad) {
  int flags = 0;
  if (argument != nullptr) {
    for (const char *p = argument; *p != 0; ++p) {
      switch (*p) {
        case 'l':
          flags |= listing_bit_lines;
          break;
        case 's':
          flags |= listing_bit_symbols;
          break;
        case 'n':
          flags |= listing_bit_no_forms;
          break;
        case 'h':
          flags |= listing_bit_high_level;
          break;
        case 'd':
          flags |= listing_bit_no_debug;
          break;
        case 'c':
          flags |= listing_bit_no_false_conditionals;
          break;
        case 'm':
          flags |= listing_bit_macros;
          break;
        case 'g':
          flags |= listing_bit_general;
          break;
        case '=':
          as_run().listing->output_name = p + 1;
          // Leaves p on the last character of the file name, so the loop's own step reaches the
          // terminator: in "ls=a.lst" everything after "=" is the name.
          p += std::strlen(p) - 1;
          break;
        default:
          *bad = *p;
          return false;
      }
    }
  }
  // Merged into what earlier options set. An argument without letters, null or just "=a.lst", asks
  // for lines, high-level source and symbols.
  as_run().listing->flags |=
      flags == 0 ? (listing_bit_lines | listing_bit_high_level | listing_bit_symbols) : flags;
  return true;
}

namespace {

// Each message goes to the record of the line it was given on.
void note_message(const char *kind, const std::string &message) {
  if (on() && current_record() != nullptr) current_record()->messages.push_back(kind + message);
}

}  // namespace

// Begins the record of a new line. TEXT is null for an ordinary source line, which the report
// reads back from its file; otherwise the given text is stored in the record.
void listing_add_line(const char *text) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (!on() || as_run().frags->now_section == as_run().frags->absolute_section) return;
  source_location where = current_physical_location();
  bool no_debug = (as_run().listing->flags & listing_bit_no_debug) != 0;
  // The line that switched into a debugging section was recorded before the switch, so it is
  // marked afterwards.
  if (no_debug && current_record() != nullptr && !current_record()->is_debug &&
      debugging_section(as_run().frags->now_section))
    current_record()->is_debug = true;
  // Declared out here because text may point into it until the record has copied it.
  std::string stdin_text;
  if (text == nullptr) {
    // Further statements on the same source line add to the record already there.
    if (run_state().any_line_added && where.file == run_state().last_file &&
        where.line == run_state().last_line)
      return;
    // Standard input cannot be read again: keep the statement's text.
    if (where.file == "{standard input}" && line_cursor != nullptr) {
      // Copies one statement: a semicolon ends it only outside quotes, and an escaped character is
      // copied with its backslash, so \" does not end the string.
      bool in_string = false;
      for (const char *p = line_cursor; *p != 0 && *p != '\n'; ++p) {
        if (!in_string && *p == ';') break;
        if (*p == '"') in_string = !in_string;
        if (*p == '\\' && in_string && p[1] != 0 && p[1] != '\n') stdin_text.push_back(*p++);
        stdin_text.push_back(*p);
      }
      text = stdin_text.c_str();
    }
  }
  run_state().any_line_added = true;
  run_state().last_file = where.file;
  run_state().last_line = where.line;
  // Closed before the record exists, so the bytes made so far stay with the previous line.
  close_frag();
  line_record r;
  r.section = as_run().frags->now_section;
  r.subsection = as_run().frags->now_subsection;
  // The last frag is the one opened by the close above, under the previous index;
  // collect_line_hex() starts its search there.
  if (as_run().frags->now_section != nullptr)
    r.frag_index =
        as_run().frags->now_section->subsections[as_run().frags->now_subsection].frags.size() - 1;
  r.line = where.line;
  r.file = file_named(where.file);
  if (text != nullptr) {
    r.has_text = true;
    // Control characters other than tab are left out, so kept text cannot break the page's line
    // count.
    for (const char *p = text; *p != 0; ++p)
      if ((unsigned char)*p >= ' ' || *p == '\t') r.text.push_back(*p);
  }
  r.is_debug = no_debug && debugging_section(as_run().frags->now_section);
  run_state().records.push_back(std::move(r));
  // Must be set before the close below, so that the frag started there carries the new index.
  run_state().current_line = int(run_state().records.size() - 1);
  // Installed from the first record on, so messages are collected only once there is a record to
  // hold them.
  as_run().messages->note_message = note_message;
  close_frag();
}

void listing_set_source_line(unsigned line) {
  if (!on() || current_record() == nullptr) return;
  close_frag();
  current_record()->source_line = line;
  close_frag();
}

void listing_set_source_file(const std::string &name) {
  if (on() && current_record() != nullptr) current_record()->source_file = file_named(name);
}

// Read only when the report is printed, so the last name given appears in every page header.
void listing_set_file(const std::string &name) {
  if (on()) run_state().header_file_name = name;
}

// 0 turns listing off, 1 on, and 2 off after the current line. An off and an on given on the same
// line cancel out, leaving the record without a directive.
void listing_list(int on_kind) {
  if (!on() || current_record() == nullptr) return;
  line_record *r = current_record();
  switch (on_kind) {
    case 0:
      r->directive = r->directive == edict::list ? edict::none : edict::nolist;
      break;
    case 1:
      r->directive = (r->directive == edict::nolist || r->directive == edict::nolist_once)
                         ? edict::none
                         : edict::list;
      break;
    case 2:
      r->directive = edict::nolist_once;
      break;
  }
}

void s_listing_eject(int) {
  if (on() && current_record() != nullptr) current_record()->directive = edict::eject;
  demand_empty_rest_of_line();
}

void s_listing_list(int on_kind) {
  listing_list(on_kind);
  demand_empty_rest_of_line();
}

// Takes a height and, after a comma, an optional width; WIDTH_ONLY reads the width alone. A height
// out of range turns paging off, while a width out of range leaves the old one.
void s_listing_page_size(int width_only) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (!width_only) {
    int64_t height = read_absolute_expression();
    if (height < 0 || height > 1000) {
      as_warning("strange paper height, set to no form");
      height = 0;
    }
    run_state().page_height = int(height);
    if (*line_cursor == ' ') ++line_cursor;
    if (*line_cursor != ',') {
      demand_empty_rest_of_line();
      return;
    }
    ++line_cursor;
  }
  int64_t width = read_absolute_expression();
  if (width > 0 && width < 100000) run_state().page_width = int(width);
  demand_empty_rest_of_line();
}

void s_listing_no_paging(int) {
  run_state().page_height = 0;
  demand_empty_rest_of_line();
}

void s_listing_title(int is_subtitle) {
  std::string text;
  if (!read_title(&text)) {
    ignore_rest_of_line();
    return;
  }
  // The title waits in the record until the report reaches it. The operand is read even without a
  // listing, so the statement is checked the same way.
  if (on() && current_record() != nullptr) {
    current_record()->title_text = text;
    current_record()->directive = is_subtitle ? edict::sbttl : edict::title;
  }
  demand_empty_rest_of_line();
}

// Runs once the frags have their final bytes and addresses, since the report prints both.
void listing_output(const std::string &name, const std::vector<std::string> &arguments) {
  if (!on()) return;
  run_state().out = stdout;
  if (!name.empty()) {
    std::string path;
    run_state().out = begin_output(name, &path) ? std::fopen(path.c_str(), "w") : nullptr;
    if (run_state().out == nullptr) {
      // Saved first, because discard_output() may change errno before the warning is made. The
      // report then goes to standard output.
      int error = errno;
      discard_output(name);
      as_warning("can't open %s: %s", name.c_str(), std::strerror(error));
      run_state().out = stdout;
    }
  }
  // Applied after all the source's page directives, so the flag wins over any page size they set.
  if ((as_run().listing->flags & listing_bit_no_forms) != 0) run_state().page_height = 0;
  if ((as_run().listing->flags & listing_bit_general) != 0) print_general_information(arguments);
  if ((as_run().listing->flags & listing_bit_lines) != 0) listing_listing();
  if ((as_run().listing->flags & listing_bit_symbols) != 0) list_symbol_table();
  if (run_state().out != stdout) {
    // The report has read every source it shows: the target is checked
    // against them all as it takes its place.
    if (std::fclose(run_state().out) != 0) {
      int error = errno;
      discard_output(name);
      as_warning("can't close %s: %s", name.c_str(), std::strerror(error));
    } else if (!finish_output(name)) {
      as_warning("can't close %s: %s", name.c_str(), std::strerror(errno));
    }
  } else {
    std::fflush(stdout);
  }
  run_state().out = nullptr;
}

// The third field is passed to the handler: it tells .list from .nolist, .llen from .psize and
// .sbttl from .title. The null entry ends the table.
const pseudo_op_entry listing_pseudo_table[] = {
    {"eject", s_listing_eject, 0},     {"page", s_listing_eject, 0},
    {"list", s_listing_list, 1},       {"nolist", s_listing_list, 0},
    {"psize", s_listing_page_size, 0}, {"plen", s_listing_page_size, 0},
    {"llen", s_listing_page_size, 1},  {"nopage", s_listing_no_paging, 0},
    {"title", s_listing_title, 0},     {"ttl", s_listing_title, 0},
    {"sbttl", s_listing_title, 1},     {nullptr, nullptr, 0},
};

// Instantiated here, where listing_state is a complete type that can be made and destroyed.
template struct state_deleter<listing_state>;
template owned_state<listing_state> make_state<listing_state>();

// -1 until the first record is added, which marks frags that belong to no line.
int listing_current_line() { return run_state().current_line; }

template struct state_deleter<listing_settings>;
template owned_state<listing_settings> make_state<listing_settings>();
