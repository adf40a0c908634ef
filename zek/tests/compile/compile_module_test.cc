// Loading a compiled snippet into the inferior and running it, over a fake
// target: an arena stands in for the inferior's mmap, the call is a fake
// that does what the snippet would and pops its dummy frame.  The snippets
// are clang's output for zek/tests/data/compile_module, made objects by
// our own as.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/compile/compile.h"
#include "zek/compile/compile_object_load.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/tests/symbol_reader_env.h"
#include "zek/tests/type_test_env.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/target/target.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// The arena lies apart from the program's addresses around 0x40000000, so an address shows at once
// which of the two it belongs to.
constexpr uint64_t arena_base = 0x50000000;
constexpr uint64_t arena_size = 0x4000;
constexpr uint64_t counter_addr = 0x40000100;
// counter opens the program's .data and arr lies 0x100 into it; the section's 0x200 bytes cover
// both.
constexpr uint64_t arr_addr = 0x40000200;
constexpr uint64_t memcpy_addr = 0x40000040;

// The inferior's mmap: consecutive pieces of the arena, each logged.
struct arena_state {
  // Start of the next piece, before skew is added.
  uint64_t next = arena_base;
  uint64_t skew = 0;  // added to each address handed out
  // Calls in order, never shortened when a piece is released, so a test can see that something was
  // mapped even after it is gone.
  std::vector<std::string> log;
  // Address and size of the pieces still mapped, in order of mapping. Empty means that everything
  // was released.
  std::vector<std::pair<uint64_t, uint64_t>> mapped;
};
// The architecture's mmap and munmap hooks are plain functions with no data argument, so they
// share this static state. SetUp replaces it, or one test would see the mappings of another.
arena_state &arena() {
  static arena_state state;
  return state;
}

std::string hex(uint64_t v) {
  char buf[32];
  snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
  return buf;
}

// Pieces start on multiples of 0x100 while skew is 0: a request for 12 bytes moves next by (12 +
// 0xff) & ~0xff = 0x100. The size is logged and kept as asked, not rounded, since munmap has to
// name the same one.
CORE_ADDR arena_mmap(CORE_ADDR size, unsigned prot) {
  arena_state &a = arena();
  uint64_t addr = a.next + a.skew;
  a.next += (size + 0xff) & ~uint64_t{0xff};
  a.log.push_back("mmap " + std::to_string(size) + " prot " + std::to_string(prot));
  a.mapped.push_back({addr, size});
  return addr;
}

// A piece is found only by its exact address and size. A mismatch raises nothing here: it leaves
// the piece in mapped and adds a line to the log, and the tests notice it there.
void arena_munmap(CORE_ADDR addr, CORE_ADDR size) {
  arena_state &a = arena();
  a.log.push_back("munmap " + std::to_string(size));
  for (auto it = a.mapped.begin(); it != a.mapped.end(); ++it)
    if (it->first == addr && it->second == size) {
      a.mapped.erase(it);
      return;
    }
  a.log.push_back("munmap of nothing mapped at " + hex(addr));
}

// What the fake call does.
enum class call_outcome { returns, stops_in_snippet, fails_before_frame };

// A test sets outcome and result before the run; the rest is recorded by the call for the test to
// look at.
struct fake_call_state {
  call_outcome outcome = call_outcome::returns;
  // Written into the value buffer (the second argument) by the "snippet".
  std::vector<uint8_t> result;
  dummy_frame_dtor_ftype dtor = nullptr;
  void *dtor_data = nullptr;
  // True from the push of the dummy frame to its pop, the time in which the clean-up belongs to
  // the frame.
  bool registered = false;
  uint64_t function_addr = 0;
  std::vector<uint64_t> args;
};
fake_call_state &fake_call() {
  static fake_call_state state;
  return state;
}

