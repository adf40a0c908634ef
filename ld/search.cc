// Finding and opening the linker's inputs and scripts.  Library records are
// searched through every search directory per architecture name; each
// candidate is checked against the output (shared object in a static link,
// architecture, a text file naming another OUTPUT_FORMAT) before it is
// taken, and incompatible library candidates are skipped with a warning.
#include "ld/search.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/lexer.h"
#include "libmoru/owned_state_make.h"
#include "libmoru/relocate.h"
#include "libmoru/strutil.h"
#include "toolchain_config.h"
#include "vof/arch.h"
#include "vof/archive.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

constexpr const char *tool_lib_dir = TOOLCHAIN_INSTALL_PREFIX "/" TOOLCHAIN_TARGET_NAME "/lib";
constexpr const char *tool_bin_dir = TOOLCHAIN_INSTALL_PREFIX "/" TOOLCHAIN_TARGET_NAME "/bin";

bool is_absolute(const char *name) { return name[0] == '/'; }

const std::string &find_script_dir() {
  search_state &search = *the_link().search;
  if (search.script_dir_searched) return search.script_dir;
  search.script_dir_searched = true;
  struct relocation_pair {
    const char *bin;
    const char *dir;
  };
  const relocation_pair pairs[] = {
      {TOOLCHAIN_BINDIR, tool_lib_dir}, {tool_bin_dir, tool_lib_dir}, {".", "."}};
  for (const relocation_pair &pair : pairs) {
    vof_heap_text dir(relocate_install_prefix(program_name, pair.bin, pair.dir));
    if (dir != nullptr && has_ldscripts_dir(dir.get())) {
      search.script_dir = dir.get();
      break;
    }
  }
  return search.script_dir;
}

// Opens NAME as a script: as given (unless DEFAULT_ONLY), then in each
// search directory and the script directory.  Null when none opened.
FILE *find_script(const char *name, bool default_only, std::string *opened_path, bool *sysrooted) {
  if (!default_only) {
    FILE *stream = open_script_candidate(name, sysrooted);
    if (stream != nullptr) {
      *opened_path = name;
      return stream;
    }
  }
  std::vector<std::string> dirs;
  if (!default_only)
    for (const search_dir_entry &entry : the_link().search->search_dirs) dirs.push_back(entry.name);
  const std::string &scripts = find_script_dir();
  if (!scripts.empty()) dirs.push_back(scripts);
  for (const std::string &dir : dirs) {
    std::string path = dir + "/" + name;
    FILE *stream = open_script_candidate(path.c_str(), sysrooted);
    if (stream != nullptr) {
      *opened_path = path;
      return stream;
    }
  }
  return nullptr;
}

void find_and_open_script(const char *name, bool default_only) {
  std::string path;
  bool sysrooted = false;
  FILE *stream = find_script(name, default_only, &path, &sysrooted);
  if (stream == nullptr) {
    errno = the_link().search->last_script_open_errno;
    vof_set_error(vof_error_system_call);
    ld_report("%P%F: cannot open linker script file %s: %E\n", name);
  }
  lex_push_script_file(stream, statement_strdup(path), sysrooted);
  the_link().lexer->script_line_number = 1;
  the_link().saved_script_handle = stream;
}

// The names of OUTPUT_FORMAT ( NAME [, NAME, NAME] ) in the current input.
const char *chosen_format(const std::vector<std::string> &names) {
  if (names.size() == 3) {
    if (the_link().command_line.endian == endian_big) return names[1].c_str();
    if (the_link().command_line.endian == endian_little) return names[2].c_str();
  }
  return names[0].c_str();
}

