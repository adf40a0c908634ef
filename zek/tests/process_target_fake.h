// A scripted process-stratum target for tests: memory (with unreadable
// and unwritable addresses), a memory-map document, OS data documents by
// type, flash erases and writes recorded in order, and counts of the
// memory transfers that reached it.  Tests set what it answers.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "zek/target/inf_child.h"
#include "zek/target/memattr.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

namespace zektest {

class fake_process_target : public memory_breakpoint_target<process_stratum_target> {
 public:
  const target_identity &identity() const override {
    static const target_identity id{"fake", "Scripted process", ""};
    return id;
  }

  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    switch (object) {
      case TARGET_OBJECT_MEMORY:
        return memory_transfer(readbuf, writebuf, offset, len, xfered_len);
      case TARGET_OBJECT_FLASH: {
        if (writebuf == nullptr) return TARGET_XFER_E_IO;
        log.push_back("write " + hex(offset) + " " + std::to_string(len));
        for (ULONGEST i = 0; i < len; ++i) memory[offset + i] = writebuf[i];
        *xfered_len = len;
        return TARGET_XFER_MOVED;
      }
      case TARGET_OBJECT_OSDATA: {
        auto it = os_data.find(annex != nullptr ? annex : "");
        if (it == os_data.end()) return TARGET_XFER_E_IO;
        return serve_text(it->second, readbuf, offset, len, xfered_len);
      }
      default:
        return TARGET_XFER_E_IO;
    }
  }

  std::vector<memory_region> memory_map() override {
    return memory_map_text.empty() ? std::vector<memory_region>{}
                                   : parse_memory_map(memory_map_text);
  }
  void flash_erase(ULONGEST address, LONGEST length) override {
    log.push_back("erase " + hex(address) + " " + std::to_string(length));
  }
  void flash_done() override { log.push_back("done"); }

  // Memory bytes by address; an address absent from the map fails.
  std::map<CORE_ADDR, zek_byte> memory;
  std::map<CORE_ADDR, bool> read_only;
  std::string memory_map_text;
  std::map<std::string, std::string> os_data;
  std::vector<std::string> log;
  int reads = 0;
  int writes = 0;
  // Memory reads still to come that raise an error, as a damaged file's do.
  int reads_that_throw = 0;

  void put(CORE_ADDR addr, const std::vector<zek_byte> &bytes) {
    for (zek_byte b : bytes) memory[addr++] = b;
  }
  void fill(CORE_ADDR addr, size_t len, zek_byte value) {
    for (size_t i = 0; i < len; ++i) memory[addr + i] = value;
  }

 private:
  static std::string hex(ULONGEST v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
    return buf;
  }

  target_xfer_status memory_transfer(zek_byte *readbuf, const zek_byte *writebuf, ULONGEST offset,
                                     ULONGEST len, ULONGEST *xfered_len) {
    (readbuf != nullptr ? reads : writes)++;
    if (readbuf != nullptr && reads_that_throw > 0) {
      --reads_that_throw;
      raise_error("Premature end of file while reading trace file");
    }
    ULONGEST n = 0;
    for (; n < len; ++n) {
      auto it = memory.find(offset + n);
      if (it == memory.end()) break;
      if (writebuf != nullptr) {
        if (read_only.count(offset + n)) break;
        it->second = writebuf[n];
      } else {
        readbuf[n] = it->second;
      }
    }
    if (n == 0) return TARGET_XFER_E_IO;
    *xfered_len = n;
    return TARGET_XFER_MOVED;
  }

  static target_xfer_status serve_text(const std::string &text, zek_byte *readbuf, ULONGEST offset,
                                       ULONGEST len, ULONGEST *xfered_len) {
    if (offset >= text.size()) return TARGET_XFER_END;
    ULONGEST n = std::min<ULONGEST>(len, text.size() - offset);
    std::memcpy(readbuf, text.data() + offset, n);
    *xfered_len = n;
    return TARGET_XFER_MOVED;
  }
};

}  // namespace zektest