// Plays the call in its stages: record the function and arguments, push the frame with its
// destructor, write the result, pop the frame. The outcome picks the stage at which it leaves by
// an error.
value *fake_call_by_hand(value *function, std::vector<value *> &args, dummy_frame_dtor_ftype dtor,
                         void *dtor_data) {
  fake_call_state &s = fake_call();
  s.function_addr = value_to_address(function);
  s.args.clear();
  for (value *v : args) s.args.push_back(value_to_address(v));
  // Raised before dtor is recorded, so no frame will ever run the clean-up and the caller has to
  // do it.
  if (s.outcome == call_outcome::fails_before_frame) raise_error("Cannot push the dummy frame.");
  s.dtor = dtor;
  s.dtor_data = dtor_data;
  s.registered = true;
  // The frame stays registered and dtor has not run: the module must outlive this error.
  if (s.outcome == call_outcome::stops_in_snippet)
    raise_error("The program being debugged stopped while in a function called from ZEK.");
  // Only the wrappers that produce a value get a buffer as second argument. It is written before
  // dtor runs, because the clean-up unmaps it.
  if (args.size() >= 2) {
    EXPECT_EQ(target_write_memory_exact(s.args[1], s.result.data(), s.result.size()), 0);
  }
  // The call returns: its dummy frame is popped.
  s.registered = false;
  dtor(dtor_data, 1);
  // The snippet's value travels through the buffer, not through the call's return value.
  return nullptr;
}

// The data must match along with the function, so that another module's clean-up is not taken for
// this one.
bool fake_dtor_registered(dummy_frame_dtor_ftype dtor, void *dtor_data) {
  const fake_call_state &s = fake_call();
  return s.registered && s.dtor == dtor && s.dtor_data == dtor_data;
}

struct fake_call_services : compile_call_services {
  value *call(value *function, std::vector<value *> &args, dummy_frame_dtor_ftype dtor,
              void *dtor_data) override {
    return fake_call_by_hand(function, args, dtor, dtor_data);
  }
  bool dtor_registered(dummy_frame_dtor_ftype dtor, void *dtor_data) override {
    return fake_dtor_registered(dtor, dtor_data);
  }
};