// Reads the text file at PATH as a script only to see whether an
// OUTPUT_FORMAT in it names another target than the output's.
bool names_other_output_format(const char *path) {
  link_run &link = the_link();
  FILE *previous_handle = link.saved_script_handle;
  find_and_open_script(path, false);
  FILE *stream = link.saved_script_handle;
  link.lexer->assumed_script = true;
  link.lexer->script_input_kind = script_input_none;
  lex_enter_both();
  bool skip = false;
  const char *target = choose_output_target();
  for (int token = yylex(); token != 0 && token != tok::END; token = yylex()) {
    if (token != tok::OUTPUT_FORMAT) continue;
    if ((token = yylex()) != '(') continue;
    std::vector<std::string> names;
    if ((token = yylex()) != tok::NAME) continue;
    names.push_back(link.lexer->yylval.name);
    token = yylex();
    if (token == ',') {
      if (yylex() != tok::NAME) continue;
      names.push_back(link.lexer->yylval.name);
      if (yylex() != ',' || yylex() != tok::NAME) continue;
      names.push_back(link.lexer->yylval.name);
      token = yylex();
    }
    if (token != ')') continue;
    if (target != nullptr && std::strcmp(chosen_format(names), target) != 0) skip = true;
  }
  lex_pop_mode();
  link.lexer->assumed_script = false;
  std::fclose(stream);
  // The probe's stream is gone; the handle --verbose reads stays the last
  // real script.
  link.saved_script_handle = previous_handle;
  return skip;
}

// The file whose format decides whether a candidate fits: the file itself,
// or an archive's first member (null for an empty archive).
vof *file_to_check(vof *file) {
  if (vof_test_format(file, vof_archive)) return vof_next_archive_member(file, nullptr);
  return file;
}

bool regular_file_status(const char *path, struct stat *status) {
  return stat(path, status) == 0 && S_ISREG(status->st_mode);
}

[[noreturn]] void refuse_written_as_input(const char *path, const char *role, const char *target) {
  ld_report("%P%F: input file `%s' is the same as the %s file `%s'\n", path, role, target);
  std::abort();  // %F does not return
}

// Stops the link when PATH, a regular file of STATUS, is one of the files
// it writes.
void refuse_if_written(const char *path, const struct stat &status) {
  for (const written_target &target : the_link().search->written_targets)
    if (status.st_dev == target.identity.device && status.st_ino == target.identity.inode)
      refuse_written_as_input(path, target.role, target.identity.path.c_str());
}

// Stops the link when PATH is one of the files it writes.
void refuse_if_written(const char *path) {
  struct stat status;
  if (the_link().search->written_targets.empty() || !regular_file_status(path, &status)) return;
  refuse_if_written(path, status);
}

void note_file_read(const char *path) {
  struct stat status;
  if (regular_file_status(path, &status))
    the_link().search->files_read.push_back({status.st_dev, status.st_ino, path});
}

// The file a member's bytes come from: a thin archive's member is a file of
// its own; a member of an archive a thin archive names lies in that archive.
const char *file_holding(const vof *member) {
  const vof *file = member;
  while (file->containing_archive != nullptr && !file->containing_archive->thin_archive)
    file = file->containing_archive;
  return file->file_name;
}

// The files the members of the thin archive at PATH are read from; nothing
// for any other file.
std::vector<std::string> thin_archive_members(const char *path) {
  std::vector<std::string> files;
  vof_file_ptr held(vof_open_for_reading(path, nullptr));
  vof *archive = held.get();
  if (archive == nullptr) return files;
  if (vof_test_format(archive, vof_archive) && vof_is_thin_archive(archive)) {
    for (vof *member = vof_next_archive_member(archive, nullptr); member != nullptr;
         member = vof_next_archive_member(archive, member))
      files.emplace_back(file_holding(member));
  }
  return files;
}

std::vector<std::string> thin_member_files(const char *path) {
  std::unique_ptr<FILE, int (*)(FILE *)> stream(std::fopen(path, "rb"), std::fclose);
  char magic[8] = {};
  if (stream == nullptr || std::fread(magic, 1, sizeof magic, stream.get()) != sizeof magic ||
      std::memcmp(magic, "!<thin>\n", sizeof magic) != 0)
    return {};
  stream.reset();
  return thin_archive_members(path);
}

