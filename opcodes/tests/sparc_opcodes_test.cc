// Invariants of the SPARC opcode table and its name tables: consistent
// match and zero bits, mnemonic grouping and order, the rows that define
// each encoding family, architecture levels and the name lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "opcodes/sparc_opcodes.h"

namespace {

// Every mnemonic the table may hold, in the order the table must keep.
constexpr const char *mnemonic_order =
    "ld lduw ldtw ldd ldq ldsb ldsh ldstub ldsw ldub lduh ldx lda ldtxa ldtwa ldda ldqa "
    "ldsba ldsha ldstuba ldswa lduba lduha lduwa ldxa st stw stsw stuw spill sta stwa stswa "
    "stuwa stb stsb stub stba stsba stuba sttw std spilld sttwa stda sth stsh stuh stha "
    "stsha stuha stx stxa stq stqa swap swapa restore rett save ret retl jmpl done retry "
    "saved restored allclean otherw normalw invalw sir flush iflush return flushw membar "
    "stbar prefetch prefetcha sll sra srl sllx srax srlx mulscc divscc scan popc clr clrb "
    "clrh clrx orcc orncc orn tst wr pwr pause rd rdpr wrpr rdhpr wrhpr mov or bset andn "
    "andncc bclr cmp sub subcc subx subc subxcc subccc and andcc dec deccc inc inccc btst "
    "neg add addcc addx addc addxcc addccc smul smulcc umul umulcc sdiv sdivcc udiv udivcc "
    "mulx sdivx udivx call b ta ba t bcc tcc bcs tcs be te beq teq bg tg bgt tgt bge tge "
    "bgeu tgeu bgu tgu bl tl blt tlt ble tle bleu tleu blu tlu bn tn bne tne bneg tneg bnz "
    "tnz bpos tpos bvc tvc bvs tvs bz tz brnz brz brgez brlz brlez brgz cwbe cxbe cwbz cxbz "
    "cwble cxble cwbl cxbl cwbleu cxbleu cwbcs cxbcs cwblu cxblu cwbneg cxbneg cwbvs cxbvs "
    "cwbne cxbne cwbnz cxbnz cwbg cxbg cwbge cxbge cwbgu cxbgu cwbcc cxbcc cwbgeu cxbgeu "
    "cwbpos cxbpos cwbvc cxbvc movrne movre movrgez movrlz movrlez movrgz movrnz movrz "
    "fmovrsne fmovrse fmovrsgez fmovrslz fmovrslez fmovrsgz fmovrsnz fmovrsz fmovrdne "
    "fmovrde fmovrdgez fmovrdlz fmovrdlez fmovrdgz fmovrdnz fmovrdz fmovrqne fmovrqe "
    "fmovrqgez fmovrqlz fmovrqlez fmovrqgz fmovrqnz fmovrqz mova movcc movgeu movcs movlu "
    "move movg movge movgu movl movle movleu movlg movn movne movneg movnz movo movpos movu "
    "movue movug movuge movul movule movvc movvs movz fmovda fmovqa fmovsa fmovdcc fmovqcc "
    "fmovscc fmovdcs fmovqcs fmovscs fmovde fmovqe fmovse fmovdg fmovqg fmovsg fmovdge "
    "fmovqge fmovsge fmovdgeu fmovqgeu fmovsgeu fmovdgu fmovqgu fmovsgu fmovdl fmovql fmovsl "
    "fmovdle fmovqle fmovsle fmovdleu fmovqleu fmovsleu fmovdlg fmovqlg fmovslg fmovdlu "
    "fmovqlu fmovslu fmovdn fmovqn fmovsn fmovdne fmovqne fmovsne fmovdneg fmovqneg fmovsneg "
    "fmovdnz fmovqnz fmovsnz fmovdo fmovqo fmovso fmovdpos fmovqpos fmovspos fmovdu fmovqu "
    "fmovsu fmovdue fmovque fmovsue fmovdug fmovqug fmovsug fmovduge fmovquge fmovsuge "
    "fmovdul fmovqul fmovsul fmovdule fmovqule fmovsule fmovdvc fmovqvc fmovsvc fmovdvs "
    "fmovqvs fmovsvs fmovdz fmovqz fmovsz fb cb fba cba fbe cb0 fbz fbg cb2 fbge cb02 fbl "
    "cb1 fble cb01 fblg cb12 fbn cbn fbne cb123 fbnz fbo cb012 fbu cb3 fbue cb03 fbug cb23 "
    "fbuge cb023 fbul cb13 fbule cb013 jmp nop set setuw setsw setx sethi taddcc taddcctv "
    "tsubcc tsubcctv unimp illtrap xnor xnorcc xor xorcc not btog fdtoi fstoi fqtoi fdtox "
    "fstox fqtox fitod fitos fitoq fxtod fxtos fxtoq fdtoq fdtos fqtod fqtos fstod fstoq "
    "fdivd fdivq fdivx fdivs fmuld fmulq fmulx fmuls fdmulq fdmulx fsmuld fsqrtd fsqrtq "
    "fsqrtx fsqrts fabsd fabsq fabsx fabss fmovd fmovq fmovx fmovs fnegd fnegq fnegx fnegs "
    "faddd faddq faddx fadds fsubd fsubq fsubx fsubs fcmpd fcmped fcmpq fcmpeq fcmpx fcmpex "
    "fcmps fcmpes efitod efitos efdtoi efstoi efstod efdtos efmovs efnegs efabss efsqrtd "
    "efsqrts efaddd efadds efsubd efsubs efdivd efdivs efmuld efmuls efsmuld efcmpd efcmped "
    "efcmps efcmpes cpop1 cpop2 umac smac umacd smacd umuld smuld shuffle crdcxt cwrcxt "
    "cpush cpusha cpull cbe cbf cbef cbr cber cbfr cbefr cbne cbnf cbnef cbnr cbner cbnfr "
    "cbnefr casa casxa iprefetch signx clruw cas casl casx casxl shutdown fpadd16 fpadd16s "
    "fpadd32 fpadd32s fpsub16 fpsub16s fpsub32 fpsub32s fpack32 fpack16 fpackfix fexpand "
    "fpmerge fmul8x16 fmul8x16au fmul8x16al fmul8sux16 fmul8ulx16 fmuld8sux16 fmuld8ulx16 "
    "alignaddr alignaddrl faligndata fzerod fzero fzeros foned fone fones fsrc1d fsrc1 "
    "fsrc1s fsrc2d fsrc2 fsrc2s fnot1d fnot1 fnot1s fnot2d fnot2 fnot2s ford for fors fnord "
    "fnor fnors fandd fand fands fnandd fnand fnands fxord fxor fxors fxnord fxnor fxnors "
    "fornot1d fornot1 fornot1s fornot2d fornot2 fornot2s fandnot1d fandnot1 fandnot1s "
    "fandnot2d fandnot2 fandnot2s fpcmpgt16 fcmpgt16 fpcmpgt32 fcmpgt32 fpcmple16 fcmple16 "
    "fpcmple32 fcmple32 fpcmpne16 fpcmpune16 fcmpne16 fpcmpne32 fpcmpune32 fcmpne32 "
    "fpcmpeq16 fpcmpueq16 fcmpeq16 fpcmpeq32 fpcmpueq32 fcmpeq32 edge8cc edge8lcc edge16cc "
    "edge16lcc edge32cc edge32lcc edge8 edge8l edge16 edge16l edge32 edge32l pdist array8 "
    "array16 array32 edge8n edge8ln edge16n edge16ln edge32n edge32ln bmask bshuffle siam "
    "fnadds fnaddd fnmuls fnmuld fhadds fhaddd fhsubs fhsubd fnhadds fnhaddd fnsmuld fpmaddx "
    "fmadds fmaddd fpmaddxhi fmsubs fmsubd fnmsubs fnmsubd fnmadds fnmaddd fumadds fumaddd "
    "fumsubs fumsubd fnumsubs fnumsubd fnumadds fnumaddd addxc addxccc umulxhi lzcnt lzd "
    "cmask8 cmask16 cmask32 fsll16 fsrl16 fsll32 fsrl32 fslas16 fsra16 fslas32 fsra32 pdistn "
    "fmean16 fpadd64 fchksm16 fpsub64 fpadds16 fpadds16s fpadds32 fpadds32s fpsubs16 "
    "fpsubs16s fpsubs32 fpsubs32s movdtox movstouw movstosw movxtod movwtos xmulx xmulxhi "
    "fpcmpule8 fucmple8 fpcmpune8 fpcmpne8 fucmpne8 fpcmpugt8 fucmpgt8 fpcmpueq8 fpcmpeq8 "
    "fucmpeq8 aes_kexpand0 aes_kexpand2 des_ip des_iip des_kexpand kasumi_fi_fi camellia_fl "
    "camellia_fli md5 sha1 sha256 sha512 sha3 crc32c xmpmul mpmul xmontmul montmul xmontsqr "
    "montsqr aes_eround01 aes_eround23 aes_dround01 aes_dround23 aes_eround01_l "
    "aes_eround23_l aes_dround01_l aes_dround23_l aes_kexpand1 des_round kasumi_fl_xor "
    "kasumi_fi_xor camellia_f flcmps flcmpd mwait subxc subxccc fpadd8 fpadds8 fpaddus8 "
    "fpaddus16 fpcmple8 fpcmpgt8 fpcmpule16 fpcmpugt16 fpcmpule32 fpcmpugt32 fpmax8 fpmax16 "
    "fpmax32 fpmaxu8 fpmaxu16 fpmaxu32 fpmin8 fpmin16 fpmin32 fpminu8 fpminu16 fpminu32 "
    "fpsub8 fpsubs8 fpsubus8 fpsubus16 dictunpack fpcmpule8shl fpcmpugt8shl fpcmpeq8shl "
    "fpcmpne8shl fpcmpule16shl fpcmpugt16shl fpcmpeq16shl fpcmpne16shl fpcmpule32shl "
    "fpcmpugt32shl fpcmpeq32shl fpcmpne32shl fpcmpde8shl fpcmpde16shl fpcmpde32shl "
    "fpcmpur8shl fpcmpur16shl fpcmpur32shl fpsll64x fpsra64x fpsrl64x ldmsh ldmuh ldmsw "
    "ldmuw ldmx ldmux ldmsha ldmuha ldmswa ldmuwa ldmxa ldmuxa ldmfs ldmfd ldmfsa ldmfda "
    "stmh stmw stmx stmha stmwa stmxa stmfs stmfd stmfsa stmfda onadd onsub onmul ondiv "
    "revbitsb revbytesh revbytesw revbytesx rle_burst rle_length impdep1 impdep2";

std::vector<std::string> expected_order() {
  std::vector<std::string> names;
  std::istringstream in(mnemonic_order);
  for (std::string name; in >> name;) names.push_back(name);
  return names;
}

TEST(SparcOpcodeTable, NoRowFixesABitBothWays) {
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    const sparc_opcode_entry &row = sparc_opcodes[i];
    EXPECT_EQ(row.match_bits & row.zero_bits, 0u) << i << " " << row.name << " " << row.operands;
    EXPECT_EQ(row.match_bits >> 32, 0u) << row.name;
    EXPECT_EQ(row.zero_bits >> 32, 0u) << row.name;
  }
}

