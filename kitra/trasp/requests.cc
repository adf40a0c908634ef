// The requests the copier's options build before any file is opened:
// section requests by name or pattern, section renames, section files,
// symbol name sets with their list files, redefinitions and added symbols.
// Every parsing error ends the program, so no request is half applied.
#include <fnmatch.h>
#include <sys/stat.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "kitra/trasp/trasp.h"
#include "libtools/tool_report.h"
#include "vof/section.h"
#include "vof/symbol.h"

namespace {

struct flag_name {
  const char *name;
  uint32_t flags;
};

constexpr flag_name section_flag_names[] = {
    {"alloc", ALLOC},       {"load", LOAD},
    {"noload", NEVER_LOAD}, {"readonly", READONLY},
    {"debug", DEBUGGING},   {"code", CODE},
    {"data", DATA},         {"rom", ROM},
    {"share", SHARED},      {"contents", HAS_CONTENTS},
    {"merge", MERGE},       {"strings", STRINGS},
};

constexpr flag_name symbol_flag_names[] = {
    {"local", SYM_LOCAL},
    {"global", SYM_GLOBAL},
    {"export", SYM_GLOBAL},
    {"debug", SYM_DEBUGGING},
    {"function", SYM_FUNCTION},
    {"weak", SYM_WEAK},
    {"section", SYM_SECTION},
    {"constructor", SYM_CONSTRUCTOR},
    {"warning", SYM_WARNING},
    {"indirect", SYM_INDIRECT},
    {"file", SYM_FILE},
    {"object", SYM_OBJECT},
    {"synthetic", SYM_SYNTHETIC},
    {"indirect-function", SYM_FUNCTION | SYM_INDIRECT_FUNCTION},
    {"unique-object", SYM_OBJECT | SYM_UNIQUE},
};

bool sets_vma(unsigned c) { return (c & request_set_vma) != 0; }
bool alters_vma(unsigned c) { return (c & request_alter_vma) != 0; }
bool sets_lma(unsigned c) { return (c & request_set_lma) != 0; }
bool alters_lma(unsigned c) { return (c & request_alter_lma) != 0; }

// A whole file in memory; the program ends when it cannot be read.  Only
// an ordinary file is read, and no further than the size it has: a device
// or a pipe could feed bytes without end.
std::vector<uint8_t> read_whole_file(const char *file_name, const char *open_message,
                                     const char *irregular_message) {
  requests.files_read.emplace_back(file_name);
  std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(file_name, "rb"), std::fclose);
  if (!f) tool_fatal(open_message, file_name, std::strerror(errno));
  struct stat status;
  if (fstat(fileno(f.get()), &status) != 0)
    tool_fatal(open_message, file_name, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) tool_fatal(irregular_message, file_name);
  std::vector<uint8_t> data(static_cast<size_t>(status.st_size));
  size_t used = std::fread(data.data(), 1, data.size(), f.get());
  if (std::ferror(f.get())) tool_fatal("%s: fread failed", file_name);
  data.resize(used);
  return data;
}

}  // namespace

section_request *lookup_section_request(const char *name, bool add, unsigned context) {
  auto &list = requests.sections;
  if (!add) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if ((it->context & context) != 0 && fnmatch(it->pattern.c_str(), name, 0) == 0) {
        it->used = true;
        return &*it;
      }
    }
    return nullptr;
  }
  for (auto &request : list) {
    if (request.pattern != name) continue;
    unsigned old = request.context;
    if (((old & request_remove) && (context & request_copy)) ||
        ((old & request_copy) && (context & request_remove)))
      tool_fatal("error: %s both copied and removed", name);
    if ((sets_vma(old) && alters_vma(context)) || (alters_vma(old) && sets_vma(context)))
      tool_fatal("error: %s both sets and alters VMA", name);
    if ((sets_lma(old) && alters_lma(context)) || (alters_lma(old) && sets_lma(context)))
      tool_fatal("error: %s both sets and alters LMA", name);
    request.context |= context;
    return &request;
  }
  section_request request;
  request.pattern = name;
  request.context = context;
  list.push_back(std::move(request));
  return &list.back();
}

