// Splitting, copying, writing and response-file expansion of argument
// vectors; used by the debugger's command splitting and by every tool's
// start-up.
#include "libmoru/argv.h"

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

const char *skip_space(const char *p) {
  while (sch_isspace(*p)) ++p;
  return p;
}

bool only_space(const char *p) { return *skip_space(p) == '\0'; }

}  // namespace

char **build_argument_vector(const char *input) {
  if (input == nullptr) return nullptr;
  char *scratch = static_cast<char *>(checked_malloc(std::strlen(input) + 1));
  size_t room = 8;
  size_t count = 0;
  char **argv = static_cast<char **>(checked_malloc(room * sizeof(char *)));
  argv[0] = nullptr;
  const char *p = skip_space(input);
  do {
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
      exit_with_cleanup(1);
    }
    const char *name = arg + 1;
    struct stat st;
    if (stat(name, &st) != 0) {
      ++i;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      std::fprintf(stderr, "%s: error: @-file refers to a directory\n", argv[0]);
      exit_with_cleanup(1);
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
      inserted = build_argument_vector(contents);
    }
    std::free(contents);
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