// The table holds exactly the listed mnemonics, each once as one run of
// adjacent rows, in the listed order.
TEST(SparcOpcodeTable, HoldsEveryMnemonicOnceInOrder) {
  std::vector<std::string> order = expected_order();
  ASSERT_EQ(order.size(), 872u);
  std::vector<std::string> runs;
  for (int i = 0; i < sparc_num_opcodes; ++i)
    if (i == 0 || std::strcmp(sparc_opcodes[i - 1].name, sparc_opcodes[i].name) != 0)
      runs.push_back(sparc_opcodes[i].name);
  EXPECT_EQ(runs.size(), order.size());
  for (size_t i = 0; i < std::min(runs.size(), order.size()); ++i)
    ASSERT_EQ(runs[i], order[i]) << "run " << i;
}

TEST(SparcOpcodeTable, RowsUseKnownArchitecturesAndOperandCharacters) {
  const std::set<int> masks = {0x7fff, 0x7ffe, 0x7ffc, 0x003f, 0x7fef, 0x7fc8, 0x0008,
                               0x0010, 0x0020, 0x0018, 0x0030, 0x0040, 0x7fc0, 0x7f80,
                               0x7f00, 0x7e00, 0x7c00, 0x7800, 0x7000, 0x6000, 0x4000};
  const std::string known =
      "1r2Odefg4vV;BR:5HJ}^'bcDhiIjXY)3|xnlGLk=KA*Mm/_?!$%Uu6789zZEs{&oWPCF(pqQtwy#+[], S0aNT";
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    const sparc_opcode_entry &row = sparc_opcodes[i];
    EXPECT_TRUE(masks.count(row.arch_mask)) << row.name << " " << std::hex << row.arch_mask;
    for (const char *p = row.operands; *p; ++p)
      EXPECT_NE(known.find(*p), std::string::npos) << row.name << " uses '" << *p << "'";
  }
}

