// Tests of process pipelines in pipe and file modes, their error texts,
// statuses and clean-up, and of temporary directories and files.
#include "libmoru/pex.h"
#include "libmoru/pex_start.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// Reads until fread gives 0. On a pipe that happens once no write end is open any more, so a
// return also means that the programs writing to it have finished with it. The stream stays open;
// closing it is left to its owner.
std::string read_all(FILE *f) {
  std::string text;
  char buffer[256];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  return text;
}

// A directory that can't be opened gives the same empty list as an empty one. The order is
// whatever readdir gives, so the tests check counts, the form of the names, or a single entry.
std::vector<std::string> list_dir(const std::string &dir) {
  std::vector<std::string> names;
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (dirent *e = readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
      names.emplace_back(e->d_name);
  closedir(d);
  return names;
}

// Gives each test a fresh directory. Tests that pass base_ to pex_create make the temporaries land
// inside dir_, where list_dir shows what release removed and what it left.
class Pipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array, and dir_
    // can take its value only after the call.
    char pattern[] = "/tmp/pex_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    base_ = dir_ + "/stage";
  }
  // Also clears what a test leaves on purpose, such as kept temporaries and named output files.
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_, base_;
};

// The name becomes part of the test's name; flags go straight to pex_create, where 0 selects
// intermediate files instead of pipes.
struct ModeCase {
  const char *name;
  int flags;
};

class BothModes : public Pipeline, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BothModes, EchoHiYieldsItsOutput) {
  pex_obj *obj = pex_create(GetParam().flags, "test", base_.c_str());
  const char *argv[] = {"echo", "hi", nullptr};
  int err = -1;
  ASSERT_EQ(
      pex_run_program(obj, PEX_USE_PATH, "echo", const_cast<char **>(argv), nullptr, nullptr, &err),
      nullptr);
  FILE *out = pex_output_stream(obj, 0);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(read_all(out), "hi\n");
  // Filled with 7 so that the zeros checked below must have been written by pex_get_status. Three
  // entries are asked for although one program ran.
  int statuses[3] = {7, 7, 7};
  EXPECT_EQ(pex_get_status(obj, 3, statuses), 1);
  EXPECT_TRUE(WIFEXITED(statuses[0]));
  EXPECT_EQ(WEXITSTATUS(statuses[0]), 0);
  EXPECT_EQ(statuses[1], 0);  // beyond the programs: zero-filled
  EXPECT_EQ(statuses[2], 0);
  pex_release(obj);
  // In file mode this shows that release deleted the output file of echo; in pipe mode that no
  // file was made at all.
  EXPECT_TRUE(list_dir(dir_).empty());
}

