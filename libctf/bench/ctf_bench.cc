// CTF speed figures for libctf/BENCH.md: opening and indexing a container
// of 100 000 types in the native and the foreign byte order, name lookups
// per second, linking 100 to 400 per-unit containers that share most types,
// and building a 1 000 000-enumerator enum one enumerator at a time.
// A timing program, not a test: run build/release/bench-bin/ctf_bench.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libctf/ctf.h"

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A version 4 container of `n` types written directly in either byte
// order: every fourth type an integer, a pointer, a two-member struct and a
// typedef, each named.
std::vector<uint8_t> make_container(uint32_t n, bool big) {
  std::string strs(1, '\0');
  std::vector<uint8_t> types;
  auto put = [&types, big](uint32_t v) {
    for (int i = 0; i < 4; ++i) types.push_back(uint8_t(v >> (big ? 24 - 8 * i : 8 * i)));
  };
  auto name = [&strs](const std::string &s) {
    uint32_t off = uint32_t(strs.size());
    strs += s;
    strs.push_back('\0');
    return off;
  };
  auto info = [](uint32_t kind, uint32_t vlen) { return (kind << 26) | (1u << 25) | vlen; };
  for (uint32_t id = 1; id <= n; ++id) {
    std::string base = std::to_string(id);
    switch (id % 4) {
      case 1:
        put(name("int" + base));
        put(info(CTF_K_INTEGER, 0));
        put(4);
        put((1u << 24) | 32);
        break;
      case 2:
        put(0);
        put(info(CTF_K_POINTER, 0));
        put(id - 1);
        break;
      case 3:
        put(name("s" + base));
        put(info(CTF_K_STRUCT, 2));
        put(16);
        put(name("a"));
        put(0);
        put(id - 2);
        put(name("b"));
        put(64);
        put(id - 1);
        break;
      default:
        put(name("t" + base));
        put(info(CTF_K_TYPEDEF, 0));
        put(id - 1);
        break;
    }
  }
  std::vector<uint8_t> out;
  auto put16 = [&out, big](uint16_t v) {
    out.push_back(uint8_t(big ? v >> 8 : v));
    out.push_back(uint8_t(big ? v : v >> 8));
  };
  auto putw = [&out, big](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (big ? 24 - 8 * i : 8 * i)));
  };
  put16(CTF_MAGIC);
  out.push_back(4);
  out.push_back(0);
  for (int i = 0; i < 9; ++i) putw(0);  // names, label to variable offsets
  putw(0);                              // type offset
  putw(uint32_t(types.size()));         // string offset
  putw(uint32_t(strs.size()));
  out.insert(out.end(), types.begin(), types.end());
  out.insert(out.end(), strs.begin(), strs.end());
  return out;
}

void bench_open(const char *label, const std::vector<uint8_t> &bytes, uint32_t n) {
  const int rounds = 5;
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    ctf_section_ref s{".ctf", bytes.data(), bytes.size(), 1};
    int err = 0;
    double t0 = now();
    ctf_file *fp = ctf_bufopen(&s, nullptr, nullptr, &err);
    double t = now() - t0;
    if (!fp) {
      std::printf("open failed: %s\n", ctf_error_text(err));
      std::exit(1);
    }
    ctf_file_close(fp);
    if (t < best) best = t;
  }
  std::printf("open+index %-8s %u types: %.4f s, %.0f types/s\n", label, n, best, n / best);
}

void bench_lookup(const std::vector<uint8_t> &bytes, uint32_t n) {
  ctf_section_ref s{".ctf", bytes.data(), bytes.size(), 1};
  int err = 0;
  ctf_file *fp = ctf_bufopen(&s, nullptr, nullptr, &err);
  std::vector<std::string> names;
  for (uint32_t id = 3; id <= n; id += 4) names.push_back("struct s" + std::to_string(id));
  for (uint32_t id = 1; id <= n; id += 4) names.push_back("int" + std::to_string(id) + " *");
  for (uint32_t id = 1; id <= n; id += 4) names.push_back("int" + std::to_string(id));
  double t0 = now();
  long found = 0;
  for (int r = 0; r < 4; ++r)
    for (const std::string &nm : names) found += ctf_find_by_name(fp, nm.c_str()) > 0;
  double t = now() - t0;
  std::printf("ctf_find_by_name: %ld lookups (%ld found) in %.4f s, %.0f lookups/s\n",
              long(names.size()) * 4, found, t, double(names.size()) * 4 / t);
  ctf_file_close(fp);
}