struct telling_row {
  const char *name;
  const char *operands;
  uint32_t match, zero, flags, hw_caps, hw_caps2;
  int arch_mask;
};

// Rows that pin down each encoding family.  rdpr keeps rs1 free: it is the
// register the row prints; likewise rs3 for the four-operand faligndata.
constexpr telling_row telling_rows[] = {
    {"ld", "[1+2],d", 0xc0000000, 0x01f82000, 0, 0, 0, 0x7fff},
    {"ld", "[1],d", 0xc0000000, 0x01f8201f, 0, 0, 0, 0x7fff},
    {"ld", "[1+i],d", 0xc0002000, 0x01f80000, 0, 0, 0, 0x7fff},
    {"ld", "[i+1],d", 0xc0002000, 0x01f80000, 0, 0, 0, 0x7fff},
    {"ld", "[i],d", 0xc0002000, 0x01ffc000, 0, 0, 0, 0x7fff},
    {"ld", "[1],d", 0xc0002000, 0x01f81fff, 0, 0, 0, 0x7fff},
    {"lda", "[1+2]A,d", 0xc0800000, 0x01782000, 0, 0, 0, 0x7fff},
    {"lda", "[1+i]o,d", 0xc0802000, 0x01780000, 0, 0, 0, 0x7fc0},
    {"add", "1,2,d", 0x80000000, 0x41f83fe0, 0, 0, 0, 0x7fff},
    {"add", "1,i,d", 0x80002000, 0x41f80000, 0, 0, 0, 0x7fff},
    {"add", "i,1,d", 0x80002000, 0x41f80000, 0, 0, 0, 0x7fff},
    {"mov", "2,d", 0x80100000, 0x41efffe0, 0x2, 0, 0, 0x7fff},
    {"mov", "1,d", 0x80100000, 0x41e83fff, 0x2, 0, 0, 0x7fff},
    {"cmp", "1,i", 0x80a02000, 0x7f580000, 0, 0, 0, 0x7fff},
    {"nop", "", 0x01000000, 0xfeffffff, 0, 0, 0, 0x7fff},
    {"sethi", "h,d", 0x01000000, 0xc0c00000, 0, 0, 0, 0x7fff},
    {"set", "S0,d", 0x01000000, 0xc0c00000, 0x2, 0, 0, 0x7fff},
    {"ret", "", 0x81c7e008, 0x40381ff7, 0x5, 0, 0, 0x7fff},
    {"retl", "", 0x81c3e008, 0x403c1ff7, 0x5, 0, 0, 0x7fff},
    {"jmpl", "1+i,d", 0x81c02000, 0x40380000, 0x11, 0, 0, 0x7fff},
    {"call", "L", 0x40000000, 0x80000000, 0x11, 0, 0, 0x7fff},
    {"call", "1+2", 0x9fc00000, 0x60383fe0, 0x11, 0, 0, 0x7fff},
    {"restore", "", 0x81e80000, 0x7e17ffff, 0, 0, 0, 0x7fff},
    {"ba", "l", 0x10800000, 0xef400000, 0x7, 0, 0, 0x7fff},
    {"ba", ",a l", 0x30800000, 0xcf400000, 0x7, 0, 0, 0x7fff},
    {"bne", ",a Z,G", 0x32680000, 0xcd800000, 0x9, 0, 0, 0x7fc0},
    {"fbne", "l", 0x03800000, 0xfc400000, 0x49, 0, 0, 0x7fff},
    {"cb0", "l", 0x13c00000, 0xec000000, 0x9, 0, 0, 0x7fef},
    {"ta", "i", 0x91d02000, 0x4e2fc000, 0, 0, 0, 0x7fff},
    {"t", "i", 0x91d02000, 0x4e2fc000, 0x2, 0, 0, 0x7fff},
    {"membar", "K", 0x8143e000, 0x7ebc1f80, 0, 0, 0, 0x7fc0},
    {"prefetch", "[1+2],*", 0xc1680000, 0x00902000, 0, 0, 0, 0x7fc0},
    {"rd", "y,d", 0x81400000, 0x40bfffff, 0, 0, 0, 0x7fff},
    {"rd", "M,d", 0x81400000, 0x40b83fff, 0, 0, 0, 0x7ffc},
    {"rdpr", "?,d", 0x81500000, 0x40a83fff, 0, 0, 0, 0x7fc0},
    {"unimp", "n", 0x00000000, 0xffc00000, 0, 0, 0, 0x003f},
    {"illtrap", "n", 0x00000000, 0xffc00000, 0, 0, 0, 0x7fc0},
    {"inc", "r", 0x80002001, 0x41f81ffe, 0x2, 0, 0, 0x7fff},
    {"neg", "O", 0x80200000, 0x41dfffe0, 0x2, 0, 0, 0x7fff},
    {"casa", "[1]A,2,d", 0xc1e00000, 0x00182000, 0, 0, 0, 0x7fc8},
    {"sllx", "1,Y,d", 0x81283000, 0x40d00fc0, 0, 0, 0, 0x7fc0},
    {"faddd", "v,B,H", 0x81a00840, 0x405837a0, 0x20, 0, 0, 0x7fff},
    {"brnz", "1,k", 0x0ac80000, 0xf5000000, 0x9, 0, 0, 0x7fc0},
    {"cwbe", "1,X,=", 0x12c02000, 0xed200000, 0x8, 0x10000000, 0, 0x7800},
    {"siam", "3", 0x81b01020, 0x7e4fefd8, 0, 0x40, 0, 0x7f00},
    {"aes_kexpand1", "v,B,),H", 0x80c80100, 0x413000e0, 0x20, 0x20000, 0, 0x7800},
    {"faligndata", "v,B,5,}", 0x81b00120, 0x404800c0, 0, 0, 0x8, 0x6000},
    {"ldx", "[1+2],(", 0xc7080000, 0x38f02000, 0, 0x400, 0x2, 0x7c00},
};