// Whether the open FILE starts with a thin archive's magic, read through
// the library (whose first read of an input brings in its start) rather
// than by opening the file again; its position and the last error stay.
bool starts_as_thin_archive(vof *file) {
  vof_error_code saved_error = vof_last_error();
  int64_t position = vof_file_position(file);
  char magic[8] = {};
  bool thin = vof_set_file_position(file, 0, SEEK_SET) == 0 &&
              vof_read_bytes(magic, sizeof magic, file) == sizeof magic &&
              std::memcmp(magic, "!<thin>\n", sizeof magic) == 0;
  static_cast<void>(vof_set_file_position(file, position, SEEK_SET));
  vof_set_error(saved_error);
  return thin;
}

// What a search is asked for: an input statement's name and flags, or a
// name in INPUT or GROUP of a script read during the link.
struct search_request {
  const char *name;
  uint16_t flags;  // input_flag bits
};

// The path a search for REQUEST takes: its first candidate that exists, in
// the order of open_input_file, with its status.  A candidate the search
// then skips as incompatible leaves the next one to the check at opening.
bool first_search_candidate(const search_request &request, std::string *found,
                            struct stat *status) {
  link_run &link = the_link();
  auto exists = [&](const std::string &path) {
    if (!regular_file_status(path.c_str(), status)) return false;
    *found = path;
    return true;
  };
  const char *name = request.name;
  auto has = [&](uint16_t flag) { return (request.flags & flag) != 0; };
  if (!has(input_flag_search_dirs)) return exists(name);
  bool library = has(input_flag_library);
  bool dynamic_search = has(input_flag_dynamic) && !vof_link_relocatable(&link.link_info);
  for (const std::string &arch : link.search->search_arch_names) {
    if (!library) {
      if (has(input_flag_sysrooted) && is_absolute(name)) return exists(link.sysroot + name);
      if (exists(name)) return true;
      if (is_absolute(name)) return false;
    }
    for (const search_dir_entry &dir : link.search->search_dirs) {
      std::string base = dir.name + "/";
      bool full = !library || has(input_flag_full_name);
      if (dynamic_search && library &&
          exists(full ? base + name : base + "lib" + name + arch + ".so"))
        return true;
      if (exists(full ? base + name : base + "lib" + name + arch + ".a")) return true;
    }
  }
  return false;
}

enum class input_text { other, thin_archive, script };

// Whether PATH is a thin archive, holds text the linker would read as a
// script (objects and archives hold bytes no script has, or start with an
// archive's magic), or neither; one open and, for an object, one read.
input_text probe_input_text(const char *path) {
  constexpr long largest_script = 1L << 20;
  std::unique_ptr<FILE, int (*)(FILE *)> stream(std::fopen(path, "rb"), std::fclose);
  if (stream == nullptr) return input_text::other;
  std::string text;
  char buffer[4096];
  size_t got;
  // An object or archive member shows a control byte within its first
  // bytes: the rest of such a file is not read.
  while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) != 0) {
    if (text.empty() && got >= 8 && std::memcmp(buffer, "!<thin>\n", 8) == 0)
      return input_text::thin_archive;
    for (size_t i = 0; i < got; ++i) {
      unsigned char c = static_cast<unsigned char>(buffer[i]);
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v')
        return input_text::other;
    }
    text.append(buffer, got);
    if (static_cast<long>(text.size()) > largest_script) return input_text::other;
  }
  bool script = !text.empty() && !text.starts_with("!<arch>") && !text.starts_with("!<thin>");
  return script ? input_text::script : input_text::other;
}