uint32_t parse_section_flags(const char *text) {
  uint32_t result = 0;
  std::string_view rest(text);
  for (;;) {
    size_t comma = rest.find(',');
    std::string_view word = rest.substr(0, comma);
    const flag_name *found = nullptr;
    for (const auto &f : section_flag_names) {
      if (word.size() <= std::strlen(f.name) &&
          strncasecmp(f.name, word.data(), word.size()) == 0) {
        found = &f;
        break;
      }
    }
    if (found == nullptr) {
      std::string copy(word);
      tool_error("unrecognized section flag `%s'", copy.c_str());
      tool_fatal("supported flags: %s",
                 "alloc, load, noload, readonly, debug, code, data, rom, share, contents, "
                 "merge, strings");
    }
    result |= found->flags;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return result;
}

void parse_section_file_option(const char *argument, std::vector<section_file_request> &list,
                               const char *option_name) {
  const char *eq = std::strchr(argument, '=');
  if (eq == nullptr) tool_fatal("bad format for %s", option_name);
  section_file_request request;
  request.section_name.assign(argument, eq);
  request.file_name = eq + 1;
  list.insert(list.begin(), std::move(request));
}

void load_section_file(section_file_request &request) {
  request.contents = read_whole_file(request.file_name.c_str(), "cannot open: %s: %s",
                                     "cannot read section contents from %s: not an ordinary file");
}

void add_symbols_from_file(const char *file_name, symbol_name_set &set) {
  requests.files_read.emplace_back(file_name);
  off_t size = checked_file_size(file_name);
  if (size == 0) {
    exit_status = 1;
    return;
  }
  std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(file_name, "r"), std::fclose);
  if (!f) tool_fatal("cannot open '%s': %s", file_name, std::strerror(errno));
  std::string buffer(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  size_t got = size > 0 ? std::fread(buffer.data(), 1, buffer.size(), f.get()) : 0;
  if (got == 0 || std::ferror(f.get())) tool_fatal("%s: fread failed", file_name);
  buffer.resize(got);
  buffer += '\n';
  int line_number = 0;
  size_t pos = 0;
  while (pos < buffer.size()) {
    size_t end = buffer.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = buffer.size();
    ++line_number;
    std::string_view line(buffer.data() + pos, end - pos);
    // "\n\r" and "\r\n" are one line end.
    size_t next = end + 1;
    if (next < buffer.size() && (buffer[next] == '\r' || buffer[next] == '\n') &&
        buffer[next] != buffer[end])
      ++next;
    pos = next;
    size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    size_t stop = line.find_first_of(" \t", start);
    std::string_view name =
        line.substr(start, stop == std::string_view::npos ? stop : stop - start);
    if (stop != std::string_view::npos &&
        line.find_first_not_of(" \t", stop) != std::string_view::npos)
      tool_error("%s:%d: Ignoring rubbish found on this line", file_name, line_number);
    if (!name.empty()) set.emplace(name);
  }
}

bool symbol_in_set(const char *name, const symbol_name_set &set) {
  if (set.empty()) return false;
  if (!settings.wildcard) return set.count(name) != 0;
  bool found = false;
  for (const auto &entry : set) {
    if (entry[0] == '!') {
      if (fnmatch(entry.c_str() + 1, name, 0) == 0) return false;
    } else if (fnmatch(entry.c_str(), name, 0) == 0) {
      found = true;
    }
  }
  return found;
}

void add_redefinition(const char *cause, const char *source, const char *target) {
  for (const auto &r : requests.redefinitions) {
    if (r.source == source) tool_fatal("%s: Multiple redefinition of symbol \"%s\"", cause, source);
    if (r.target == target)
      tool_fatal("%s: Symbol \"%s\" is target of more than one redefinition", cause, target);
  }
  requests.redefinitions.push_back({source, target});
}

void add_redefinitions_from_file(const char *file_name) {
  std::vector<uint8_t> bytes =
      read_whole_file(file_name, "couldn't open symbol redefinition file %s (error: %s)",
                      "couldn't read symbol redefinition file %s: not an ordinary file");
  std::string text(bytes.begin(), bytes.end());
  auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  auto ends_name = [&](char c) { return is_blank(c) || c == '\r' || c == '\0' || c == '#'; };
  int line_number = 1;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) tool_fatal("%s:%d: premature end of file", file_name, line_number);
    std::string_view line(text.data() + pos, lf - pos);
    pos = lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line[0] == '#') {
      ++line_number;
      continue;
    }
    size_t i = 0;
    while (i < line.size() && !ends_name(line[i])) ++i;
    std::string old_name(line.substr(0, i));
    if (i < line.size() && (line[i] == '\r' || line[i] == '\0')) ++i;
    while (i < line.size() && is_blank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !ends_name(line[i])) ++i;
    std::string new_name(line.substr(start, i - start));
    if (old_name.empty() || new_name.empty())
      tool_fatal("%s:%d: missing new symbol name", file_name, line_number);
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i < line.size() && line[i] != '#')
      tool_fatal("%s:%d: garbage found at end of line", file_name, line_number);
    add_redefinition(file_name, old_name.c_str(), new_name.c_str());
    ++line_number;
  }
}