TEST(SparcOpcodeTable, HoldsTheRowsThatDefineEachFamily) {
  for (const telling_row &t : telling_rows) {
    int found = 0;
    for (int i = 0; i < sparc_num_opcodes; ++i) {
      const sparc_opcode_entry &row = sparc_opcodes[i];
      if (std::strcmp(row.name, t.name) != 0 || std::strcmp(row.operands, t.operands) != 0 ||
          row.match_bits != t.match)
        continue;
      if (row.zero_bits != t.zero) continue;
      ++found;
      EXPECT_EQ(row.flags, t.flags) << t.name << " " << t.operands;
      EXPECT_EQ(row.hw_caps, t.hw_caps) << t.name << " " << t.operands;
      EXPECT_EQ(row.hw_caps2, t.hw_caps2) << t.name << " " << t.operands;
      EXPECT_EQ(row.arch_mask, t.arch_mask) << t.name << " " << t.operands;
    }
    EXPECT_EQ(found, 1) << t.name << " " << t.operands;
  }
}

// Every address and register-immediate operand comes in every spelling the
// table's rules give, under the same mnemonic and architectures: from a
// register pair, the register alone (twice: with i = 0 and with a zero
// immediate), register plus immediate both ways round and the immediate
// alone; the alternate-space forms with %asi from v9 on; `i,1,d` beside
// `1,i,d`.
TEST(SparcOpcodeTable, EveryAddressComesInEverySpelling) {
  std::multiset<std::string> rows;  // "name operands arch_mask"
  for (int i = 0; i < sparc_num_opcodes; ++i)
    rows.insert(std::string(sparc_opcodes[i].name) + " " + sparc_opcodes[i].operands + " " +
                std::to_string(sparc_opcodes[i].arch_mask));
  auto expect_rows = [&](const sparc_opcode_entry &row, const std::string &before,
                         const std::string &after, std::vector<std::string> forms, int mask) {
    for (const std::string &form : forms) {
      size_t wanted = form == "1" || form == "[1]" ? 2 : 1;
      std::string key =
          std::string(row.name) + " " + before + form + after + " " + std::to_string(mask);
      EXPECT_EQ(rows.count(key), wanted) << key;
    }
  };
  int families = 0;
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    const sparc_opcode_entry &row = sparc_opcodes[i];
    std::string ops = row.operands;
    size_t at;
    if ((at = ops.find("[1+2]A")) != std::string::npos) {
      ++families;
      expect_rows(row, ops.substr(0, at), ops.substr(at + 6), {"[1]A"}, row.arch_mask);
      // The monitored alternate-space loads and stores share their op3 with
      // the plain forms: with i = 1 there is no identifier field to tell
      // them apart, so they have no %asi forms.
      if ((row.arch_mask & 0x7fc0) != 0 && std::strncmp(row.name, "ldm", 3) != 0 &&
          std::strncmp(row.name, "stm", 3) != 0)
        expect_rows(row, ops.substr(0, at), ops.substr(at + 6),
                    {"[1+i]o", "[i+1]o", "[i]o", "[1]o"}, row.arch_mask & 0x7fc0);
    } else if ((at = ops.find("[1+2]")) != std::string::npos) {
      ++families;
      expect_rows(row, ops.substr(0, at), ops.substr(at + 5), {"[1]", "[1+i]", "[i+1]", "[i]"},
                  row.arch_mask);
    } else if ((at = ops.find("1+2")) != std::string::npos) {
      ++families;
      expect_rows(row, ops.substr(0, at), ops.substr(at + 3), {"1", "1+i", "i+1", "i"},
                  row.arch_mask);
    } else if ((at = ops.find("1,i,d")) != std::string::npos) {
      ++families;
      expect_rows(row, ops.substr(0, at), ops.substr(at + 5), {"i,1,d"}, row.arch_mask);
    }
  }
  EXPECT_GT(families, 200);
}