TEST_P(BothModes, TwoProgramsConnected) {
  pex_obj *obj = pex_create(GetParam().flags, "test", base_.c_str());
  // The doubled backslashes hand printf the two characters \n, which the program itself turns into
  // line ends. It prints the lines b, a, c, and sort must see all three to give a, b, c.
  const char *first[] = {"printf", "b\\na\\nc\\n", nullptr};
  const char *second[] = {"sort", nullptr};
  int err;
  ASSERT_EQ(pex_run_program(obj, PEX_USE_PATH, "printf", const_cast<char **>(first), nullptr,
                            nullptr, &err),
            nullptr);
  // Without PEX_PIPES the first program's output goes to one file named after base_, which must
  // last until sort has read it. With pipes the directory stays empty, so the check would not
  // hold.
  if (!(GetParam().flags & PEX_PIPES)) {
    EXPECT_EQ(list_dir(dir_).size(), 1u);  // the intermediate file exists meanwhile
  }
  ASSERT_EQ(pex_run_program(obj, PEX_USE_PATH, "sort", const_cast<char **>(second), nullptr,
                            nullptr, &err),
            nullptr);
  FILE *out = pex_output_stream(obj, 0);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(read_all(out), "a\nb\nc\n");
  pex_release(obj);
  EXPECT_TRUE(list_dir(dir_).empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, BothModes,
                         ::testing::Values(ModeCase{"pipes", PEX_PIPES}, ModeCase{"files", 0}),
                         testsupport::param_names(&ModeCase::name));

// Neither run is final, so each echo gets an output file of its own, and PEX_KEEP_TEMPS makes
// release leave both.
TEST_F(Pipeline, KeptTemporariesStay) {
  pex_obj *obj = pex_create(PEX_KEEP_TEMPS, "test", base_.c_str());
  const char *argv[] = {"echo", "kept", nullptr};
  int err;
  ASSERT_EQ(
      pex_run_program(obj, PEX_USE_PATH, "echo", const_cast<char **>(argv), nullptr, nullptr, &err),
      nullptr);
  ASSERT_EQ(
      pex_run_program(obj, PEX_USE_PATH, "echo", const_cast<char **>(argv), nullptr, nullptr, &err),
      nullptr);
  pex_release(obj);
  const std::vector<std::string> names = list_dir(dir_);
  ASSERT_EQ(names.size(), 2u);
  for (const std::string &n : names) {
    // The base name "stage" has 5 characters and the unique ending 6, which makes 11.
    EXPECT_EQ(n.size(), 11u) << n;
    EXPECT_EQ(n.rfind("stage", 0), 0u) << n;
  }
}

// Descriptor 1 of the test process is pointed at a file for a while, because a final program
// without an output name inherits it.
TEST_F(Pipeline, FinalProgramWritesToOurStandardOutputThenTheChainIsClosed) {
  const std::string capture = dir_ + "/captured";
  // Keeps the real standard output reachable, so that it can be put back on descriptor 1
  // afterwards.
  const int saved = dup(1);
  const int fd = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // Text still buffered by stdio belongs to the old standard output. Without the flush it could be
  // written after the switch and end up in the captured file.
  std::fflush(stdout);
  dup2(fd, 1);
  close(fd);
  pex_obj *obj = pex_create(PEX_PIPES, "test", nullptr);
  const char *argv[] = {"echo", "to stdout", nullptr};
  int err = -1;
  const char *first = pex_run_program(obj, PEX_FINAL | PEX_USE_PATH, "echo",
                                      const_cast<char **>(argv), nullptr, nullptr, &err);
  int status = -1;
  // The exit status is known only once echo has ended, so after this call the captured text is
  // complete.
  pex_get_status(obj, 1, &status);
  // The final program closed the chain, so this call must start nothing; child_count is still 1
  // below.
  const char *second = pex_run_program(obj, PEX_FINAL | PEX_USE_PATH, "echo",
                                       const_cast<char **>(argv), nullptr, nullptr, &err);
  // Restored before the first expectation, since a failure message printed by the test framework
  // would otherwise go into the captured file.
  dup2(saved, 1);
  close(saved);
  EXPECT_EQ(first, nullptr);
  EXPECT_STREQ(second, "pipeline already complete");
  // Misuse is told by the text alone: err is 0 because no system call failed.
  EXPECT_EQ(err, 0);
  EXPECT_EQ(obj->child_count, 1);
  // The final program wrote to descriptor 1, so there is no output left to hand to the caller.
  EXPECT_EQ(pex_output_stream(obj, 0), nullptr);
  pex_release(obj);
  FILE *f = std::fopen(capture.c_str(), "r");
  EXPECT_EQ(read_all(f), "to stdout\n");
  std::fclose(f);
}

// The flags decide whether PATH is searched, and text is the name of the exec call that the error
// message must then give.
struct ExecFailureCase {
  int flags;
  const char *program;
  const char *text;
};

class ExecFailure : public Pipeline, public ::testing::WithParamInterface<ExecFailureCase> {};

TEST_P(ExecFailure, ReportedThroughThePipeWithNoChildRecorded) {
  pex_obj *obj = pex_create(0, "test", base_.c_str());
  const char *argv[] = {"x", nullptr};
  int err = 0;
  // A file-mode stage first, so an intermediate file exists when the
  // second program fails to start.
  const char *ok_argv[] = {"echo", "x", nullptr};
  ASSERT_EQ(pex_run_program(obj, PEX_USE_PATH, "echo", const_cast<char **>(ok_argv), nullptr,
                            nullptr, &err),
            nullptr);
  // The exec fails in the child, yet its error must reach this caller as text and err, just as if
  // the failure had happened here.
  EXPECT_STREQ(pex_run_program(obj, GetParam().flags, GetParam().program, const_cast<char **>(argv),
                               nullptr, nullptr, &err),
               GetParam().text);
  EXPECT_EQ(err, ENOENT);
  // Counts the echo alone. A program that never ran must not take an entry, or the statuses would
  // no longer match the programs.
  EXPECT_EQ(obj->child_count, 1);
  // The echo was waited for before the second program; the failed child
  // was reaped too, so no child at all is left.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  // Tells the -1 for having no children from a waitpid that failed for another reason.
  EXPECT_EQ(errno, ECHILD);
  pex_release(obj);
  EXPECT_TRUE(list_dir(dir_).empty());
}

// The last two cases differ in PEX_USE_PATH alone. Without it the bare name is taken as a path
// relative to the current directory, so execv fails with ENOENT as well.
INSTANTIATE_TEST_SUITE_P(
    Programs, ExecFailure,
    ::testing::Values(ExecFailureCase{0, "/no/such/program", "execv"},
                      ExecFailureCase{PEX_USE_PATH, "no-such-program-anywhere", "execvp"},
                      ExecFailureCase{0, "no-such-program-anywhere", "execv"}),
    [](const testing::TestParamInfo<ExecFailureCase> &p) {
      // Neither part is unique alone: "execv" and the bare program name both occur twice. Joined,
      // they give each case a test name of its own.
      return testsupport::param_name(std::string(p.param.text) + " " + p.param.program);
    });

// A system that refuses the first starts as under load (EAGAIN), then starts
// for real; it records the pauses asked for instead of sleeping.
class RefusingStarter : public pex_starter {
 public:
  explicit RefusingStarter(int refusals) : refusals_(refusals) {}
  // Counts refused calls too. With 2 refusals the first two calls return -1 and the third goes on
  // to the real start, so attempts ends at 3.
  pid_t start(pex_child_fn child, void *data) override {
    ++attempts;
    if (refusals_ > 0) {
      --refusals_;
      // The caller reads the reason from errno, and the test expects to find it again in err.
      errno = EAGAIN;
      return -1;
    }
    return pex_starter::start(child, data);
  }
  // Returns at once, so the case that is always refused does not really wait 1 + 2 + 4 + 8 = 15
  // seconds.
  void pause(unsigned seconds) override { pauses.push_back(seconds); }
  int attempts = 0;
  std::vector<unsigned> pauses;

 private:
  int refusals_;
};

// Holds the number of refusals, whether a start should succeed in the end, and the exact pauses in
// seconds that must be asked for on the way.
struct RefusalCase {
  const char *name;
  int refusals;
  bool started;
  std::vector<unsigned> pauses;
};

class RefusedStart : public Pipeline, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedStart, IsRetriedAfterAPauseAndFailsWithTheReason) {
  // The pipeline keeps a plain pointer to this local object, which therefore has to live until the
  // pipeline is done; pex_release comes before the end of the scope.
  RefusingStarter starter(GetParam().refusals);
  pex_obj *obj = pex_create(PEX_PIPES, "test", base_.c_str());
  // Must be set before the first run, as that is when the starter is used.
  obj->starter = &starter;
  const char *argv[] = {"echo", "hi", nullptr};
  int err = -1;
  const char *msg =
      pex_run_program(obj, PEX_USE_PATH, "echo", const_cast<char **>(argv), nullptr, nullptr, &err);
  EXPECT_EQ(starter.pauses, GetParam().pauses);
  if (GetParam().started) {
    EXPECT_EQ(msg, nullptr);
    // One call for each refusal and one that succeeds.
    EXPECT_EQ(starter.attempts, GetParam().refusals + 1);
    FILE *out = pex_output_stream(obj, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(read_all(out), "hi\n");
  } else {
    // The text names the step that failed and err gives the reason of the last refusal.
    EXPECT_STREQ(msg, "vfork");
    EXPECT_EQ(err, EAGAIN);
    // Four refusals end the attempts. The expected pauses 1, 2, 4, 8 show that a pause follows
    // each of them, the fourth included.
    EXPECT_EQ(starter.attempts, 4);
    EXPECT_EQ(obj->child_count, 0);
  }
  pex_release(obj);
  EXPECT_TRUE(list_dir(dir_).empty());
}

// Three refusals are the most that still lead to a start, on the fourth attempt. The 1000 is
// simply more than will ever be used up.
INSTANTIATE_TEST_SUITE_P(Starts, RefusedStart,
                         ::testing::Values(RefusalCase{"started", 0, true, {}},
                                           RefusalCase{"refused twice", 2, true, {1, 2}},
                                           RefusalCase{"refused three times", 3, true, {1, 2, 4}},
                                           RefusalCase{
                                               "refused always", 1000, false, {1, 2, 4, 8}}),
                         [](const testing::TestParamInfo<RefusalCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

// The programs that start children directly say which one and why.
TEST(StartFailure, NamesTheProgramAndTheReason) {
  // The expected reason is built with strerror because its wording differs between systems.
  EXPECT_EQ(pex_start_failure("/usr/bin/clang", EAGAIN),
            std::string("cannot start /usr/bin/clang: ") + std::strerror(EAGAIN));
}

// Runs the same shell command twice: first with the two outputs on separate pipes, then with both
// on one.
TEST_F(Pipeline, StandardErrorToAPipeAndMerged) {
  pex_obj *obj = pex_create(PEX_PIPES, "test", nullptr);
  const char *argv[] = {"sh", "-c", "echo out; echo oops >&2", nullptr};
  int err;
  ASSERT_EQ(pex_run_program(obj, PEX_USE_PATH | PEX_STDERR_TO_PIPE, "sh", const_cast<char **>(argv),
                            nullptr, nullptr, &err),
            nullptr);
  FILE *out = pex_output_stream(obj, 0);
  FILE *errors = pex_error_stream(obj, 0);
  ASSERT_NE(out, nullptr);
  ASSERT_NE(errors, nullptr);
  // Reading one stream to its end before the other works because "oops" fits in the pipe's buffer.
  // A program that filled the error pipe would block there and never end its standard output.
  EXPECT_EQ(read_all(out), "out\n");
  EXPECT_EQ(read_all(errors), "oops\n");
  // The stream is handed out once; a second request gives null.
  EXPECT_EQ(pex_error_stream(obj, 0), nullptr);
  pex_release(obj);

  obj = pex_create(PEX_PIPES, "test", nullptr);
  ASSERT_EQ(pex_run_program(obj, PEX_USE_PATH | PEX_MERGE_STDERR, "sh", const_cast<char **>(argv),
                            nullptr, nullptr, &err),
            nullptr);
  // The shell runs its two echo commands one after the other into the same pipe, so the order of
  // the lines is fixed.
  EXPECT_EQ(read_all(pex_output_stream(obj, 0)), "out\noops\n");
  pex_release(obj);
}

// Each part checks a refusal and what it does to the pipeline: some leave it usable, while a
// failed final run closes it.
TEST_F(Pipeline, MisuseTexts) {
  const char *argv[] = {"true", nullptr};
  int err = -1;
  pex_obj *obj = pex_create(PEX_PIPES, "test", nullptr);
  // Refused before anything starts, so the same pipeline can still take the correct run that
  // follows. err begins at -1, so the 0 must have been stored by the call.
  EXPECT_STREQ(pex_run_program(obj, PEX_USE_PATH | PEX_STDERR_TO_PIPE, "true",
                               const_cast<char **>(argv), nullptr, "errors", &err),
               "both ERRNAME and PEX_STDERR_TO_PIPE specified.");
  EXPECT_EQ(err, 0);
  ASSERT_EQ(pex_run_program(obj, PEX_USE_PATH | PEX_STDERR_TO_PIPE, "true",
                            const_cast<char **>(argv), nullptr, nullptr, &err),
            nullptr);
  // Set back to -1 so that the 0 expected next can't be left over from an earlier call.
  err = -1;
  EXPECT_STREQ(
      pex_run_program(obj, PEX_USE_PATH, "true", const_cast<char **>(argv), nullptr, nullptr, &err),
      "PEX_STDERR_TO_PIPE used in the middle of pipeline");
  EXPECT_EQ(err, 0);
  // Input has to be opened before the first program starts, and one has been started here.
  EXPECT_EQ(pex_open_input_pipe(obj, 0), nullptr);
  EXPECT_EQ(errno, EINVAL);
  // Times are kept only with PEX_TIMES. Without it the call answers 0, and the null array does no
  // harm here.
  EXPECT_EQ(pex_get_run_times(obj, 1, nullptr), 0);
  pex_release(obj);

  obj = pex_create(0, "test", nullptr);
  EXPECT_EQ(pex_open_input_pipe(obj, 0), nullptr);  // file mode
  EXPECT_STREQ(pex_run_program(obj, PEX_FINAL, "/bin/true", const_cast<char **>(argv), nullptr,
                               "/no/such/dir/errors", &err),
               "open error file");
  EXPECT_EQ(err, ENOENT);
  // The run before asked for PEX_FINAL and failed, but the chain counts as complete all the same.
  // The bad output name is not even tried, hence the new pipeline below.
  EXPECT_STREQ(pex_run_program(obj, PEX_FINAL, "/bin/true", const_cast<char **>(argv),
                               "/no/such/dir/out", nullptr, &err),
               "pipeline already complete");
  pex_release(obj);

  obj = pex_create(0, "test", nullptr);
  // The text says "temporary" even though the output name came from the caller.
  EXPECT_STREQ(pex_run_program(obj, PEX_FINAL, "/bin/true", const_cast<char **>(argv),
                               "/no/such/dir/out", nullptr, &err),
               "open temporary output file");
  EXPECT_EQ(err, ENOENT);
  pex_release(obj);
}

TEST_F(Pipeline, InputFileIsFedToTheFirstProgramAndRemovedAfterwards) {
  pex_obj *obj = pex_create(0, "test", base_.c_str());
  FILE *in = pex_open_input_file(obj, 0, nullptr);
  ASSERT_NE(in, nullptr);
  // A pipeline takes one input, so a second request is refused while the first is still open.
  EXPECT_EQ(pex_open_input_file(obj, 0, nullptr), nullptr);
  EXPECT_EQ(errno, EINVAL);
  // The text may still sit in the stdio buffer. The test neither flushes nor closes the stream;
  // the pipeline has to do it before cat reads the file.
  std::fputs("data\n", in);
  const char *argv[] = {"cat", nullptr};
  int err;
  ASSERT_EQ(
      pex_run_program(obj, PEX_USE_PATH, "cat", const_cast<char **>(argv), nullptr, nullptr, &err),
      nullptr);
  EXPECT_EQ(read_all(pex_output_stream(obj, 0)), "data\n");
  EXPECT_EQ(pex_open_input_file(obj, 0, nullptr), nullptr);
  pex_release(obj);
  // Two files must be gone: the input file and the one that took cat's output.
  EXPECT_TRUE(list_dir(dir_).empty());
}

TEST_F(Pipeline, InputFileNamedByTheCallerIsKept) {
  const std::string name = dir_ + "/input";
  // With no base, cat's temporary output is not placed under dir_, so the listing at the end
  // concerns the named input alone.
  pex_obj *obj = pex_create(0, "test", nullptr);
  FILE *in = pex_open_input_file(obj, 0, name.c_str());
  ASSERT_NE(in, nullptr);
  std::fputs("mine\n", in);
  const char *argv[] = {"cat", nullptr};
  int err;
  ASSERT_EQ(
      pex_run_program(obj, PEX_USE_PATH, "cat", const_cast<char **>(argv), nullptr, nullptr, &err),
      nullptr);
  EXPECT_EQ(read_all(pex_output_stream(obj, 0)), "mine\n");
  pex_release(obj);
  // Release removes files that the pipeline named itself, not one that the caller named.
  EXPECT_EQ(list_dir(dir_), std::vector<std::string>{"input"});
}

TEST_F(Pipeline, InputPipeFeedsTheFirstProgram) {
  pex_obj *obj = pex_create(PEX_PIPES, "test", nullptr);
  FILE *in = pex_open_input_pipe(obj, 0);
  ASSERT_NE(in, nullptr);
  const char *argv[] = {"tr", "a-z", "A-Z", nullptr};
  int err;
  ASSERT_EQ(
      pex_run_program(obj, PEX_USE_PATH, "tr", const_cast<char **>(argv), nullptr, nullptr, &err),
      nullptr);
  std::fputs("shout\n", in);
  // tr sees the end of its input once this write end is closed. If it stayed open, tr would go on
  // waiting and read_all would never return.
  std::fclose(in);
  EXPECT_EQ(read_all(pex_output_stream(obj, 0)), "SHOUT\n");
  pex_release(obj);
}

// With PEX_TEMP_SUFFIX the output name ".log" is added to base_, giving a file "stage.log" in
// dir_.
TEST_F(Pipeline, FinalOutputNamesAppendAndTakeTheBaseAsPrefix) {
  const char *argv[] = {"echo", "line", nullptr};
  int err;
  // Two separate pipelines write the same file. PEX_APPEND_OUT makes the second add to it, and the
  // first line survives because release does not delete a final output.
  for (int round = 0; round < 2; ++round) {
    pex_obj *obj = pex_create(0, "test", base_.c_str());
    ASSERT_EQ(pex_run_program(obj, PEX_FINAL | PEX_USE_PATH | PEX_TEMP_SUFFIX | PEX_APPEND_OUT,
                              "echo", const_cast<char **>(argv), ".log", nullptr, &err),
              nullptr);
    int status = -1;
    EXPECT_EQ(pex_get_status(obj, 1, &status), 1);
    EXPECT_EQ(status, 0);
    pex_release(obj);
  }
  FILE *f = std::fopen((base_ + ".log").c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(read_all(f), "line\nline\n");
  std::fclose(f);
}

TEST_F(Pipeline, ReleaseTerminatesAndReapsUnwaitedPrograms) {
  pex_obj *obj = pex_create(PEX_TIMES, "test", nullptr);
  const char *argv[] = {"sleep", "30", nullptr};
  int err;
  ASSERT_EQ(pex_run_program(obj, PEX_FINAL | PEX_USE_PATH, "sleep", const_cast<char **>(argv),
                            nullptr, nullptr, &err),
            nullptr);
  // Copied now because the pipeline can't be read after its release.
  const pid_t pid = obj->child_pids[0];
  const auto start = std::chrono::steady_clock::now();
  pex_release(obj);
  // Merely waiting for the sleep would take 30 seconds, so ending within 10 shows that it was
  // terminated.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // No such child any more means that release also collected it and left no zombie.
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(Pipeline, RunTimesWhenRecorded) {
  pex_obj *obj = pex_create(PEX_TIMES, "test", nullptr);
  const char *argv[] = {"true", nullptr};
  int err;
  ASSERT_EQ(pex_run_program(obj, PEX_FINAL | PEX_USE_PATH, "true", const_cast<char **>(argv),
                            nullptr, nullptr, &err),
            nullptr);
  pex_time times[2];
  // One program ran but two entries are requested. The 99 shows that the spare entry is really set
  // to zero.
  times[1].user_seconds = 99;
  EXPECT_EQ(pex_get_run_times(obj, 2, times), 1);
  // A program this short may well use less than a second, so 0 is a valid result.
  EXPECT_GE(times[0].user_seconds, 0);
  EXPECT_EQ(times[1].user_seconds, 0);
  pex_release(obj);
}

TEST_F(Pipeline, TemporaryNamesFromTheBase) {
  const std::string templ = dir_ + "/fixedXXXXXX";
  pex_obj *obj = pex_create(0, "test", templ.c_str());
  char *name = pex_temp_file_name(obj, 0, nullptr);
  ASSERT_NE(name, nullptr);
  // A base that ends in XXXXXX has those characters replaced, so the length does not change.
  EXPECT_EQ(std::strlen(name), templ.size());
  EXPECT_EQ(std::string(name).rfind(dir_ + "/fixed", 0), 0u);
  // The file is created together with its name, which keeps others from taking it. Removing the
  // file and freeing the name are both up to the caller.
  EXPECT_EQ(access(name, F_OK), 0);
  std::remove(name);
  std::free(name);
  pex_release(obj);

  obj = pex_create(0, "test", base_.c_str());
  name = pex_temp_file_name(obj, 0, nullptr);
  // A base without the X ending gets six characters added.
  EXPECT_EQ(std::strlen(name), base_.size() + 6);
  std::remove(name);
  std::free(name);
  char *suffixed = pex_temp_file_name(obj, PEX_TEMP_SUFFIX, ".s");
  EXPECT_EQ(std::string(suffixed), base_ + ".s");
  EXPECT_NE(access(suffixed, F_OK), 0);  // not created by naming
  std::free(suffixed);
  const char *given = "given.o";
  // Without PEX_TEMP_SUFFIX a given name comes back as the same pointer, not a copy. It must not
  // be freed here, as it is a string literal.
  EXPECT_EQ(pex_temp_file_name(obj, 0, given), given);
  pex_release(obj);

  const std::string unusable = dir_ + "/missing/dir/base";
  obj = pex_create(0, "test", unusable.c_str());
  // No file can be created in a directory that does not exist, and that shows as a null name.
  EXPECT_EQ(pex_temp_file_name(obj, 0, nullptr), nullptr);
  pex_release(obj);
}

TEST(TemporaryFiles, CreateTempFileWithSuffix) {
  char *name = create_temp_file(".o");
  const std::string dir = temp_directory();
  ASSERT_EQ(dir.back(), '/');
  const std::string s = name;
  // Directory, the default prefix "cc", six unique characters and ".o": with "/tmp/" that is 5 + 2
  // + 6 + 2 = 15.
  ASSERT_EQ(s.size(), dir.size() + 2 + 6 + 2);
  EXPECT_EQ(s.substr(0, dir.size() + 2), dir + "cc");
  EXPECT_EQ(s.substr(s.size() - 2), ".o");
  struct stat st;
  ASSERT_EQ(stat(name, &st), 0);
  EXPECT_EQ(st.st_size, 0);
  char *other = create_temp_file_with_prefix("xy", nullptr);
  // Compares the text, not the pointers, since s is a copy of the first name.
  EXPECT_NE(std::string(other), s);
  EXPECT_EQ(std::string(other).substr(dir.size(), 2), "xy");
  std::remove(name);
  std::remove(other);
  std::free(name);
  std::free(other);
}

// The directory is chosen once per process, so each case runs in a fresh one.
struct TempDirCase {
  const char *name;
  // True points TMPDIR at a plain file, false at a path that does not exist. TMPDIR is unusable
  // either way, so the choice falls to a later candidate.
  bool tmpdir_unusable;
  bool set_tmp;
  bool expect_tmp;
};

class TemporaryDirectory : public ::testing::TestWithParam<TempDirCase> {};

TEST_P(TemporaryDirectory, FirstUsableCandidate) {
  // This style runs the test program anew for the child. A plain fork would inherit a directory
  // already chosen by an earlier test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TempDirCase c = GetParam();
  // Runs in the child and ends it with a code: 0 for the expected directory, 4 for another one, 3
  // when the preparation failed.
  auto body = [&c]() {
    char tmp_pattern[] = "/tmp/pex_tmpXXXXXX";
    if (mkdtemp(tmp_pattern) == nullptr) std::_Exit(3);
    // Unusable even for root: a plain file without execute permission.
    char bad_pattern[] = "/tmp/pex_badXXXXXX";
    const int fd = mkstemp(bad_pattern);
    if (fd < 0) std::_Exit(3);
    close(fd);
    setenv("TMPDIR", c.tmpdir_unusable ? bad_pattern : "/nonexistent/dir", 1);
    if (c.set_tmp)
      setenv("TMP", tmp_pattern, 1);
    else
      unsetenv("TMP");
    // A TEMP inherited from the environment could otherwise be picked before "/tmp".
    unsetenv("TEMP");
    // mkdtemp gives a name without a final slash, while temp_directory returns one with it.
    const std::string expected = c.expect_tmp ? std::string(tmp_pattern) + "/" : "/tmp/";
    const bool ok = expected == temp_directory();
    // Cleaned up by hand before _Exit, which runs no destructors or exit handlers.
    rmdir(tmp_pattern);
    unlink(bad_pattern);
    std::_Exit(ok ? 0 : 4);
  };
  EXPECT_EXIT(body(), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryDirectory,
    ::testing::Values(TempDirCase{"unusable_tmpdir_falls_to_tmp", true, true, true},
                      TempDirCase{"missing_tmpdir_falls_to_tmp", false, true, true},
                      TempDirCase{"nothing_set_gives_slash_tmp", true, false, false}),
    testsupport::param_names(&TempDirCase::name));

TEST(TemporaryFilesDeathTest, CreationFailureAborts) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs a directory that passes the access check yet refuses new files";
  // The child has to be a fresh process here too, or the TMPDIR set inside it would come too late
  // to be looked at.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern stops after the colon because the system's reason that follows can vary.
  EXPECT_DEATH(
      {
        setenv("TMPDIR", "/proc",
               1);  // searchable and writable to root, but no files can be made there
        create_temp_file(nullptr);
      },
      "Cannot create temporary file in /proc/: ");
}

}  // namespace