// The names in INPUT and GROUP of the script at PATH, read by the lexer as
// the link will read them, each with the flags its statement would get.
std::vector<std::pair<std::string, uint16_t>> script_input_names(const char *path,
                                                                 uint16_t inherited) {
  link_run &link = the_link();
  std::vector<std::pair<std::string, uint16_t>> names;
  FILE *stream = std::fopen(path, "r");
  if (stream == nullptr) return names;
  FILE *previous_handle = link.saved_script_handle;
  int previous_kind = link.lexer->script_input_kind;
  unsigned previous_line = link.lexer->script_line_number;
  lex_push_script_file(stream, statement_strdup(path), false);
  link.lexer->script_line_number = 1;
  link.lexer->assumed_script = true;
  link.lexer->script_input_kind = script_input_none;
  lex_enter_both();
  int depth = 0;
  bool listing = false;
  for (int token = yylex(); token != 0 && token != tok::END; token = yylex()) {
    if (!listing) {
      if ((token == tok::INPUT || token == tok::GROUP) && yylex() == '(') {
        listing = true;
        depth = 1;
      }
      continue;
    }
    if (token == '(') ++depth;
    if (token == ')' && --depth == 0) listing = false;
    if (token == tok::NAME && link.lexer->yylval.name != "AS_NEEDED")
      names.emplace_back(link.lexer->yylval.name, inherited | input_flag_search_dirs);
    if (token == tok::LNAME) {
      std::string name = link.lexer->yylval.name;
      uint16_t flags = inherited | input_flag_search_dirs | input_flag_library;
      if (!name.empty() && name[0] == ':') {
        name.erase(0, 1);
        flags |= input_flag_full_name;
      }
      names.emplace_back(name, flags);
    }
  }
  lex_pop_mode();
  link.lexer->assumed_script = false;
  std::fclose(stream);
  link.saved_script_handle = previous_handle;
  link.lexer->script_input_kind = previous_kind;
  link.lexer->script_line_number = previous_line;
  return names;
}

bool architecture_fits(vof *file) {
  if (the_link().link_info.output_file == nullptr) return true;
  return vof_compatible_arch(file, the_link().link_info.output_file,
                             the_link().config.accept_unknown_input_arch) != nullptr;
}

}  // namespace

void add_library_search_dir(const char *name, bool from_command_line) {
  if (the_link().config.only_cmd_line_lib_dirs && !from_command_line) return;
  std::string dir = name;
  if (!dir.empty() && dir.front() == '=') dir = the_link().sysroot + dir.substr(1);
  the_link().search->search_dirs.push_back({dir, from_command_line});
}