TEST(SparcOpcodeTable, NopIsAlsoSethiAndSet) {
  std::set<std::string> of_nop, of_one;
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    if (sparc_word_matches(sparc_opcodes[i], 0x01000000)) of_nop.insert(sparc_opcodes[i].name);
    if (sparc_word_matches(sparc_opcodes[i], 0x01000001)) of_one.insert(sparc_opcodes[i].name);
  }
  EXPECT_TRUE(of_nop.count("nop") && of_nop.count("sethi") && of_nop.count("set"));
  EXPECT_FALSE(of_one.count("nop"));
  EXPECT_TRUE(of_one.count("sethi") && of_one.count("set"));
}

TEST(SparcArchitectures, LevelsAcceptTheirOwnAndOlderRows) {
  int count = 0;
  for (const sparc_opcode_arch_entry *a = sparc_opcode_archs; a->name != nullptr; ++a, ++count) {
    EXPECT_NE(a->accepts & (1 << count), 0) << a->name;
    EXPECT_EQ(sparc_opcode_arch_by_name(a->name), count);
  }
  EXPECT_EQ(count, 15);
  EXPECT_EQ(sparc_opcode_arch_by_name("v9"), 6);
  EXPECT_EQ(sparc_opcode_arch_by_name("m8"), 14);
  EXPECT_EQ(sparc_opcode_arch_by_name("v10"), 15);
  EXPECT_EQ(sparc_opcode_arch_by_name("V9"), 15);
}

