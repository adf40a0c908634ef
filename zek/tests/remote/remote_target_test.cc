// The remote target's operations at the packet level, the test playing the
// stub: Z and z requests and their replies, vCont and the legacy resume
// packets, detach and vKill, and the signal lists.
#include <memory>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/session_reset.h"
#include "zek/tests/remote_test_env.h"

namespace {

using zektest::framed;

// Each test queues the stub's replies first, then calls the operation, then joins, and only then
// checks what was sent. The replies have to be in place before the call because the client waits
// for them inside it.
class RemoteTargetTest : public zektest::RemotePacketTest {
 protected:
  // The base class runs first, since the lines after it fill in remote_. Recording inferior_ptid
  // as the general thread already sent means the request strings expected below contain no thread
  // selection ahead of the packet under test.
  void SetUp() override {
    RemotePacketTest::SetUp();
    arch_ = zekarch_create_sparc32();
    set_target_zekarch(arch_.get());
    inferior_ptid = ptid_t{1, 0, 0};
    remote_.rs.general_thread_sent = inferior_ptid;
  }
  // The session is reset while arch_ still exists. The architecture is a member, so it is
  // destroyed only with the fixture, after this function, and the target's raw pointer to it does
  // not dangle during the reset.
  void TearDown() override {
    zek_session_reset();
    RemotePacketTest::TearDown();
  }
  // The stub acknowledges each request and answers it with REPLIES in turn.
  void stub_answers(std::initializer_list<std::string> replies) { stub_answers_in_turn(replies); }
  // The requests the client sent, their acknowledgements of replies taken out.
  std::string requests() {
    // client_wrote() hands over only what was written since the previous call, so a test that
    // calls requests() twice sees just the later packets the second time.
    std::string wrote = client_wrote(), out;
    for (size_t i = 0; i < wrote.size(); ++i) {
      // Only a '+' between packets is dropped here; one inside a packet is copied with the
      // packet's body. Bytes outside a packet that are neither '+' nor '$' are passed over as
      // well, so a bare control-C never shows up in the result.
      if (wrote[i] == '+') continue;
      if (wrote[i] == '$') {
        // Every '$' must have its '#' by now, which is why callers join first. For "$D#44", i is 0
        // and hash is 2: the body is the one character "D", i becomes 4, the last checksum digit,
        // and the loop's increment steps past the packet.
        size_t hash = wrote.find('#', i);
        if (!out.empty()) out += ' ';
        out += wrote.substr(i + 1, hash - i - 1);
        i = hash + 2;
      }
    }
    return out;
  }