// One unit: `shared` types every unit has alike, and a few of its own.
std::vector<uint8_t> make_unit(int unit, int shared) {
  int err;
  ctf_file *fp = ctf_new_writable(&err);
  ctf_encoding_info e{1, 0, 32};
  ctf_type_id i = ctf_define_integer(fp, 1, "int", &e);
  for (int k = 0; k < shared; ++k) {
    std::string n = "shared" + std::to_string(k);
    ctf_type_id s = ctf_define_struct(fp, 1, n.c_str());
    ctf_add_member(fp, s, "x", i);
    ctf_type_id p = ctf_define_pointer(fp, 1, s);
    ctf_add_member(fp, s, "next", p);
  }
  for (int k = 0; k < 20; ++k) {
    std::string n = "own" + std::to_string(unit) + "_" + std::to_string(k);
    ctf_type_id s = ctf_define_struct(fp, 1, n.c_str());
    ctf_add_member(fp, s, "y", i);
    ctf_define_variable(fp, ("v" + n).c_str(), s);
  }
  size_t size;
  unsigned char *mem = ctf_write_to_memory(fp, &size, size_t(-1));
  std::vector<uint8_t> out(mem, mem + size);
  std::free(mem);
  ctf_file_close(fp);
  return out;
}

void bench_link(int units, int shared) {
  std::vector<std::vector<uint8_t>> inputs;
  for (int u = 0; u < units; ++u) inputs.push_back(make_unit(u, shared));
  int err;
  ctf_file *out = ctf_new_writable(&err);
  double t0 = now();
  for (int u = 0; u < units; ++u)
    ctf_link_add_input(out, ctf_open_memory(inputs[u].data(), inputs[u].size(), &err),
                       ("unit" + std::to_string(u) + ".o").c_str());
  if (ctf_link_inputs(out, 0) != 0)
    std::printf("link failed: %s\n", ctf_error_text(ctf_last_error(out)));
  size_t size = 0;
  unsigned char *mem = ctf_link_output(out, &size, 4096);
  double t = now() - t0;
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  std::printf(
      "link %d units x %d shared + 20 own types: %.3f s, output %zu bytes, peak RSS %ld MB\n",
      units, shared * 2 + 1, t, size, ru.ru_maxrss / 1024);
  std::free(mem);
  ctf_file_close(out);
}

// Each enumerator is checked against every name before it: hashed, the whole
// enum costs linear time.  The enum is written out once at the end.
void bench_enumerators(int count) {
  int err;
  ctf_file *fp = ctf_new_writable(&err);
  ctf_type_id e = ctf_define_enum(fp, 1, "huge");
  std::vector<std::string> names;
  names.reserve(size_t(count));
  for (int i = 0; i < count; ++i) names.push_back("enumerator_" + std::to_string(i));
  double t0 = now();
  for (int i = 0; i < count; ++i)
    if (ctf_define_enumerator(fp, e, names[size_t(i)].c_str(), i) != 0) {
      std::printf("enumerator %d failed: %s\n", i, ctf_error_text(ctf_last_error(fp)));
      break;
    }
  double t = now() - t0;
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  long built_rss = ru.ru_maxrss / 1024;
  double t1 = now();
  if (ctf_update(fp) != 0) std::printf("update failed: %s\n", ctf_error_text(ctf_last_error(fp)));
  double tu = now() - t1;
  getrusage(RUSAGE_SELF, &ru);
  std::printf(
      "enum of %d enumerators: %.3f s, %.0f enumerators/s, peak RSS %ld MB; serialised in %.3f "
      "s, peak RSS then %ld MB\n",
      count, t, count / t, built_rss, tu, ru.ru_maxrss / 1024);
  ctf_file_close(fp);
}

}  // namespace

int main(int argc, char **argv) {
  // "enum N" runs only the enumerator figure, for N enumerators.
  if (argc == 3 && std::strcmp(argv[1], "enum") == 0) {
    bench_enumerators(std::atoi(argv[2]));
    return 0;
  }
  const uint32_t n = 100000;
  std::vector<uint8_t> native = make_container(n, false), foreign = make_container(n, true);
  bench_open("native", native, n);
  bench_open("foreign", foreign, n);
  bench_lookup(native, n);
  // Twice the units should take about twice the time: merging is hashed.
  bench_link(100, 250);
  bench_link(200, 250);
  bench_link(400, 250);
  bench_enumerators(1000000);
  return 0;
}