void add_search_arch(const char *name) {
  std::string lowered = name;
  for (char &c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  the_link().search->search_arch_names.push_back(lowered);
  the_link().search->output_machine_name = name;
}

void set_output_arch(const char *name, const vof_arch_info *default_arch) {
  const vof_arch_info *arch = vof_scan_arch(name);
  if (arch == nullptr) {
    if (default_arch == nullptr || default_arch->arch == vof_arch_unknown)
      ld_report("%P%F: cannot represent machine `%s'\n", name);
    arch = default_arch;
  }
  search_state &search = *the_link().search;
  search.output_architecture = arch->arch;
  search.output_machine = arch->mach;
  search.output_machine_name = arch->printable_name;
}

const char *choose_output_target() {
  link_run &link = the_link();
  statement_state &statements = *link.statements;
  if (statements.output_target != nullptr) return statements.output_target;
  if (statements.current_input_target != nullptr && link.default_target != nullptr &&
      std::strcmp(statements.current_input_target, link.default_target) != 0)
    return statements.current_input_target;
  for (input_statement *f = statements.loaded_file_chain.head; f != nullptr; f = f->next_loaded)
    if (f->has(input_flag_real) && f->the_file != nullptr &&
        vof_format_of(f->the_file) == vof_object)
      return f->the_file->vector->format_name;
  return link.default_target;
}

bool try_open_input_file(const char *path, input_statement *input) {
  // One status of PATH serves the check against the outputs and the record
  // of the files read.
  struct stat status;
  bool regular = regular_file_status(path, &status);
  if (regular) refuse_if_written(path, status);
  vof *file = vof_open_for_reading(path, input->target);
  int open_errno = errno;
  if (the_link().verbose)
    ld_info(file != nullptr ? "attempt to open %s succeeded\n" : "attempt to open %s failed\n",
            path);
  errno = open_errno;
  if (file == nullptr) {
    if (vof_last_error() == vof_error_invalid_target)
      ld_report("%F%P: invalid VOF target `%s'\n", input->target);
    return false;
  }
  // Held until the input takes it: a file skipped below is closed on the way out.
  vof_file_ptr owned(file);
  file->flags |= DECOMPRESS;
  file->linker_input = 1;
  bool searching = input->has(input_flag_search_dirs);
  if (searching || !input->has(input_flag_dynamic)) {
    vof *check = file_to_check(file);
    if (check != nullptr) {
      if (!vof_test_format(check, vof_object)) {
        if (check == file && searching && vof_last_error() == vof_error_file_not_recognized) {
          input->the_file = file;
          bool taken = emulation_unknown_input(input);
          input->the_file = nullptr;
          if (!taken && names_other_output_format(path)) {
            if (the_link().command_line.warn_search_mismatch)
              ld_report("%P: skipping incompatible %s when searching for %s\n", path,
                        input->local_name);
            return false;
          }
        }
      } else {
        if ((vof_file_flags(check) & DYNAMIC) != 0 && !input->has(input_flag_dynamic))
          ld_report("%F%P: attempted static link of dynamic object `%s'\n", path);
        if (searching && !architecture_fits(check)) {
          if (the_link().command_line.warn_search_mismatch)
            ld_report("%P: skipping incompatible %s when searching for %s\n", path,
                      input->local_name);
          return false;
        }
      }
    }
  }
  if (regular) the_link().search->files_read.push_back({status.st_dev, status.st_ino, path});
  if (starts_as_thin_archive(file))
    for (const std::string &member : thin_archive_members(path)) check_file_read(member.c_str());
  input->the_file = owned.release();
  return true;
}

bool search_input_file(const char *arch, input_statement *input, const char *prefix,
                       const char *suffix) {
  const char *name = input->filename;
  if (!input->has(input_flag_library)) {
    if (input->has(input_flag_sysrooted) && is_absolute(name)) {
      std::string path = the_link().sysroot + name;
      if (try_open_input_file(path.c_str(), input)) {
        input->filename = statement_strdup(path);
        return true;
      }
      return false;
    }
    if (try_open_input_file(name, input)) return true;
    if (is_absolute(name)) return false;
  }
  bool dynamic_search =
      input->has(input_flag_dynamic) && !vof_link_relocatable(&the_link().link_info);
  for (const search_dir_entry &dir : the_link().search->search_dirs) {
    if (dynamic_search && emulation_open_shared_library(arch, &dir, input)) return true;
    std::string path = dir.name + "/";
    if (input->has(input_flag_library) && !input->has(input_flag_full_name))
      path = path + prefix + name + arch + suffix;
    else
      path += name;
    if (try_open_input_file(path.c_str(), input)) {
      input->filename = statement_strdup(path);
      return true;
    }
  }
  return false;
}

void open_input_file(input_statement *input) {
  link_run &link = the_link();
  if (input->the_file != nullptr) return;
  if (!input->has(input_flag_search_dirs)) {
    if (try_open_input_file(input->filename, input)) return;
    if (file_name_compare(input->filename, input->local_name) != 0)
      ld_report("%P: cannot find %s (%s): %E\n", input->filename, input->local_name);
    else
      ld_report("%P: cannot find %s: %E\n", input->local_name);
    input->flags |= input_flag_missing;
    link.current_input_flags.bits |= input_flag_missing;
    return;
  }
  for (const std::string &arch : link.search->search_arch_names) {
    if (search_input_file(arch.c_str(), input, "lib", ".a") ||
        emulation_more_library_names(arch.c_str(), input) != 0) {
      input->flags &= static_cast<uint16_t>(~input_flag_search_dirs);
      return;
    }
  }
  if (input->has(input_flag_sysrooted) && is_absolute(input->local_name))
    ld_report("%P: cannot find %s inside %s\n", input->local_name, link.sysroot.c_str());
  else
    ld_report("%P: cannot find %s\n", input->local_name);
  input->flags |= input_flag_missing;
  link.current_input_flags.bits |= input_flag_missing;
}

void open_command_script(const char *name) { find_and_open_script(name, false); }

void open_default_script(const char *name) { find_and_open_script(name, true); }

FILE *open_script_candidate(const char *path, bool *inside_sysroot) {
  link_run &link = the_link();
  refuse_if_written(path);
  FILE *stream = std::fopen(path, "r");
  if (stream == nullptr) link.search->last_script_open_errno = errno;
  struct stat status;
  if (stream != nullptr && fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode))
    link.search->files_read.push_back({status.st_dev, status.st_ino, path});
  *inside_sysroot = false;
  if (stream != nullptr && link.canonical_sysroot_length > 0) {
    vof_heap_text real(realpath_copy(path));
    size_t length = static_cast<size_t>(link.canonical_sysroot_length);
    if (real != nullptr && std::strlen(real.get()) > length && real.get()[length] == '/' &&
        file_name_compare_prefix(real.get(), link.canonical_sysroot.c_str(), length) == 0)
      *inside_sysroot = true;
  }
  if (link.verbose)
    ld_info(stream != nullptr ? "opened script file %s\n" : "cannot find script file %s\n", path);
  errno = link.search->last_script_open_errno;
  return stream;
}