  std::unique_ptr<zekarch> arch_;
};

// One row of the table below: the operation to call, the stub's single reply, the value the
// operation must return and the exact packet body it must have sent.
struct breakpoint_case {
  const char *name;
  int op;  // 0 insert, 1 remove, 2 hardware insert, 3 hardware remove, 4 watch, 5 unwatch
  std::string reply;
  int result;
  std::string request;
};

class RemoteBreakpointTest : public RemoteTargetTest,
                             public ::testing::WithParamInterface<breakpoint_case> {};

TEST_P(RemoteBreakpointTest, AnswersTheBreakpointLayer) {
  const breakpoint_case &c = GetParam();
  // Z0 was accepted before; the others are met for the first time.
  remote_.rs.detected_support[PACKET_Z0] = PACKET_ENABLE;
  bp_target_info bp;
  bp.reqstd_address = bp.placed_address = 0x40001000;
  bp.kind = 4;
  stub_answers({c.reply});
  // No row expects -99, so an op outside 0 to 5 fails the comparison instead of passing by chance.
  int result = -99;
  switch (c.op) {
    case 0:
      result = remote_.insert_breakpoint(arch_.get(), &bp);
      break;
    case 1:
      result = remote_.remove_breakpoint(arch_.get(), &bp, remove_bp_reason::REMOVE_BREAKPOINT);
      break;
    case 2:
      result = remote_.insert_hw_breakpoint(arch_.get(), &bp);
      break;
    case 3:
      result = remote_.remove_hw_breakpoint(arch_.get(), &bp);
      break;
    case 4:
      // The third argument is the watch type and picks the packet digit: type 0 goes out as Z2,
      // and type 1 in the removal below as z3.
      result = remote_.insert_watchpoint(0x40001344, 4, 0, nullptr);
      break;
    case 5:
      result = remote_.remove_watchpoint(0x40001344, 4, 1, nullptr);
      break;
  }
  join();
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(requests(), c.request);
}

// The results are not uniform: an empty reply gives -1 for a hardware breakpoint but 1 for a
// watchpoint, and a failed z0 gives 1 where a failed Z0 gives -1. The name of each row becomes
// part of the test name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Packets, RemoteBreakpointTest,
    ::testing::Values(breakpoint_case{"InsertOk", 0, "OK", 0, "Z0,40001000,4"},
                      breakpoint_case{"InsertError", 0, "E01", -1, "Z0,40001000,4"},
                      breakpoint_case{"RemoveOk", 1, "OK", 0, "z0,40001000,4"},
                      // An accepted Z0 whose z0 gets nothing back is still planted.
                      breakpoint_case{"RemoveEmptyFails", 1, "", 1, "z0,40001000,4"},
                      breakpoint_case{"RemoveError", 1, "E01", 1, "z0,40001000,4"},
                      breakpoint_case{"HardwareInsertEmpty", 2, "", -1, "Z1,40001000,4"},
                      breakpoint_case{"HardwareRemoveOk", 3, "OK", 0, "z1,40001000,4"},
                      breakpoint_case{"WriteWatchpointUnsupported", 4, "", 1, "Z2,40001344,4"},
                      breakpoint_case{"ReadWatchpointRemoveError", 5, "E02", -1, "z3,40001344,4"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemoteTargetTest, HardwareBreakpointErrorWithTextIsRaised) {
  bp_target_info bp;
  bp.reqstd_address = 0x1000;
  // Ten is chosen because it reads differently in the two bases, "a" against "10"; the 4 used in
  // the table would look the same in both.
  bp.kind = 10;
  // The message raised keeps only the text after the second dot, "no room".
  stub_answers({"E.x.no room"});
  EXPECT_EQ(error_of([&] { remote_.insert_hw_breakpoint(arch_.get(), &bp); }),
            "Remote failure reply: no room");
  join();
  // The kind is hexadecimal in Z1, decimal in Z0.
  EXPECT_EQ(requests(), "Z1,1000,a");
}

TEST_F(RemoteTargetTest, WatchStopAnswersTheStopQuestions) {
  stop_reply event;
  remote_.parse_stop_reply("T05thread:1;awatch:40001344;", &event);
  EXPECT_EQ(event.stop_cause, STOP_CAUSE_WATCHPOINT);
  EXPECT_EQ(event.watch_address, 0x40001344u);
}

// ---------------------------------------------------------------------------
// Resumption.

TEST_F(RemoteTargetTest, ContinueAllWithVcont) {
  // The first reply answers the probe, the second the vCont;c itself. resume() does not treat that
  // empty reply as a refusal: the wait for a stop is still pending afterwards.
  stub_answers({"vCont;c;C;s;S", ""});
  remote_.resume(minus_one_ptid, 0, ZEK_SIGNAL_0);
  join();
  EXPECT_EQ(requests(), "vCont? vCont;c");
  EXPECT_TRUE(remote_.rs.awaiting_stop_reply);
  EXPECT_TRUE(remote_.rs.vcont_actions.s);
  EXPECT_FALSE(remote_.rs.vcont_actions.t);
}

// Stepping with a signal selects S, followed by the signal as two hex digits. The p1.2 form,
// process then thread, depends on the multiprocess feature enabled here.
TEST_F(RemoteTargetTest, StepOneThreadWithSignal) {
  remote_.rs.detected_support[PACKET_multiprocess_feature] = PACKET_ENABLE;
  stub_answers({"vCont;c;C;s;S;t", ""});
  remote_.resume(ptid_t{1, 2, 0}, 1, static_cast<zek_signal>(0x0b));
  join();
  EXPECT_EQ(requests(), "vCont? vCont;S0b:p1.2");
}

TEST_F(RemoteTargetTest, VcontPastThePacketSizeIsRefused) {
  // "vCont;S0b:p1.2" and its NUL do not fit a 12-byte packet: nothing is
  // sent past the probe, and nothing is written past the packet.
  remote_.rs.detected_support[PACKET_multiprocess_feature] = PACKET_ENABLE;
  // The action is 14 characters, 15 bytes with its NUL, while the 6 characters of "vCont?" still
  // fit in 12.
  remote_.rs.negotiated_packet_size = 12;
  stub_answers({"vCont;c;C;s;S"});
  EXPECT_EQ(error_of([&] {
              remote_.resume(ptid_t{1, 2, 0}, 1, static_cast<zek_signal>(0x0b));
            }),
            "Packet too long for target.");
  join();
  EXPECT_EQ(requests(), "vCont?");
}

TEST_F(RemoteTargetTest, VcontWithoutContinueFallsBackToLegacyPackets) {
  // A probe reply listing only s and S makes vCont unusable.
  stub_answers({"vCont;s;S", "OK", ""});
  // The replies pair up in order: the list for the probe, OK for Hc0, which selects any thread,
  // and the empty one for s.
  remote_.resume(minus_one_ptid, 1, ZEK_SIGNAL_0);
  join();
  EXPECT_EQ(requests(), "vCont? Hc0 s");
  EXPECT_EQ(remote_.rs.detected_support[PACKET_vCont], PACKET_DISABLE);
  EXPECT_EQ(remote_.rs.legacy_step, true);
}

TEST_F(RemoteTargetTest, LegacyContinueWithSignal) {
  remote_.rs.detected_support[PACKET_vCont] = PACKET_DISABLE;
  // With any thread already recorded as the continue thread, Hc0 is left out, unlike in the test
  // above.
  remote_.rs.continue_thread_sent = any_thread_ptid;
  stub_answers({""});
  remote_.resume(minus_one_ptid, 0, ZEK_SIGNAL_INT);
  join();
  EXPECT_EQ(requests(), "C02");
}

TEST_F(RemoteTargetTest, InterruptSendsControlC) {
  // The interrupt is a single raw byte without framing, so the test reads client_wrote() directly;
  // requests() would discard it.
  remote_.interrupt();
  EXPECT_EQ(client_wrote(), "\003");
  EXPECT_TRUE(remote_.rs.ctrlc_pending);
}

TEST_F(RemoteTargetTest, SignalListsAreSentOnceEach) {
  std::vector<unsigned char> flags(152, 0);
  // The index is the signal number and the packet lists it in hex: 14 becomes e and 20 becomes 14.
  flags[14] = flags[20] = 1;
  stub_answers({"OK"});
  remote_.pass_signals(flags);
  join();
  // No reply is queued for this call. The list equals the one last sent, so nothing goes out.
  remote_.pass_signals(flags);
  EXPECT_EQ(requests(), "QPassSignals:e;14;");
}

// ---------------------------------------------------------------------------
// Process control.

TEST_F(RemoteTargetTest, DetachPacketFollowsMultiprocess) {
  stub_answers({"OK"});
  remote_.send_detach_packet(1);
  join();
  EXPECT_EQ(requests(), "D");
  remote_.rs.detected_support[PACKET_multiprocess_feature] = PACKET_ENABLE;
  stub_answers({"OK"});
  // The process id is written in hex, and only when multiprocess is enabled; the first request
  // above is a bare D.
  remote_.send_detach_packet(0x1a);
  join();
  EXPECT_EQ(requests(), "D;1a");
}

TEST_F(RemoteTargetTest, DetachRefusals) {
  stub_answers({""});
  EXPECT_EQ(error_of([&] { remote_.send_detach_packet(1); }), "Remote doesn't know how to detach");
  join();
  // The empty reply before this did not rule the packet out: D is sent again, and its error reply
  // gives a different message.
  stub_answers({"E01"});
  EXPECT_EQ(error_of([&] { remote_.send_detach_packet(1); }), "Can't detach process.");
  join();
}

// The result separates three outcomes: 0 for killed, 1 for a refusal by the stub and -1 for a
// packet the stub does not know.
TEST_F(RemoteTargetTest, VkillResults) {
  stub_answers({"E01"});
  EXPECT_EQ(remote_.send_vkill(1), 1);
  join();
  stub_answers({"OK"});
  EXPECT_EQ(remote_.send_vkill(1), 0);
  join();
  EXPECT_EQ(requests(), "vKill;1 vKill;1");
  // Forgets what the earlier replies established about vKill, so the empty reply meets a packet
  // not yet tried.
  remote_.rs.detected_support = {};
  stub_answers({""});
  EXPECT_EQ(remote_.send_vkill(1), -1);
  join();
  // The packet is now known to be unsupported, so -1 comes back without a request, and the single
  // vKill below belongs to the call before.
  EXPECT_EQ(remote_.send_vkill(1), -1);
  EXPECT_EQ(requests(), "vKill;1");
}

}  // namespace

// ---------------------------------------------------------------------------
// Waiting in all-stop mode.

class RemoteWaitTest : public RemoteTargetTest {
 protected:
  void SetUp() override {
    RemoteTargetTest::SetUp();
    set_inferior_process(current_inferior(), 1);
    // The process's main thread, as connecting made it.
    switch_to_thread(add_thread_silent(ptid_t{1, 0, 0}));
    remote_.rs.general_thread_sent = inferior_ptid;
    // Stands in for a resume. Without it wait() returns at once, as the last test shows.
    remote_.rs.awaiting_stop_reply = true;
  }
  // The stub's packets must be queued with stub_sends() before this is called, because wait()
  // reads them before it returns.
  ptid_t wait(target_waitstatus *status) {
    ptid_t ptid = remote_.wait(minus_one_ptid, status, 0);
    join();
    return ptid;
  }
};

TEST_F(RemoteWaitTest, StopReplyNamesAThreadAndAWatchpoint) {
  stub_sends(framed("T05thread:1;watch:40001360;"));
  target_waitstatus status;
  ptid_t ptid = wait(&status);
  EXPECT_EQ(status.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_EQ(status.value, ZEK_SIGNAL_TRAP);
  // The reply gives only thread 1, so the process comes from the current inferior. SetUp added
  // just {1, 0, 0}; the entry looked up below exists because of wait().
  EXPECT_EQ(ptid, (ptid_t{1, 1, 0}));
  EXPECT_FALSE(remote_.rs.awaiting_stop_reply);
  EXPECT_EQ(remote_.rs.general_thread_sent, ptid);
  thread_info *tp = thread_by_ptid(ptid);
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(get_remote_thread_info(tp)->stop_cause, STOP_CAUSE_WATCHPOINT);
  EXPECT_EQ(get_remote_thread_info(tp)->watch_address, 0x40001360u);
}

TEST_F(RemoteWaitTest, ConsoleOutputThenStop) {
  // The O packet carries hex text: 48 is H, 69 is i and 0a a newline. Printing it does not end the
  // wait, which goes on to the S02.
  stub_sends(framed("O48690a") + framed("S02"));
  target_waitstatus status;
  wait(&status);
  EXPECT_EQ(out_.string(), "Hi\n");
  EXPECT_EQ(status.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_EQ(status.value, ZEK_SIGNAL_INT);
}

TEST_F(RemoteWaitTest, ExitForgetsTheStubsThread) {
  stub_sends(framed("W2a"));
  target_waitstatus status;
  ptid_t ptid = wait(&status);
  EXPECT_EQ(status.kind, TARGET_WAITKIND_EXITED);
  // The exit status is hex in the packet: 2a is 42.
  EXPECT_EQ(status.value, 42);
  EXPECT_EQ(ptid, (ptid_t{1, 0, 0}));
  EXPECT_EQ(remote_.rs.general_thread_sent, minus_one_ptid);
}

TEST_F(RemoteWaitTest, ErrorReplyCountsAsAStop) {
  stub_sends(framed("E01"));
  target_waitstatus status;
  wait(&status);
  EXPECT_EQ(status.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_EQ(status.value, ZEK_SIGNAL_0);
  EXPECT_EQ(err_.string(), "\nwarning: Remote failure reply: E01\n");
}

TEST_F(RemoteWaitTest, RefusedSignalIsDroppedAndTheProgramContinued) {
  // Sets the state that a legacy C02 would have left, without sending it, so the only request seen
  // below is the c that follows the refusal.
  remote_.rs.legacy_signal = ZEK_SIGNAL_INT;
  remote_.rs.legacy_step = false;
  // The empty reply to C02, the acknowledgement of "c", then its stop.
  stub_sends(framed("") + "+" + framed("S05"));
  target_waitstatus status;
  wait(&status);
  EXPECT_EQ(out_.string(), "Can't send signals to this remote system.  SIGINT not sent.\n");
  EXPECT_EQ(requests(), "c");
  EXPECT_EQ(status.value, ZEK_SIGNAL_TRAP);
}

// The program did stop: the parser's complaint is a warning, and the stop
// is a failure reply's, so that the thread is not left running.
TEST_F(RemoteWaitTest, MalformedStopReplyIsAStopWithAWarning) {
  // Differs from a well-formed reply only in the missing semicolon after the thread number.
  stub_sends(framed("T05thread:1"));
  target_waitstatus status;
  wait(&status);
  EXPECT_EQ(status.kind, TARGET_WAITKIND_STOPPED);
  EXPECT_EQ(status.value, ZEK_SIGNAL_0);
  EXPECT_FALSE(remote_.rs.awaiting_stop_reply);
  EXPECT_EQ(err_.string(), "\nwarning: Remote register badly formatted: T05thread:1\nhere: \n");
}

TEST_F(RemoteWaitTest, NothingResumedNothingToWaitFor) {
  remote_.rs.awaiting_stop_reply = false;
  target_waitstatus status;
  // Calls the target directly, since no stub exchange was started and there is nothing to join.
  EXPECT_EQ(remote_.wait(minus_one_ptid, &status, 0), minus_one_ptid);
  EXPECT_EQ(status.kind, TARGET_WAITKIND_NO_RESUMED);
}
