// The dependency list is kept newest first without duplicates and written
// in make syntax, continuing lines with " \" before they reach column 70.
#include "assembler/depend.h"

#include <cstdio>
#include <unordered_set>
#include <vector>

#include "assembler/as.h"
#include "assembler/assembly.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/output_files.h"

namespace {}  // namespace

// A name enters listed and dependency_list together in add_dependency, so the set answers whether
// a name is new while the vector keeps the order of arrival.
struct depend_state {
  std::string dependency_file_name;
  std::vector<std::string> dependency_list;  // oldest first; written backwards
  std::unordered_set<std::string> listed;
};

namespace {

depend_state &run_state() { return *as_run().depend; }

struct wrapped_writer {
  std::string text;
  size_t column = 0;

  // The target passes ':' and is followed by it at once; a dependency passes 0 and gets a blank
  // before it instead. A name that quotes to nothing adds no text.
  void write(const std::string &name, char separator_after) {
    std::string quoted = make_quoted_name(name);
    if (quoted.empty()) return;
    // The check runs before the leading blank is added: at column 60 a name of 10 characters moves
    // to a new line, one of 9 stays. A name at column 0 is not broken off, however long.
    if (column > 0 && column + quoted.size() >= 70) {
      text += " \\\n ";
      column = 0;
    } else if (separator_after == 0) {
      text += ' ';
      ++column;
    }
    text += quoted;
    column += quoted.size();
    if (separator_after != 0) {
      text += separator_after;
      ++column;
    }
  }
};

}  // namespace

std::string make_quoted_name(const std::string &name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == ' ' || c == '\t') {
      out += '\\';
    } else if (c == '\\') {
      // A run of backslashes before a blank, a tab or the end is doubled.
      size_t j = i;
      while (j < name.size() && name[j] == '\\') ++j;
      bool doubled = j == name.size() || name[j] == ' ' || name[j] == '\t';
      out.append((j - i) * (doubled ? 2 : 1), '\\');
      i = j - 1;
      continue;
    } else if (c == '$') {
      out += '$';
    }
    out += c;
  }
  return out;
}

void set_dependency_file(const std::string &name) { run_state().dependency_file_name = name; }
const std::string &dependency_file() { return run_state().dependency_file_name; }

void add_dependency(const std::string &name) {
  // The file name test comes first so that nothing is recorded without a dependency file; insert
  // then both tests for and records a new name.
  if (run_state().dependency_file_name.empty() || !run_state().listed.insert(name).second) return;
  run_state().dependency_list.push_back(name);
}

void write_dependency_file() {
  if (run_state().dependency_file_name.empty()) return;
  std::string path;
  FILE *f = begin_output(run_state().dependency_file_name, &path) ? std::fopen(path.c_str(), "w")
                                                                  : nullptr;
  if (f == nullptr) {
    discard_output(run_state().dependency_file_name);
    as_warning("can't open `%s' for writing", run_state().dependency_file_name.c_str());
    return;
  }
  wrapped_writer out;
  out.write(as_run().settings->output_file_name, ':');
  for (auto it = run_state().dependency_list.rbegin(); it != run_state().dependency_list.rend();
       ++it)
    out.write(*it, 0);
  out.text += '\n';
  // A short write is remembered rather than returned at once, so that the stream is still closed;
  // fclose flushes buffered text and can itself be the first to fail.
  bool failed = std::fwrite(out.text.data(), 1, out.text.size(), f) != out.text.size();
  if (std::fclose(f) != 0 || failed) {
    discard_output(run_state().dependency_file_name);
    as_warning("can't close `%s'", run_state().dependency_file_name.c_str());
    return;
  }
  if (!finish_output(run_state().dependency_file_name))
    as_warning("can't open `%s' for writing", run_state().dependency_file_name.c_str());
}

template struct state_deleter<depend_state>;
template owned_state<depend_state> make_state<depend_state>();
