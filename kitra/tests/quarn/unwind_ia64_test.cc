// The IA-64 unwind descriptor decoder: each format's line, the body flag
// that region headers set, the spill mask, and areas that end inside a
// descriptor (nothing past the end is read; the sanitizers watch).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quarn/quarn.h"
#include "quarn/unwind.h"
#include "tests/support/param_name.h"

namespace {

// Feeds short byte sequences to the IA-64 descriptor decoder and compares everything it prints.
// The body flag returned by one call is passed to the next, so a region header early in a row
// decides how the later bytes are read. The decoder also keeps state outside the cursor, which the
// test resets before each row so that rows do not depend on their order.
struct DescriptorCase {
  const char *name;
  std::vector<uint8_t> bytes;
  bool body;  // the flag the area starts with
  const char *out;
};

// The flag changes the meaning of a byte: 0x81 after the body header 0x23 is a B1 label, while
// 0x85 in a prologue is a P1 branch mask. A spill mask takes two bits per slot, so a region length
// of 16 needs four bytes; with one byte left the decoder reports 0x4 > 0x1 and reads that byte as
// the next descriptor.
const DescriptorCase k_cases[] = {
    {"r1 prologue", {0x03}, false, "    R1:prologue(rlen=3)\n"},
    {"r1 body then b1", {0x23, 0x81}, false, "    R1:body(rlen=3)\n\tB1:label_state(label=1)\n"},
    {"p1 in prologue", {0x85}, false, "\tP1:br_mem(brmask=[b1,b3])\n"},
    {"r3 body", {0x61, 0x05}, false, "    R3:body(rlen=5)\n"},
    {"r2 all mask bits",
     {0x4f, 0x85, 0x03},
     false,
     "    R2:prologue_gr(mask=[rp,ar.pfs,psp,pr],grsave=r5,rlen=3)\n"},
    {"p4 spill mask",
     {0x08, 0xb8, 0x55, 0xaa},
     false,
     "    R1:prologue(rlen=8)\n\tP4:spill_mask(imask=[fff,frr,rr])\n"},
    {"p4 longer than area",
     {0x10, 0xb8, 0x95},
     false,
     "    R1:prologue(rlen=16)\n\nERROR: unwind length too long (0x4 > 0x1)\n\n"
     "\tP1:br_mem(brmask=[b1,b3,b5])\n"},
    {"p7 mem stack f", {0xe0, 0x04, 0x02}, false, "\tP7:mem_stack_f(t=4,size=32)\n"},
    {"p7 psprel", {0xe5, 0x03}, false, "\tP7:rp_psprel(pspoff=0x10-0xc)\n"},
    {"p10 hpux", {0xff, 0x01, 0x10}, false, "\tP10:unwabi(abi=@hpux,context=0x10)\n"},
    {"p10 other abi", {0xff, 0x05, 0x10}, false, "\tP10:unwabi(abi=0x5,context=0x10)\n"},
    {"p5 masks",
     {0xb9, 0x21, 0x00, 0x03},
     false,
     "\tP5:frgr_mem(grmask=[r5],frmask=[f2,f3,f28])\n"},
    {"p6 fr and gr",
     {0xc3, 0xd5},
     false,
     "\tP6:fr_mem(frmask=[f2,f3])\n\tP6:gr_mem(grmask=[r4,r6])\n"},
    {"p3 rp_br", {0xb3, 0x02}, false, "\tP3:rp_br(reg=b2)\n"},
    {"p8 priunat and unknown",
     {0xf0, 0x10, 0x03, 0xf0, 0x14, 0x01},
     false,
     "\tP8:priunat_when_gr(t=3)\nUnknown code 0x14\n"},
    {"unknown prologue byte", {0xba, 0x03}, false, "Unknown code 0xba\n    R1:prologue(rlen=3)\n"},
    {"x2 branch target", {0xfa, 0x83, 0x02, 0x07}, true, "\tX2:spill_reg(t=7,reg=r3,treg=b2)\n"},
    {"x2 restore", {0xf2, 0x23, 0x00, 0x01}, true, "\tX2:restore(t=1,reg=f3)\n"},
    {"x3 psprel",
     {0xfb, 0x05, 0x63, 0x02, 0x04},
     false,
     "\tX3:spill_psprel_p(qp=p5,t=2,reg=rp,pspoff=0x10-0x10)\n"},
    {"x4 restore", {0xfc, 0x01, 0x05, 0x00, 0x09}, false, "\tX4:restore_p(qp=p1,t=9,reg=r5)\n"},
    {"x1 sprel special",
     {0xf9, 0xe9, 0x02, 0x03},
     false,
     "\tX1:spill_sprel(reg=ar.pfs,t=2,spoff=0xc)\n"},
    {"b2 and b3",
     {0xc1, 0x06, 0xe0, 0x05, 0x02},
     true,
     "\tB2:epilogue(t=6,ecount=1)\n\tB3:epilogue(t=5,ecount=2)\n"},
    {"b4 copy", {0xf8, 0x02}, true, "\tB4:copy_state(label=2)\n"},
    {"body unknown", {0xf5}, true, "Unknown code 0xf5\n"},
    {"leb past end", {0x60, 0x85}, false, "Truncated descriptor 0x60\n"},
    {"operand past end", {0xb9, 0x21}, false, "Truncated descriptor 0xb9\n"},
};

// No set-up is needed here, since the test body resets the shared state itself.
class Ia64Descriptors : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(Ia64Descriptors, Decode) {
  const DescriptorCase &c = GetParam();
  // The region length outlives a call because the size of a later spill mask depends on it. A
  // length left from the previous row would change how many mask bytes are read.
  reset_ia64_region_length();
  fs = file_state{};
  // An exact copy, so that a read past the area is caught.
  std::vector<uint8_t> bytes = c.bytes;
  vof_cursor area(bytes, false);
  testing::internal::CaptureStdout();
  // Decoding goes on until the area is used up or the cursor reports a failure. In the row {0x60,
  // 0x85} the second byte announces another one that is not there, so the loop ends after the
  // truncation message.
  bool body = c.body;
  while (!area.at_end() && area.ok()) body = decode_ia64_unwind_descriptor(area, body);
  // The decoder's output may still be buffered, so it is flushed before the capture is compared.
  flush_output();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out);
}

INSTANTIATE_TEST_SUITE_P(Formats, Ia64Descriptors, ::testing::ValuesIn(k_cases),
                         [](const auto &c) { return testsupport::param_name(c.param.name); });

}  // namespace