// Sets up a stopped SPARC program with registers, memory and the symbols counter, arr and memcpy.
// A test makes a module, loads it, runs it, and then looks at the arena, the objfiles, the files
// and the output for what is left.
class CompileModuleTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    register_symbol_readers();
    ensure_sparc_architecture();
    arena() = arena_state{};
    fake_call() = fake_call_state{};
    // Puts the fake call in place of the real one until TearDown resets services_.
    services_.emplace(fake_services_);
    // The arena functions and the fake unwinder go into a copy, so arch_ is not changed.
    farch_ = frameless_copy_of(arch_.get());
    farch_->infcall_mmap = arena_mmap;
    farch_->infcall_munmap = arena_munmap;
    // Gives each arena address a zero byte in the target's memory, so that the loader can write
    // there and words_at reads defined values.
    for (uint64_t a = arena_base; a < arena_base + arena_size; ++a) target_.bytes[a] = 0;
    // This word lies just below the frame pointer: 0x40002000 - 4.
    target_.put_words(0x40001ffc, {11});
    target_.set(SPARC32_PC_REGNUM, 0x40000000);
    target_.set(SPARC_SP_REGNUM, 0x40001f00);
    target_.set(SPARC_FP_REGNUM, 0x40002000);
    target_.set(SPARC_G1_REGNUM, 7);
    // The same stack pointer and pc as in the registers above, so the fake frame and the target
    // agree.
    stack_.levels.push_back({0x40001f00, 0x40000000, 0});
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    // The program has to be loaded before any module, since the loader resolves a snippet's
    // undefined symbols through it.
    add_program();
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    reset_valprint_options();
    select_language(language_c);
    // Copied after the reset, so the options handed to the loader are the defaults.
    copy_user_print_options(&print_opts_);
  }
  void TearDown() override {
    // The pointers are copied first because deleting an objfile takes it out of the list being
    // walked.
    std::vector<objfile *> mine(current_program_space()->objfiles.begin(),
                                current_program_space()->objfiles.end());
    for (objfile *of : mine) delete of;
    frames_.reset();
    services_.reset();
    zek_session_reset();
    TypeTest::TearDown();
  }

  // The program's symbols the snippets link against.
  void add_program() {
    testsupport::ElfBuilder b(true, 2, 2);
    int text =
        b.add_section({".text", 1, 6, testsupport::ElfBuilder::words({0x81c3e008, 0x01000000}), 0,
                       static_cast<uint32_t>(memcpy_addr), 4});
    b.add_symbol(
        {"memcpy", static_cast<uint32_t>(memcpy_addr), 8, 1, 2, 0, static_cast<uint16_t>(text)});
    int data = b.add_section(
        {".data", 1, 3, std::vector<uint8_t>(0x200, 0), 0, static_cast<uint32_t>(counter_addr), 4});
    b.add_symbol(
        {"counter", static_cast<uint32_t>(counter_addr), 4, 1, 1, 0, static_cast<uint16_t>(data)});
    b.add_symbol(
        {"arr", static_cast<uint32_t>(arr_addr), 12, 1, 1, 0, static_cast<uint16_t>(data)});
    std::string path = dir_.write("prog", b.build().as_string());
    ASSERT_NE(add_symbol_file_by_name(path.c_str(), 0, nullptr, 0), nullptr);
  }

  // The snippet's object made by our as, and a source file beside it.
  compile_file_names make_module(const char *variant) {
    // The names are the same for each variant, and module_objfile looks for this object file, so a
    // test has one module at a time.
    compile_file_names names{dir_.file("out1.c"), dir_.file("out1.o")};
    // The content does not matter; the file exists so that a test can see whether the clean-up
    // deletes it.
    dir_.write("out1.c", "snippet\n");
    std::string command = std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + names.object_file + " " +
                          ZEK_FIXTURE_DIR "/../data/compile_module/" + variant + ".s 2>&1";
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return names;
  }

  // Null before a load, after a failed one and once the clean-up has run, so the tests use it to
  // see whether the module's symbols are gone.
  objfile *module_objfile() const {
    for (objfile *of : current_program_space()->objfiles)
      if (of->name == dir_.file("out1.o")) return of;
    return nullptr;
  }
  bool exists(const std::string &path) const {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
  }
  // Builds the words in big-endian order, as SPARC stores them: bytes 0x40, 0, 0x20, 0 give
  // 0x40002000.
  std::vector<uint32_t> words_at(uint64_t addr, size_t count) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i) {
      uint32_t w = 0;
      for (int b = 0; b < 4; ++b) w = (w << 8) | target_.bytes[addr + 4 * i + b];
      out.push_back(w);
    }
    return out;
  }

  testsupport::scratch_dir dir_{"zek-compile-module"};
  std::unique_ptr<zekarch> farch_;
  register_target target_;
  fake_stack stack_;
  std::unique_ptr<scoped_fake_frames> frames_;
  value_print_options print_opts_;
  // Declared before services_, which refers to it, so it is also destroyed after it.
  fake_call_services fake_services_;
  // Optional, so that the hooks can be installed in SetUp and taken out in TearDown instead of
  // living as long as the fixture.
  std::optional<scoped_hooks<compile_call_services>> services_;
};

