// Fuzz entry point for the trace-file targets: an input whose first byte is
// odd is the data stream of a CTF trace (beside a fixed metadata file
// declaring a SPARC register block), any other is a whole trace file.
// Each round opens it, selects frames, reads registers, memory, variables
// and the frame's contents, and searches; errors end a command quietly.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/target/target.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"

namespace {

const char kMetadata[] =
    "/* CTF 1.8 */\n\ntrace {\n\tmajor = 1;\n\tminor = 8;\n\tbyte_order = le;\n};\n"
    "\nevent {\n\tname = \"register\";\n\tid = 0;\n\tfields := struct { \n"
    "\t\tascii contents[288];\n\t};\n};\n";

struct trace_file_session : zek_fuzz_session {
  std::string dir;

  trace_file_session() {
    char name[] = "/tmp/zek-trace-fuzz-XXXXXX";
    if (mkdtemp(name) != nullptr) dir = name;
  }
  ~trace_file_session() {
    for (const char *f : {"/t.tf", "/c/metadata", "/c/datastream"}) unlink((dir + f).c_str());
    rmdir((dir + "/c").c_str());
    rmdir(dir.c_str());
  }

  static bool write(const std::string &path, const void *data, size_t size) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static trace_file_session session;
  if (session.dir.empty() || size == 0) return 0;
  session.out.clear();
  session.err.clear();
  const bool ctf = (data[0] & 1) != 0;
  std::string open;
  if (ctf) {
    mkdir((session.dir + "/c").c_str(), 0700);
    if (!trace_file_session::write(session.dir + "/c/metadata", kMetadata, sizeof kMetadata - 1) ||
        !trace_file_session::write(session.dir + "/c/datastream", data + 1, size - 1))
      return 0;
    open = "target ctf " + session.dir + "/c";
  } else {
    if (!trace_file_session::write(session.dir + "/t.tf", data + 1, size - 1)) return 0;
    open = "target tfile " + session.dir + "/t.tf";
  }
  for (const char *command :
       {open.c_str(), "tstatus", "info tracepoints", "tfind 0", "info registers",
        "x/8xb 0x40001320", "print $v", "tfind", "tfind pc 0x40001244",
        "tfind range 0x40000000, 0x40002000", "tfind none", "delete"}) {
    try {
      execute_command(command, 0);
      if (std::string(command) == "tfind 0") top_of_target_stack()->traceframe_info();
    } catch (const zek_exception &) {
    }
  }
  return 0;
}
