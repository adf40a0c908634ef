// Ada name decoding and expression parsing: decodes a mix of encoded names
// (package members, operators, overload numbers, debugger suffixes, task
// bodies, undecodable names) and parses a mix of Ada expressions without a
// program, and prints operations per second (processor time).
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/lang/language.h"
#include "zek/value/parse.h"

namespace {

double per_second(std::clock_t start, size_t ops) {
  double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return seconds > 0 ? static_cast<double>(ops) / seconds : 0;
}

}  // namespace

int main() {
  const std::vector<std::string> names = {
      "pck__do_nothing",     "_ada_main",
      "pck__Oadd",           "pck__proc__2",
      "pck__proc___XVE",     "taskTKB",
      "pck__t__B_12__inner", "Pck",
      "pck__Oaddx",          "system__tasking__debug__known_tasks",
      "pck__e_E12b",         "pck__objN__op"};
  const size_t rounds = 200000;
  size_t sink = 0;
  std::clock_t t0 = std::clock();
  for (size_t i = 0; i < rounds; i++)
    for (const std::string &n : names) sink += ada_decode_name(n.c_str()).size();
  double decodes = per_second(t0, rounds * names.size());
  t0 = std::clock();
  for (size_t i = 0; i < rounds; i++)
    for (const std::string &n : names) sink += ada_encode_name(n.c_str(), false) != nullptr;
  double encodes = per_second(t0, rounds * names.size());

  _initialize_ada_exp();
  select_language(language_ada);
  const std::vector<std::string> texts = {"16#FF# + 2#1#e3 * 1_000", "-7 mod 2 ** 3",
                                          "3 in 1 .. 10 and then 4 not in 5 .. 6",
                                          "character'val(65)", "\"a[\"41\"]b\""};
  const size_t parses = 20000;
  t0 = std::clock();
  for (size_t i = 0; i < parses; i++)
    for (const std::string &t : texts) sink += parse_whole_expression(t.c_str())->nelts;
  double parsed = per_second(t0, parses * texts.size());
  std::printf("decodes/s %.0f\nencodes/s %.0f\nparses/s %.0f\n(checksum %zu)\n", decodes, encodes,
              parsed, sink);
  return 0;
}