TEST_F(CompileModuleTest, SimpleScopeIsRelocatedGetsItsRegistersAndLeavesNothing) {
  compile_file_names names = make_module("simple");
  compile_module_up module;
  EXPECT_EQ(error_of([&] { module = compile_object_load(names, COMPILE_I_SIMPLE_SCOPE, nullptr); }),
            "");
  ASSERT_NE(module, nullptr) << err_.string();
  EXPECT_EQ(err_.string(), "");
  // Code in one read-and-execute mapping, the register block read-only.
  ASSERT_EQ(arena().log.size(), 2u);
  EXPECT_EQ(arena().log[0].substr(arena().log[0].find(" prot")), " prot 5");
  EXPECT_EQ(arena().log[1], "mmap 8 prot 1");
  uint64_t text = arena().mapped[0].first;
  EXPECT_EQ(module->regs_addr, arena().mapped[1].first);
  // The block holds %fp and %g1 in the wrapper's order.
  EXPECT_EQ(words_at(module->regs_addr, 2), (std::vector<uint32_t>{0x40002000, 7}));
  // The global is reached through the program's symbol: a sethi of its
  // high bits is in the code written to the mapping.
  bool found = false;
  // A sethi has 0 in its top two bits, 4 in the three bits from bit 22, and the upper 22 bits of
  // the address below them: 0x40000100 >> 10 = 0x100000.
  for (uint32_t w : words_at(text, arena().mapped[0].second / 4))
    if ((w >> 30) == 0 && ((w >> 22) & 7) == 4 && (w & 0x3fffff) == (counter_addr >> 10))
      found = true;
  EXPECT_TRUE(found);
  ASSERT_NE(module_objfile(), nullptr);

  // Saved now because the run takes the module over and releases it.
  uint64_t regs_addr = module->regs_addr;
  compile_object_run(std::move(module));
  // The wrapper sits at the start of the code mapping, and in this scope it gets the register
  // block as its single argument.
  EXPECT_EQ(fake_call().function_addr, text);
  EXPECT_EQ(fake_call().args, (std::vector<uint64_t>{regs_addr}));
  EXPECT_EQ(module_objfile(), nullptr);
  EXPECT_TRUE(arena().mapped.empty());
  EXPECT_FALSE(exists(names.source_file));
  EXPECT_FALSE(exists(names.object_file));
  EXPECT_EQ(out_.string(), "");
}

TEST_F(CompileModuleTest, PrintScopeCopiesTheValueBackAndPrintsIt) {
  compile_file_names names = make_module("print-scalar");
  compile_module_up module =
      compile_object_load(names, COMPILE_I_PRINT_ADDRESS_SCOPE, &print_opts_);
  ASSERT_NE(module, nullptr) << err_.string();
  // The value buffer is mapped last, 4 bytes for an int, and writable because the snippet stores
  // into it.
  EXPECT_EQ(arena().log.back(), "mmap 4 prot 3");
  uint64_t out_addr = module->out_value_addr;
  // The int 6 in big-endian order.
  fake_call().result = {0, 0, 0, 6};
  compile_object_run(std::move(module));
  ASSERT_EQ(fake_call().args.size(), 2u);
  EXPECT_EQ(fake_call().args[1], out_addr);
  EXPECT_EQ(out_.string(), "$1 = 6\n");
  EXPECT_TRUE(arena().mapped.empty());
  EXPECT_EQ(module_objfile(), nullptr);
}

