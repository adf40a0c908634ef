// Splitting, copying, writing and response-file expansion of argument
// vectors; used by the debugger's command splitting and by every tool's
// start-up.
#include "libmoru/argv.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "libmoru/alloc.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/safe_ctype.h"
#include "libmoru/strutil.h"

namespace {

// Response files naming each other could expand forever.
constexpr int max_response_files = 2000;
// What response files may make of a command line: past these the program
// says which file went over and ends, before any work on the words.
constexpr int max_expanded_arguments = 1 << 20;
constexpr off_t max_response_file_bytes = off_t(1) << 28;

const char *skip_space(const char *p) {
  while (sch_isspace(*p)) ++p;
  return p;
}

bool only_space(const char *p) { return *skip_space(p) == '\0'; }

// The words of INPUT, or null once they would be more than MAX_COUNT.
char **split_at_most(const char *input, size_t max_count);

}  // namespace

char **build_argument_vector(const char *input) {
  if (input == nullptr) return nullptr;
  return split_at_most(input, SIZE_MAX);
}

namespace {

char **split_at_most(const char *input, size_t max_count) {
  char *scratch = static_cast<char *>(checked_malloc(std::strlen(input) + 1));
  size_t room = 8;
  size_t count = 0;
  char **argv = static_cast<char **>(checked_malloc(room * sizeof(char *)));
  argv[0] = nullptr;
  const char *p = skip_space(input);
  do {
    if (count == max_count) {
      std::free(scratch);
      free_argument_vector(argv);
      return nullptr;
    }
    if (count >= room - 1) {
      room *= 2;
      argv = static_cast<char **>(checked_realloc(argv, room * sizeof(char *)));
    }
    bool squote = false, dquote = false, escaped = false;
    char *out = scratch;
    for (; *p != '\0'; ++p) {
      const char c = *p;
      if (sch_isspace(c) && !squote && !dquote && !escaped) break;
      if (escaped) {
        escaped = false;
        *out++ = c;
      } else if (c == '\\') {
        escaped = true;
      } else if (squote) {
        if (c == '\'')
          squote = false;
        else
          *out++ = c;
      } else if (dquote) {
        if (c == '"')
          dquote = false;
        else
          *out++ = c;
      } else if (c == '\'') {
        squote = true;
      } else if (c == '"') {
        dquote = true;
      } else {
        *out++ = c;
      }
    }
    *out = '\0';
    argv[count++] = checked_strdup(scratch);
    argv[count] = nullptr;
    p = skip_space(p);
  } while (*p != '\0');
  std::free(scratch);
  return argv;
}

}  // namespace

char **duplicate_argument_vector(char *const *argv) {
  if (argv == nullptr) return nullptr;
  const int count = countargv(argv);
  char **copy = static_cast<char **>(checked_malloc((size_t(count) + 1) * sizeof(char *)));
  for (int i = 0; i < count; ++i) copy[i] = checked_strdup(argv[i]);
  copy[count] = nullptr;
  return copy;
}

void free_argument_vector(char **argv) {
  if (argv == nullptr) return;
  for (char **p = argv; *p != nullptr; ++p) std::free(*p);
  std::free(argv);
}

int countargv(char *const *argv) {
  int count = 0;
  if (argv != nullptr)
    while (argv[count] != nullptr) ++count;
  return count;
}

int write_argument_vector(char *const *argv, FILE *stream) {
  if (stream == nullptr) return 1;
  for (; argv != nullptr && *argv != nullptr; ++argv) {
    for (const char *p = *argv; *p != '\0'; ++p) {
      const char c = *p;
      if ((sch_isspace(c) || c == '"' || c == '\'' || c == '\\') && std::fputc('\\', stream) == EOF)
        return 1;
      if (std::fputc(c, stream) == EOF) return 1;
    }
    if (std::fputc('\n', stream) == EOF) return 1;
  }
  return 0;
}

namespace {

// Contents of a response file, or null when it cannot be read (the
// argument then stays as it is).
char *read_response_file(const char *name) {
  FILE *f = std::fopen(name, "r");
  if (f == nullptr) return nullptr;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    return nullptr;
  }
  char *buffer = static_cast<char *>(checked_malloc(size_t(size) + 1));
  const size_t got = std::fread(buffer, 1, size_t(size), f);
  if (got != size_t(size) && std::ferror(f)) {
    std::free(buffer);
    std::fclose(f);
    return nullptr;
  }
  buffer[got] = '\0';
  std::fclose(f);
  return buffer;
}

}  // namespace

void expand_response_files(int *argcp, char ***argvp) {
  int argc = *argcp;
  char **argv = *argvp;
  bool owned = false;
  // A fatal error frees the vector this call made before the program ends.
  auto fail = [&]() {
    if (owned) free_argument_vector(argv);
    exit_with_cleanup(1);
  };
  int seen = 0;
  int i = 1;
  while (i < argc) {
    const char *arg = argv[i];
    if (arg[0] != '@') {
      ++i;
      continue;
    }
    if (++seen == max_response_files) {
      std::fprintf(stderr, "%s: error: too many @-files encountered\n", argv[0]);
      fail();
    }
    const char *name = arg + 1;
    struct stat st;
    if (stat(name, &st) != 0) {
      ++i;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      std::fprintf(stderr, "%s: error: @-file refers to a directory\n", argv[0]);
      fail();
    }
    if (S_ISREG(st.st_mode) && st.st_size > max_response_file_bytes) {
      std::fprintf(stderr, "%s: error: @-file '%s' is larger than %ld bytes\n", argv[0], name,
                   long(max_response_file_bytes));
      fail();
    }
    char *contents = read_response_file(name);
    if (contents == nullptr) {
      ++i;
      continue;
    }
    char **inserted;
    if (only_space(contents)) {
      inserted = static_cast<char **>(checked_malloc(sizeof(char *)));
      inserted[0] = nullptr;
    } else {
      // The words this file may add in place of its own argument: the
      // split stops past them.
      const int room = std::max(max_expanded_arguments - argc + 1, 0);
      inserted = split_at_most(contents, size_t(room));
    }
    std::free(contents);
    if (inserted == nullptr) {
      std::fprintf(stderr, "%s: error: @-file '%s' makes more than %d arguments\n", argv[0], name,
                   max_expanded_arguments);
      fail();
    }
    if (!owned) {
      argv = duplicate_argument_vector(argv);
      owned = true;
    }
    const int added = countargv(inserted);
    std::free(argv[i]);
    // The tail moves with its null terminator; grow before moving it up,
    // shrink only after moving it down.
    const size_t new_size = (size_t(argc) + added) * sizeof(char *);
    if (added > 0) argv = static_cast<char **>(checked_realloc(argv, new_size));
    std::memmove(argv + i + added, argv + i + 1, (size_t(argc) - i) * sizeof(char *));
    if (added == 0) argv = static_cast<char **>(checked_realloc(argv, new_size));
    std::memcpy(argv + i, inserted, size_t(added) * sizeof(char *));
    argc += added - 1;
    std::free(inserted);
  }
  *argcp = argc;
  *argvp = argv;
}