bool has_ldscripts_dir(const char *dir) {
  std::string path = std::string(dir) + "/ldscripts";
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void refuse_inputs_as_written(const char *name, const char *role) {
  struct stat written;
  if (name == nullptr || !regular_file_status(name, &written)) return;
  auto refuse_if_same = [&](const char *path) {
    struct stat status;
    if (regular_file_status(path, &status) && status.st_dev == written.st_dev &&
        status.st_ino == written.st_ino)
      refuse_written_as_input(path, role, name);
  };
  for (const file_identity &read : the_link().search->files_read)
    if (read.device == written.st_dev && read.inode == written.st_ino)
      refuse_written_as_input(read.path.c_str(), role, name);
  // Inputs not opened yet: the first candidate of each search, the members
  // of thin archives, and the INPUT and GROUP names of scripts given as
  // inputs (or found as libraries), followed here with each file once.
  std::vector<search_request> pending;
  for (input_statement *f = the_link().statements->input_statement_chain.head; f != nullptr;
       f = f->next_input)
    if (f->filename != nullptr && f->has(input_flag_real) && f->the_file == nullptr)
      pending.push_back({f->filename, f->flags});
  std::vector<std::unique_ptr<std::string>> script_names;
  std::vector<std::pair<dev_t, ino_t>> files_seen;
  while (!pending.empty()) {
    search_request request = pending.back();
    pending.pop_back();
    std::string path;
    struct stat status;
    if (!first_search_candidate(request, &path, &status)) continue;
    if (status.st_dev == written.st_dev && status.st_ino == written.st_ino)
      refuse_written_as_input(path.c_str(), role, name);
    std::pair<dev_t, ino_t> identity{status.st_dev, status.st_ino};
    if (std::find(files_seen.begin(), files_seen.end(), identity) != files_seen.end()) continue;
    files_seen.push_back(identity);
    input_text kind = probe_input_text(path.c_str());
    if (kind == input_text::thin_archive)
      for (const std::string &member : thin_member_files(path.c_str()))
        refuse_if_same(member.c_str());
    if (kind != input_text::script) continue;
    constexpr uint16_t inherited = input_flag_dynamic | input_flag_sysrooted;
    for (auto &[script_name, flags] : script_input_names(path.c_str(), request.flags & inherited)) {
      script_names.push_back(std::make_unique<std::string>(script_name));
      pending.push_back({script_names.back()->c_str(), flags});
    }
  }
  the_link().search->written_targets.push_back({{written.st_dev, written.st_ino, name}, role});
}

void check_file_read(const char *path) {
  refuse_if_written(path);
  note_file_read(path);
}

template struct state_deleter<search_state>;
template owned_state<search_state> make_state<search_state>();