TEST_F(CompileModuleTest, ArrayIsNullInTheAddressScopeAndItsOwnTypeInTheValueScope) {
  compile_file_names names = make_module("print-array");
  compile_module_up none;
  // An array makes this scope give back null without raising an error, and the load undoes its
  // mappings and its objfile. The files stay, so the same names can be loaded again in the value
  // scope.
  EXPECT_EQ(error_of([&] {
              none = compile_object_load(names, COMPILE_I_PRINT_ADDRESS_SCOPE, &print_opts_);
            }),
            "");
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(module_objfile(), nullptr);
  EXPECT_TRUE(arena().mapped.empty());

  compile_module_up module = compile_object_load(names, COMPILE_I_PRINT_VALUE_SCOPE, &print_opts_);
  ASSERT_NE(module, nullptr) << err_.string();
  // Three ints of 4 bytes. The log still holds the first load's entries, so the last one is taken;
  // mapped was emptied, so its first piece is the new code.
  EXPECT_EQ(arena().log.back(), "mmap 12 prot 3");
  // The copy calls the program's memcpy: a call with the displacement to it.
  uint64_t text = arena().mapped[0].first;
  bool found = false;
  std::vector<uint32_t> code = words_at(text, arena().mapped[0].second / 4);
  // A call has 1 in its top two bits and a distance in words from its own address below them. The
  // sum wraps at 32 bits: a call at 0x50000000 holds 0x3c000010, which shifted left by 2 is
  // 0xf0000040, and the sum 0x140000040 is cut to 0x40000040.
  for (size_t i = 0; i < code.size(); ++i)
    if ((code[i] >> 30) == 1 &&
        ((text + 4 * i + ((code[i] & 0x3fffffff) << 2)) & 0xffffffff) == memcpy_addr)
      found = true;
  EXPECT_TRUE(found);
  fake_call().result = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3};
  EXPECT_EQ(error_of([&] { compile_object_run(std::move(module)); }), "") << err_.string();
  EXPECT_EQ(out_.string(), "$1 = {1, 2, 3}\n");
  EXPECT_TRUE(arena().mapped.empty());
}

TEST_F(CompileModuleTest, MissingSymbolsAreCountedAndTheLoadUndoesItself) {
  compile_file_names names = make_module("missing");
  // Each unresolved symbol is named on the error stream, and the final error carries just their
  // number, so both texts are checked.
  EXPECT_EQ(error_of([&] { compile_object_load(names, COMPILE_I_SIMPLE_SCOPE, nullptr); }),
            "1 symbols were missing, cannot continue.");
  EXPECT_NE(err_.string().find("Could not find symbol \"absent\" for compiled module \"" +
                               names.object_file + "\"."),
            std::string::npos)
      << err_.string();
  EXPECT_EQ(module_objfile(), nullptr);
  // The log shows that the load had already mapped memory when it failed, and the empty mapped
  // that it gave the memory back.
  EXPECT_FALSE(arena().log.empty());
  EXPECT_TRUE(arena().mapped.empty());
}

TEST_F(CompileModuleTest, WrapperShapeAndPlacementErrors) {
  compile_file_names names = make_module("simple");
  // The wrapper of this variant has one parameter, which fits the simple scope alone of the three
  // tried here. A failed load leaves the files in place, so the same object serves all of them.
  EXPECT_EQ(error_of([&] { compile_object_load(names, COMPILE_I_RAW_SCOPE, nullptr); }),
            "Invalid 1 parameters of function \"_zek_expr\" in compiled module \"" +
                names.object_file + "\".");
  EXPECT_EQ(error_of([&] { compile_object_load(names, COMPILE_I_PRINT_VALUE_SCOPE, nullptr); }),
            "Invalid 1 parameters of function \"_zek_expr\" in compiled module \"" +
                names.object_file + "\".");
  EXPECT_EQ(module_objfile(), nullptr);
  EXPECT_TRUE(arena().mapped.empty());
  // Each address handed out is now 2 past a multiple of 0x100, which breaks the alignment the code
  // needs.
  arena().skew = 2;
  std::string err = error_of([&] { compile_object_load(names, COMPILE_I_SIMPLE_SCOPE, nullptr); });
  // rfind with position 0 tests for a prefix. The numbers in the message are left out of the
  // comparison.
  EXPECT_EQ(err.rfind("Inferior compiled module address 0x", 0), 0u) << err;
  EXPECT_NE(err.find(" is not aligned to VOF required 0x"), std::string::npos) << err;
  EXPECT_TRUE(arena().mapped.empty());
}