TEST(SparcNameTables, FirstEntryOfAValueIsItsName) {
  int asi_count = 0;
  for (const sparc_asi_entry *e = sparc_asi_names; e->name != nullptr; ++e) ++asi_count;
  EXPECT_EQ(asi_count, 184);
  EXPECT_STREQ(sparc_asi_name(0x04), "#ASI_N");
  EXPECT_STREQ(sparc_asi_name(0x41), "#ASI_CORE_AVAILABLE");
  EXPECT_STREQ(sparc_asi_name(0x24), "#ASI_NUCLEUS_QUAD_LDD");
  EXPECT_STREQ(sparc_asi_name(0xfb), "#ASI_STBI_SLM");
  EXPECT_EQ(sparc_asi_name(0x0a), nullptr);
  const sparc_asi_entry *nucleus = sparc_asi_by_name("#ASI_NUCLEUS");
  ASSERT_NE(nucleus, nullptr);
  EXPECT_EQ(nucleus->value, 0x04);
  EXPECT_EQ(sparc_asi_by_name("#asi_nucleus"), nullptr);
  const sparc_asi_entry *count = sparc_asi_by_name("#ASI_CORE_COMMIT_COUNT");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->arch_mask, 0x4000);

  EXPECT_EQ(sparc_membar_by_name("#Sync"), 0x40);
  EXPECT_EQ(sparc_membar_by_name("#sync"), -1);
  EXPECT_STREQ(sparc_membar_name(0x01), "#LoadLoad");
  EXPECT_EQ(sparc_membar_name(0x03), nullptr);
  EXPECT_EQ(sparc_prefetch_by_name("#one_write_strong"), 23);
  EXPECT_STREQ(sparc_prefetch_name(16), "#invalidate");
  EXPECT_EQ(sparc_prefetch_name(5), nullptr);
  EXPECT_EQ(sparc_sparclet_reg_by_name("%ccrstr"), 6);
  EXPECT_STREQ(sparc_sparclet_reg_name(0), "%ccsr");
  EXPECT_EQ(sparc_sparclet_reg_name(7), nullptr);
}

}  // namespace