void parse_change_section_option(const char *argument, unsigned set_context, unsigned alter_context,
                                 const char *option_name) {
  const char *split = std::strchr(argument, '=');
  if (split == nullptr) split = std::strchr(argument, '+');
  if (split == nullptr) split = std::strchr(argument, '-');
  if (split == nullptr) tool_fatal("bad format for %s", option_name);
  std::string name(argument, split);
  vof_vma value = parse_address_or_die(split + 1, option_name);
  if (*split == '-') value = ~value + 1;
  bool set = *split == '=';
  section_request *r =
      lookup_section_request(name.c_str(), true, set ? set_context : alter_context);
  if ((set_context | alter_context) & (request_set_vma | request_alter_vma))
    r->vma_value = static_cast<int64_t>(value);
  if ((set_context | alter_context) & (request_set_lma | request_alter_lma))
    r->lma_value = static_cast<int64_t>(value);
}

void parse_set_section_flags_option(const char *argument) {
  const char *eq = std::strchr(argument, '=');
  if (eq == nullptr) tool_fatal("bad format for %s", "--set-section-flags");
  std::string name(argument, eq);
  section_request *r = lookup_section_request(name.c_str(), true, request_set_flags);
  r->flags = parse_section_flags(eq + 1);
}

void parse_rename_section_option(const char *argument) {
  const char *eq = std::strchr(argument, '=');
  if (eq == nullptr || eq == argument) tool_fatal("bad format for %s", "--rename-section");
  std::string old_name(argument, eq);
  const char *start = eq + 1;
  const char *comma = std::strchr(start, ',');
  std::string new_name = comma != nullptr ? std::string(start, comma) : std::string(start);
  if (new_name.empty()) tool_fatal("bad format for %s", "--rename-section");
  int64_t flags = comma != nullptr ? int64_t(parse_section_flags(comma + 1)) : int64_t(-1);
  for (const auto &r : requests.renames) {
    if (r.old_name != old_name) continue;
    if (r.new_name == new_name && r.flags == flags) return;
    tool_fatal("Multiple renames of section %s", old_name.c_str());
  }
  requests.renames.push_back({old_name, new_name, flags});
}

void parse_redefine_sym_option(const char *argument) {
  const char *eq = std::strchr(argument, '=');
  if (eq == nullptr) tool_fatal("bad format for %s", "--redefine-sym");
  std::string source(argument, eq);
  add_redefinition("--redefine-sym", source.c_str(), eq + 1);
}

void parse_add_symbol_option(const char *argument) {
  const char *eq = std::strchr(argument, '=');
  if (eq == nullptr) tool_fatal("bad format for %s", "--add-symbol");
  added_symbol symbol;
  symbol.name.assign(argument, eq);
  const char *value_text = eq + 1;
  const char *colon = std::strchr(value_text, ':');
  if (colon != nullptr) {
    symbol.section_name.assign(value_text, colon);
    symbol.has_section = true;
    value_text = colon + 1;
  }
  char *end = nullptr;
  symbol.value = static_cast<int64_t>(std::strtoll(value_text, &end, 0));
  const char *comma = std::strchr(end, ',');
  if (comma == nullptr) {
    symbol.flags = SYM_GLOBAL;
  } else {
    std::string_view rest(comma + 1);
    for (;;) {
      size_t next = rest.find(',');
      std::string word(rest.substr(0, next));
      const flag_name *found = nullptr;
      for (const auto &f : symbol_flag_names)
        if (word.size() == std::strlen(f.name) && strcasecmp(word.c_str(), f.name) == 0) found = &f;
      if (found != nullptr) {
        symbol.flags |= found->flags;
      } else if (word.size() > 7 && strncasecmp(word.c_str(), "before=", 7) == 0) {
        symbol.before = word.substr(7);
        symbol.has_before = true;
      } else {
        tool_error("unrecognized symbol flag `%s'", word.c_str());
        tool_fatal("supported flags: %s",
                   "local, global, export, debug, function, weak, section, constructor, "
                   "warning, indirect, file, object, synthetic, indirect-function, "
                   "unique-object, before=<othersym>");
      }
      if (next == std::string_view::npos) break;
      rest.remove_prefix(next + 1);
    }
  }
  auto &list = requests.added_symbols;
  if (symbol.has_before)
    list.insert(list.begin(), std::move(symbol));
  else
    list.push_back(std::move(symbol));
}

void warn_unused_address_requests() {
  // Newest first, the order of the request list.
  for (auto it = requests.sections.rbegin(); it != requests.sections.rend(); ++it) {
    const section_request &r = *it;
    if (r.used) continue;
    if (r.context & (request_set_vma | request_alter_vma))
      tool_error("%s %s%c0x%016" PRIx64 " never used", "--change-section-vma", r.pattern.c_str(),
                 (r.context & request_set_vma) ? '=' : '+', static_cast<uint64_t>(r.vma_value));
    if (r.context & (request_set_lma | request_alter_lma))
      tool_error("%s %s%c0x%016" PRIx64 " never used", "--change-section-lma", r.pattern.c_str(),
                 (r.context & request_set_lma) ? '=' : '+', static_cast<uint64_t>(r.lma_value));
  }
}