// Sections go to memory in runs of one protection: an empty section of
// another protection joins the run, a writable one with bytes starts its
// own; a module without the wrapper is refused and unmaps them all.
TEST_F(CompileModuleTest, SectionsAreMappedInRunsOfOneProtection) {
  testsupport::ElfBuilder b(true, 2, 1);
  b.add_progbits(".text", 6, testsupport::ElfBuilder::words({0x81c3e008, 0x01000000}));
  // Writable but without bytes: given a run of its own, it would split the two code sections into
  // separate mappings.
  b.add_progbits(".data.empty", 3, {});
  b.add_progbits(".text.more", 6, testsupport::ElfBuilder::words({0x01000000}), 8);
  b.add_progbits(".data", 3, testsupport::ElfBuilder::words({1, 2, 3}));
  // The object has a symbol table, but no _zek_expr in it.
  b.add_symbol({"x", 0, 0, 0, 0, 0, 1});
  compile_file_names names{dir_.file("out1.c"), dir_.write("out1.o", b.build().as_string())};
  // The wrapper is looked up after the sections are mapped, so this error has two mappings to
  // undo; the log shows them released in the order they were made.
  EXPECT_EQ(error_of([&] { compile_object_load(names, COMPILE_I_SIMPLE_SCOPE, nullptr); }),
            "Cannot find function \"_zek_expr\" in compiled module \"" + names.object_file + "\".");
  // 8 bytes of code, the empty section, then 4 more at 8 rounded up to 8: 16.
  EXPECT_EQ(arena().log, (std::vector<std::string>{"mmap 16 prot 5", "mmap 12 prot 3", "munmap 16",
                                                   "munmap 12"}));
  EXPECT_TRUE(arena().mapped.empty());
  EXPECT_EQ(module_objfile(), nullptr);
}

TEST_F(CompileModuleTest, SnippetStoppedInKeepsItsModuleUntilTheFrameIsPopped) {
  compile_file_names names = make_module("print-scalar");
  compile_module_up module =
      compile_object_load(names, COMPILE_I_PRINT_ADDRESS_SCOPE, &print_opts_);
  ASSERT_NE(module, nullptr) << err_.string();
  fake_call().outcome = call_outcome::stops_in_snippet;
  EXPECT_EQ(error_of([&] { compile_object_run(std::move(module)); }),
            "The program being debugged stopped while in a function called from ZEK.");
  // The program is still stopped inside the snippet, so its code, symbols and files must survive
  // the error.
  EXPECT_NE(module_objfile(), nullptr);
  EXPECT_FALSE(arena().mapped.empty());
  EXPECT_TRUE(exists(names.object_file));
  // Popped later: the clean-up runs then and prints nothing.
  fake_call().registered = false;
  // Does by hand what the fake call does on return: unregister first, then run the destructor. The
  // second argument is the same 1 as after a complete call, so it is not what keeps the value from
  // being printed.
  fake_call().dtor(fake_call().dtor_data, 1);
  EXPECT_EQ(out_.string(), "");
  EXPECT_EQ(module_objfile(), nullptr);
  EXPECT_TRUE(arena().mapped.empty());
  EXPECT_FALSE(exists(names.source_file));
  EXPECT_FALSE(exists(names.object_file));
}

TEST_F(CompileModuleTest, CallFailingBeforeItsFrameCleansUpAtOnce) {
  compile_file_names names = make_module("simple");
  compile_module_up module = compile_object_load(names, COMPILE_I_SIMPLE_SCOPE, nullptr);
  ASSERT_NE(module, nullptr) << err_.string();
  // Unlike a stop in the snippet, no frame has taken the clean-up over, so compile_object_run must
  // do it before the error leaves; otherwise nothing would release the module.
  fake_call().outcome = call_outcome::fails_before_frame;
  EXPECT_EQ(error_of([&] { compile_object_run(std::move(module)); }),
            "Cannot push the dummy frame.");
  EXPECT_EQ(module_objfile(), nullptr);
  EXPECT_TRUE(arena().mapped.empty());
  EXPECT_FALSE(exists(names.object_file));
}

}  // namespace
}  // namespace zektest
