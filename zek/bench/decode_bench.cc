// Command decoding and list completion against the size of a command list:
// registers N commands, decodes each name once and completes a two-letter
// prefix, and prints nanoseconds per operation.  Linear growth of the total
// (flat per-operation figures) shows that neither step is quadratic.  The
// last column completes a one-digit prefix as a whole command line (the
// walk, the tracker with its hash set and common prefix, the sorted match
// list) with the limit off, per candidate found.
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"

namespace {

void handler(const char *, int) {}

// Processor time, so that other work on a shared host counts less.
double nanoseconds_since(std::clock_t start, size_t ops) {
  double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return seconds * 1e9 / static_cast<double>(ops);
}

}  // namespace

int main() {
  max_completions = -1;
  std::printf("%10s %14s %14s %16s %18s\n", "commands", "insert ns/op", "decode ns/op",
              "complete ns/op", "line ns/candidate");
  for (size_t n : {1000u, 10000u, 100000u, 1000000u}) {
    cmd_list list;
    std::vector<std::string> names;
    names.reserve(n);
    for (size_t i = n; i-- > 0;) names.push_back("cmd" + std::to_string(i * 7919 % n));
    std::clock_t t0 = std::clock();
    for (const std::string &name : names)
      add_command(name.c_str(), class_support, handler, "C.", &list);
    double insert_ns = nanoseconds_since(t0, n);
    t0 = std::clock();
    for (const std::string &name : names) {
      const char *p = name.c_str();
      if (lookup_command(&p, &list, "", 0, 0) == nullptr) return 1;
    }
    double decode_ns = nanoseconds_since(t0, n);
    t0 = std::clock();
    size_t rounds = 1000;
    for (size_t r = 0; r < rounds; ++r) {
      completion_tracker tracker;
      std::string text = "cmd" + std::to_string(r % 10) + std::to_string(r % 7);
      complete_on_command_list(&list, tracker, text.c_str(), text.c_str(), 1);
    }
    double complete_ns = nanoseconds_since(t0, rounds);

    // The same names on the top-level list, completed as "cmd1".
    for (const std::string &name : names)
      add_command(name.c_str(), class_support, handler, "C.", &cli_lists.cmdlist);
    t0 = std::clock();
    size_t candidates = 0;
    for (int r = 0; r < 5; ++r) {
      const char *word = nullptr;
      int quote = 0;
      completion_result result = complete_command_line("cmd1", &word, &quote);
      result.sort_match_list();
      candidates += result.number_matches;
    }
    double line_ns = nanoseconds_since(t0, candidates);
    clear_command_list(&cli_lists.cmdlist);
    std::printf("%10zu %14.0f %14.0f %16.0f %18.0f\n", n, insert_ns, decode_ns, complete_ns,
                line_ns);
    clear_command_list(&list);
  }
  return 0;
}
