// The remote client's packet layer against bytes written by hand on the
// other end of a socket pair: framing, acknowledgements, run-length
// decoding, the received-size cap, the trace, qSupported negotiation and
// the stop-reply parser, with the encodings they rest on.
#include "zek/support/scope_exit.h"
#include "zek/tests/remote_test_env.h"

namespace {

using zektest::framed;
using zektest::RemotePacketTest;

// ---------------------------------------------------------------------------
// Receiving.

struct receive_case {
  const char *name;
  std::string stub;  // bytes from the stub
  bool no_ack;
  int result;          // length, or -1
  std::string data;    // the packet's data when received
  std::string client;  // what the client answered
  std::string stdout_text;
  int stale = 0;               // answers still owed to an earlier request's copies
  bool awaiting_stop = false;  // a resumption is out
};

class RemoteReceiveTest : public RemotePacketTest,
                          public ::testing::WithParamInterface<receive_case> {};

TEST_P(RemoteReceiveTest, Receives) {
  const receive_case &c = GetParam();
  remote_.rs.ack_disabled = c.no_ack;
  remote_.rs.stale_answers = std::string(static_cast<size_t>(c.stale), '?');
  remote_.rs.awaiting_stop_reply = c.awaiting_stop;
  stub_sends(c.stub);
  int result = remote_.receive_packet(false);
  // The acknowledgement of a packet goes out with the next write.
  remote_.flush_owed_ack();
  join();
  EXPECT_EQ(result, c.result);
  if (c.result >= 0) {
    EXPECT_EQ(std::string(remote_.rs.buf.data(), static_cast<size_t>(result)), c.data);
  } else if (!c.data.empty()) {
    // A refused packet's data never passes for a reply.
    EXPECT_STREQ(remote_.rs.buf.data(), c.data.c_str());
  }
  EXPECT_EQ(client_wrote(), c.client);
  EXPECT_EQ(out_.string(), c.stdout_text);
}

const std::string bad_ok = "$OK#00";

INSTANTIATE_TEST_SUITE_P(
    Framing, RemoteReceiveTest,
    ::testing::Values(
        // 0x61, "*", 0x22: five more copies; the checksum covers all three.
        receive_case{"RunLength", framed("a*\""), false, 6, "aaaaaa", "+", ""},
        receive_case{"RunLengthThenData", framed("x*!yz"), false, 7, "xxxxxyz", "+", ""},
        receive_case{"BadChecksumThenGood", bad_ok + framed("OK"), false, 2, "OK", "-+", ""},
        // The third is taken with "+", not refused: the copy a "-" asks
        // for would come after the read gave up.
        receive_case{"ThreeBadChecksums", bad_ok + bad_ok + bad_ok, false, -1, "timeout", "--+",
                     "Ignoring packet error, continuing...\n"},
        receive_case{"RunLengthFirst", framed("*\"") + framed("OK"), false, 2, "OK", "-+",
                     "Invalid run length encoding: \n"},
        receive_case{"RunLengthCountTooSmall", framed("ab*\x1c") + framed("OK"), false, 2, "OK",
                     "-+", "Invalid run length encoding: ab\n"},
        // The packet cut by another is refused; silences are not (the stub
        // would send its previous answer again).
        receive_case{"NewPacketInsideOld", "$abc" + framed("OK"), false, -1, "", "-+",
                     "Ignoring packet error, continuing...\n"},
        receive_case{"NoiseBeforePacket", "xyz+" + framed("OK"), false, 2, "OK", "+", ""},
        receive_case{"UpperCaseChecksum", "$OK#9A", false, 2, "OK", "+", ""},
        receive_case{"NoAckAcceptsBadChecksum", bad_ok, true, 2, "OK", "", ""},
        // A packet past the cap is drained to its "#" and refused like a bad one.
        receive_case{"Overlong", "$" + std::string(70000, 'a') + "#00" + framed("OK"), false, 2,
                     "OK", "-+", ""},
        receive_case{"OverlongByRunLength",
                     "$a" +
                         [] {
                           std::string s;
                           for (int i = 0; i < 400; ++i) s += "*\xfe";
                           return s;
                         }() +
                         "#00" + framed("OK"),
                     false, 2, "OK", "-+", ""},
        // An answer owed to an earlier copy is dropped; its "+" goes after
        // the refusal of the damaged answer behind it: before it, qemu's
        // stub would take it for that answer's and not send it again.
        receive_case{"OwedAnswerAckedAfterTheRefusal", framed("11") + "$22#00" + framed("22"),
                     false, 2, "22", "-++", "", 1},
        // A damaged one owed to an earlier copy is dropped too; the packet
        // that cut it short is read whole.
        receive_case{"OwedAnswerCutByTheNext", "$11" + framed("22"), false, 2, "22", "++", "", 1},
        receive_case{"OwedAnswerCutInItsChecksum", "$11#6" + framed("22"), false, 2, "22", "++", "",
                     1},
        // The stop reply has no other copy to come: damaged ones are
        // refused past the three tries of an answer.
        receive_case{"DamagedStopRepliesRefused", "$T05#00$T05#00$T05#00" + framed("T05"), false, 3,
                     "T05", "---+", "", 0, true}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemotePacketTest, StopReplyDamagedPastTheBoundGivesTheLineUp) {
  remote_.rs.awaiting_stop_reply = true;
  std::string copies;
  for (int i = 0; i < 10; ++i) copies += "$T05#00";
  stub_sends(copies);
  std::string message = error_of([&] { remote_.receive_packet(false); });
  EXPECT_EQ(message,
            "Remote stop reply could not be read: 10 copies came damaged.  Target disconnected.");
  EXPECT_EQ(client_wrote(), "---------");
}

TEST_F(RemotePacketTest, OwedAnswerAloneIsNoNotification) {
  // The answer dropped as owed, and then silence: its "+" goes out (the
  // stub may wait for it), and when nothing follows, this request's answer
  // may have been the one dropped, so the line is given up; the dropped
  // packet's text is never taken for anything.
  zek_session.remote_debug = 1;
  remote_.rs.stale_answers = "?";
  stub_sends(framed("11"));
  std::string message = error_of([&] { remote_.receive_packet(false); });
  EXPECT_NE(message.find("an answer owed did not come in time"), std::string::npos) << message;
  EXPECT_EQ(log_.string().find("Notification"), std::string::npos) << log_.string();
  EXPECT_EQ(client_wrote(), "+");
}

TEST_F(RemotePacketTest, OverlongPacketDoesNotGrowTheBuffer) {
  stub_sends("$" + std::string(300000, 'b') + "#00" + framed("OK"));
  EXPECT_EQ(remote_.receive_packet(false), 2);
  join();
  EXPECT_LE(remote_.rs.buf.size(), remote_.received_packet_cap() + 1);
}

TEST_F(RemotePacketTest, LargeReplyGrowsTheBuffer) {
  std::string data(20000, 'c');
  stub_sends(framed(data));
  EXPECT_EQ(remote_.receive_packet(false), 20000);
  join();
  EXPECT_EQ(std::string(remote_.rs.buf.data()), data);
}

TEST_F(RemotePacketTest, NotificationBeforeReplyIsParkedUnacknowledged) {
  std::string note = "Stop:T05thread:1;";
  unsigned sum = 0;
  for (unsigned char ch : note) sum += ch;
  char tail[4];
  std::snprintf(tail, sizeof tail, "#%02x", sum & 0xff);
  stub_sends("%" + note + tail + framed("OK"));
  EXPECT_EQ(remote_.receive_packet(false), 2);
  remote_.flush_owed_ack();
  join();
  EXPECT_EQ(client_wrote(), "+");
  ASSERT_NE(remote_.rs.notifications->pending_event, nullptr);
  EXPECT_EQ(remote_.rs.notifications->pending_event->ws.value, ZEK_SIGNAL_TRAP);
}

TEST_F(RemotePacketTest, EndOfFileClosesTheConnection) {
  close(peer_);
  peer_ = -1;
  zek_error_code code = ERRCODE_NONE;
  std::string message;
  try {
    remote_.receive_packet(false);
  } catch (const zek_exception_error &ex) {
    code = ex.error;
    message = ex.what();
  }
  EXPECT_EQ(code, ERRCODE_TARGET_CLOSED);
  EXPECT_EQ(message, "Remote connection closed");
}

// ---------------------------------------------------------------------------
// Sending.

struct send_case {
  const char *name;
  std::string stub;
  int result;
  std::string client;
};

class RemoteSendTest : public RemotePacketTest, public ::testing::WithParamInterface<send_case> {};

TEST_P(RemoteSendTest, Sends) {
  const send_case &c = GetParam();
  stub_sends_after_request(c.stub);
  int result = remote_.putpkt("g");
  join();
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(client_wrote(), c.client);
}

INSTANTIATE_TEST_SUITE_P(
    Framing, RemoteSendTest,
    ::testing::Values(send_case{"Acknowledged", "+", 1, "$g#67"},
                      send_case{"NakThenAck", "-+", 1, "$g#67$g#67"},
                      // A packet instead of "+" is held, its "+" kept for
                      // the next write (a stub that keeps only its latest
                      // packet for a "-" would take it for that one's).
                      send_case{"PacketBeforeAck", framed("OK") + "+", 1, "$g#67"},
                      send_case{"RunLengthPacketBeforeAck", framed("a*\"") + "+", 1, "$g#67"},
                      send_case{"FourNaks", "----", 0, "$g#67$g#67$g#67$g#67"},
                      send_case{"JunkThenAck", "zz+", 1, "$g#67"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemotePacketTest, AnswerIsThePacketAfterTheAck) {
  // A late copy of an earlier answer, then the request's "+" and answer.
  stub_sends_after_request(framed("11") + "+" + framed("22"));
  EXPECT_EQ(remote_.putpkt("m0,1"), 1);
  EXPECT_EQ(remote_.receive_packet(false), 2);
  remote_.flush_owed_ack();
  join();
  EXPECT_STREQ(remote_.rs.data(), "22");
  EXPECT_EQ(client_wrote(), "$m0,1#fa++");
}

TEST_F(RemotePacketTest, AnswerBeforeTheAckAnswersACopy) {
  // The first copy's answer comes where the second copy's "+" is awaited,
  // then that "+" and the second answer: both copies are answered, and the
  // next request's answer is not dropped as owed.
  answer_twice(framed("11") + "+" + framed("11"), "+" + framed("22"));
  EXPECT_EQ(remote_.putpkt("m0,1"), 1);
  EXPECT_EQ(remote_.receive_packet(false), 2);
  EXPECT_EQ(remote_.putpkt("m1,1"), 1);
  EXPECT_EQ(remote_.receive_packet(false), 2);
  join();
  EXPECT_STREQ(remote_.rs.buf.data(), "22");
}

TEST_F(RemotePacketTest, RefusalBeforeTheNextRequestOwesNothing) {
  // The first copy answered, the second refused ("-") after that answer:
  // the refused copy is owed nothing.
  answer_twice("+" + framed("11") + "-", "+" + framed("22"));
  EXPECT_EQ(remote_.putpkt("m0,1"), 1);
  EXPECT_EQ(remote_.receive_packet(false), 2);
  EXPECT_EQ(remote_.putpkt("m1,1"), 1);
  EXPECT_EQ(remote_.receive_packet(false), 2);
  join();
  EXPECT_STREQ(remote_.rs.buf.data(), "22");
}

TEST_F(RemotePacketTest, StopBeforeAckOfResumeIsTheStop) {
  // The resumption's own stop with its "+" behind it: taken, not dropped
  // (the wait for the stop would never end), and the resumption is not
  // sent again.  Its "+" goes out once the stop is taken.
  stub_sends_after_request(framed("T05") + "+");
  EXPECT_EQ(remote_.putpkt("c"), 1);
  EXPECT_EQ(remote_.receive_packet(false), 3);
  remote_.flush_owed_ack();
  join();
  EXPECT_STREQ(remote_.rs.buf.data(), "T05");
  EXPECT_EQ(client_wrote(), "$c#63+");
}

TEST_F(RemotePacketTest, NoStopBeforeAckOfResumeGoesWithoutAck) {
  // A copy of an earlier answer read where the resumption's "+" is due:
  // the program may be running, and a stub may stop it at any byte.
  stub_sends_after_request(framed("OK") + "+");
  EXPECT_EQ(remote_.putpkt("c"), 1);
  remote_.flush_owed_ack();
  join();
  EXPECT_EQ(client_wrote(), "$c#63");
}

TEST_F(RemotePacketTest, StopLikeTheLastAnswerBeforeAckGivesTheLineUp) {
  // The last answer again may be the line's copy of it, with the stop
  // still to come: nothing tells them apart.
  stub_sends(framed("T05"));
  EXPECT_EQ(remote_.receive_packet(false), 3);
  join();
  stub_sends_after_request(framed("T05") + "+");
  std::string message;
  try {
    remote_.putpkt("c");
  } catch (const zek_exception_error &ex) {
    message = ex.what();
  }
  join();
  EXPECT_NE(message.find("out of step"), std::string::npos);
}

TEST_F(RemotePacketTest, AckAndNextRequestGoInOneWrite) {
  stub_sends(framed("OK"));
  EXPECT_EQ(remote_.receive_packet(false), 2);
  join();
  EXPECT_EQ(client_wrote(), "");
  stub_sends_after_request("+");
  remote_.putpkt("g");
  join();
  EXPECT_EQ(client_wrote(), "+$g#67");
}

TEST_F(RemotePacketTest, NotificationWhileWaitingForAckResetsTheCount) {
  // Three naks, a notification, then three more: seven transmissions in all
  // would be refused without the reset.
  std::string note = "%Stop:T05thread:1;#" + [] {
    unsigned sum = 0;
    for (unsigned char ch : std::string("Stop:T05thread:1;")) sum += ch;
    char t[3];
    std::snprintf(t, sizeof t, "%02x", sum & 0xff);
    return std::string(t);
  }();
  stub_sends_after_request("---" + note + "---+");
  EXPECT_EQ(remote_.putpkt("g"), 1);
  join();
  EXPECT_NE(remote_.rs.notifications->pending_event, nullptr);
}

TEST_F(RemotePacketTest, NoAckModeSendsOnceWithoutWaiting) {
  remote_.rs.ack_disabled = true;
  EXPECT_EQ(remote_.putpkt("m0,4"), 0);
  EXPECT_EQ(client_wrote(), "$m0,4#fd");
}

TEST_F(RemotePacketTest, TraceCutsLongPackets) {
  zek_session.remote_debug = 1;
  std::string data(600, 'd');
  stub_sends(framed(data));
  remote_.receive_packet(false);
  join();
  EXPECT_EQ(log_.string(), "Packet received: " + std::string(512, 'd') + "[88 bytes omitted]\n");
  log_.clear();
  stub_sends_after_request("+");
  remote_.putpkt("qC");
  join();
  EXPECT_EQ(log_.string(), "Sending packet: $qC#b4...Ack\n");
}

// ---------------------------------------------------------------------------
// Encodings.

class RemoteEncodingTest : public zektest::UiTest {};

TEST_F(RemoteEncodingTest, ClassifiesReplies) {
  struct {
    const char *reply;
    packet_result result;
  } cases[] = {{"", PACKET_UNKNOWN}, {"E01", PACKET_ERROR}, {"E.text", PACKET_ERROR},
               {"E1", PACKET_OK},    {"E012", PACKET_OK},   {"EZZ", PACKET_OK},
               {"OK", PACKET_OK}};
  for (const auto &c : cases) EXPECT_EQ(classify_reply(c.reply), c.result) << c.reply;
}

TEST_F(RemoteEncodingTest, ParsesThreadIds) {
  const char *rest;
  EXPECT_EQ(parse_remote_thread_id("p1a.2b;", &rest), (ptid_t{26, 43, 0}));
  EXPECT_STREQ(rest, ";");
  EXPECT_EQ(parse_remote_thread_id("p5.-1", nullptr), (ptid_t{5, -1, 0}));
  ptid_t saved = inferior_ptid;
  inferior_ptid = null_ptid;
  EXPECT_EQ(parse_remote_thread_id("7", nullptr), (ptid_t{42000, 7, 0}));
  EXPECT_EQ(parse_remote_thread_id(";", nullptr), null_ptid);
  inferior_ptid = saved;
  EXPECT_EQ(error_of([] { parse_remote_thread_id("p1a", nullptr); }), "invalid remote ptid: p1a");
}

TEST_F(RemoteEncodingTest, EscapesWholeUnitsOnly) {
  const zek_byte data[] = {'a', '}', '#', 'b'};
  zek_byte out[8];
  int units = 0;
  // "a" and the escaped "}" fill four bytes; "#" would need two more.
  EXPECT_EQ(escape_binary_data(data, 4, 1, out, &units, 4), 3);
  EXPECT_EQ(units, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 3), "a}]");
  EXPECT_EQ(escape_binary_data(data, 4, 1, out, &units, 8), 6);
  EXPECT_EQ(units, 4);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out), 6),
            "a}]}\x03"
            "b");
}

TEST_F(RemoteEncodingTest, UnescapeRefusesTruncatedAndOversizedData) {
  zek_byte out[4];
  const zek_byte good[] = {'}', ']', 'x'};
  EXPECT_EQ(unescape_binary_data(good, 3, out, 4), 2);
  EXPECT_EQ(out[0], '}');
  const zek_byte cut[] = {'a', '}'};
  EXPECT_EQ(error_of([&] { unescape_binary_data(cut, 2, out, 4); }),
            "Unmatched escape character in target response.");
  const zek_byte big[] = {'1', '2', '3', '4', '5'};
  EXPECT_EQ(error_of([&] { unescape_binary_data(big, 5, out, 4); }),
            "Received too much data from the target.");
}

TEST_F(RemoteEncodingTest, HexNumbersAndDigits) {
  char text[20];
  EXPECT_EQ(write_hex_number(text, 0), 1);
  EXPECT_STREQ(text, "0");
  write_hex_number(text, 0xdeadbeef);
  EXPECT_STREQ(text, "deadbeef");
  ULONGEST value;
  EXPECT_STREQ(parse_hex_number("1F2g", &value), "g");
  EXPECT_EQ(value, 0x1f2u);
  EXPECT_EQ(error_of([] { hex_digit_value('z'); }), "Reply contains invalid hex digit 122");
  zek_byte out[4];
  EXPECT_EQ(decode_hex_bytes("0a0b0", out, 4), 2);
  EXPECT_EQ(decode_hex_to_text("414243", 2), "AB");
  char room_text[4];
  char *pos = room_text;
  int room = 3;
  EXPECT_EQ(error_of([&] { append_packet_text(&pos, &room, "abcd"); }),
            "Packet too long for target.");
}

// ---------------------------------------------------------------------------
// qSupported.

struct supported_case {
  const char *name;
  std::string reply;
  long long packet_size;
  std::vector<std::pair<int, packet_support>> support;
  std::string warnings;
};

class RemoteSupportedTest : public RemotePacketTest,
                            public ::testing::WithParamInterface<supported_case> {};

TEST_P(RemoteSupportedTest, Negotiates) {
  const supported_case &c = GetParam();
  stub_sends_after_request("+" + framed(c.reply));
  remote_.query_supported_features();
  join();
  EXPECT_EQ(remote_.rs.negotiated_packet_size, c.packet_size);
  for (const auto &[packet, support] : c.support)
    EXPECT_EQ(remote_.rs.detected_support[packet], support)
        << remote_packet_settings()[packet].name;
  EXPECT_EQ(err_.string(), c.warnings);
  EXPECT_GE(static_cast<long long>(remote_.rs.buf.size()), c.packet_size);
}

INSTANTIATE_TEST_SUITE_P(
    Features, RemoteSupportedTest,
    ::testing::Values(
        supported_case{"SizeAndFeatures",
                       "PacketSize=3fff;qXfer:features:read+;multiprocess-",
                       16383,
                       {{PACKET_qXfer_features, PACKET_ENABLE},
                        {PACKET_multiprocess_feature, PACKET_DISABLE},
                        {PACKET_QStartNoAckMode, PACKET_DISABLE},
                        {PACKET_vContSupported, PACKET_DISABLE}},
                       ""},
        supported_case{
            "EmptyItem",
            "swbreak+;;hwbreak+",
            0,
            {{PACKET_swbreak_feature, PACKET_ENABLE}, {PACKET_hwbreak_feature, PACKET_ENABLE}},
            "\nwarning: empty item in \"qSupported\" response\n"},
        supported_case{"UnexpectedValue",
                       "foo=bar;QStartNoAckMode=1",
                       0,
                       {{PACKET_QStartNoAckMode, PACKET_SUPPORT_UNKNOWN}},
                       "\nwarning: Remote qSupported response supplied an unexpected value for "
                       "\"QStartNoAckMode\".\n"},
        // A size below what the client's own requests need, or one that
        // would make every buffer huge, is taken at the nearest bound.
        supported_case{"SizeBelowTheFloor", "PacketSize=1", 64, {}, ""},
        supported_case{"SizePastTheCeiling", "PacketSize=7fffffff", 0x100000, {}, ""},
        supported_case{"BadSize",
                       "PacketSize=zz",
                       0,
                       {},
                       "\nwarning: Remote target reported \"PacketSize\" with a bad size: "
                       "\"zz\".\n"},
        supported_case{"SizeWithoutValue",
                       "PacketSize=;QNonStop?",
                       0,
                       {{PACKET_QNonStop, PACKET_SUPPORT_UNKNOWN}},
                       "\nwarning: Remote target reported \"PacketSize\" without a size.\n"},
        supported_case{"UnknownSuffix",
                       "multiprocess!",
                       0,
                       {{PACKET_multiprocess_feature, PACKET_DISABLE}},
                       "\nwarning: unrecognized item \"multiprocess!\" in \"qSupported\" "
                       "response\n"},
        supported_case{"ErrorReply",
                       "E01",
                       0,
                       {{PACKET_qSupported, PACKET_ENABLE}},
                       "\nwarning: Remote failure reply: E01\n"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

TEST_F(RemotePacketTest, PacketSettingOffLeavesFeatureOutOfTheQuery) {
  remote_packet_settings()[PACKET_multiprocess_feature].user_choice = AUTO_BOOLEAN_FALSE;
  stub_sends_after_request("+" + framed(""));
  remote_.query_supported_features();
  join();
  remote_packet_settings()[PACKET_multiprocess_feature].user_choice = AUTO_BOOLEAN_AUTO;
  EXPECT_EQ(client_wrote().substr(0, 30), "$qSupported:swbreak+;hwbreak+;");
}

TEST_F(RemotePacketTest, NoAnswerTeachesNothing) {
  // A request nobody answered: the "timeout" left in the buffer is no OK.
  stub_sends_after_request("+");
  remote_.putpkt("P42=0");
  EXPECT_EQ(remote_.receive_packet(false), -1);
  join();
  EXPECT_EQ(error_of([&] { remote_.packet_ok(remote_.rs.buf.data(), PACKET_P); }),
            "Remote target did not answer in time.");
  EXPECT_EQ(remote_.rs.detected_support[PACKET_P], PACKET_SUPPORT_UNKNOWN);
}

TEST_F(RemotePacketTest, PacketOkLearnsAndRefuses) {
  packet_config &vcont = remote_packet_settings()[PACKET_vCont];
  packet_support &detected = remote_.rs.detected_support[PACKET_vCont];
  EXPECT_EQ(remote_.packet_ok("", PACKET_vCont), PACKET_UNKNOWN);
  EXPECT_EQ(detected, PACKET_DISABLE);
  EXPECT_NE(internal_error_of([&] { remote_.packet_ok("OK", PACKET_vCont); }), "");
  detected = PACKET_ENABLE;
  EXPECT_EQ(error_of([&] { remote_.packet_ok("", PACKET_vCont); }),
            "Protocol error: vCont (verbose-resume) conflicting enabled responses.");
  vcont.user_choice = AUTO_BOOLEAN_TRUE;
  EXPECT_EQ(error_of([&] { remote_.packet_ok("", PACKET_vCont); }),
            "Enabled packet vCont (verbose-resume) not recognized by stub");
  vcont.user_choice = AUTO_BOOLEAN_AUTO;
}

TEST_F(RemotePacketTest, SupportLearntIsTheConnections) {
  // The user's choice is the session's; what a stub answered is not seen
  // by another connection.
  EXPECT_EQ(remote_.packet_ok("", PACKET_vCont), PACKET_UNKNOWN);
  remote_target second;
  EXPECT_EQ(second.packet_support_for(PACKET_vCont), PACKET_SUPPORT_UNKNOWN);
  EXPECT_EQ(remote_.packet_support_for(PACKET_vCont), PACKET_DISABLE);
  scoped_restore_value forced(remote_packet_settings()[PACKET_vCont].user_choice,
                              AUTO_BOOLEAN_TRUE);
  EXPECT_EQ(second.packet_support_for(PACKET_vCont), PACKET_ENABLE);
}

// ---------------------------------------------------------------------------
// Stop replies.

struct stop_case {
  const char *name;
  const char *reply;
  std::string error;
  target_waitkind kind;
  int value;
  ptid_t ptid;
  int cause;
  CORE_ADDR watch;
};

class RemoteStopReplyTest : public RemotePacketTest,
                            public ::testing::WithParamInterface<stop_case> {};

TEST_P(RemoteStopReplyTest, Parses) {
  const stop_case &c = GetParam();
  stop_reply event;
  ptid_t saved = inferior_ptid;
  inferior_ptid = ptid_t{42000, 0, 0};
  std::string message = error_of([&] { remote_.parse_stop_reply(c.reply, &event); });
  inferior_ptid = saved;
  EXPECT_EQ(message, c.error);
  if (!c.error.empty()) return;
  EXPECT_EQ(event.ws.kind, c.kind);
  EXPECT_EQ(event.ws.value, c.value);
  EXPECT_EQ(event.ptid, c.ptid);
  EXPECT_EQ(event.stop_cause, c.cause);
  EXPECT_EQ(event.watch_address, c.watch);
}

constexpr ptid_t thread1{42000, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Replies, RemoteStopReplyTest,
    ::testing::Values(
        stop_case{"Signal", "S05", "", TARGET_WAITKIND_STOPPED, 5, null_ptid, 0, 0},
        stop_case{"UnknownSignal", "S9b", "", TARGET_WAITKIND_STOPPED, 143, null_ptid, 0, 0},
        stop_case{"ThreadAndWatch", "T05thread:1;watch:1000;", "", TARGET_WAITKIND_STOPPED, 5,
                  thread1, STOP_CAUSE_WATCHPOINT, 0x1000},
        stop_case{"MultiprocessThread", "T02thread:p1a.2b;", "", TARGET_WAITKIND_STOPPED, 2,
                  (ptid_t{26, 43, 0}), 0, 0},
        stop_case{"UnknownKeySkipped", "T05foo:bar;thread:1;", "", TARGET_WAITKIND_STOPPED, 5,
                  thread1, 0, 0},
        stop_case{"Exited", "W00;process:1a", "", TARGET_WAITKIND_EXITED, 0, (ptid_t{26, 0, 0}), 0,
                  0},
        stop_case{"ExitedCode", "W2a", "", TARGET_WAITKIND_EXITED, 42, (ptid_t{42000, 0, 0}), 0, 0},
        stop_case{"Killed", "X09", "", TARGET_WAITKIND_SIGNALLED, 9, (ptid_t{42000, 0, 0}), 0, 0},
        stop_case{"NoResumed", "N", "", TARGET_WAITKIND_NO_RESUMED, 0, minus_one_ptid, 0, 0},
        stop_case{"ExitJunk", "W00;junk", "unknown stop reply packet: W00;junk",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0},
        stop_case{"MissingColon", "T05thread",
                  "Malformed packet(a) (missing colon): thread\nPacket: 'T05thread'\n",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0},
        stop_case{"MissingRegisterNumber", "T05:12;",
                  "Malformed packet(a) (missing register number): :12;\nPacket: 'T05:12;'\n",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0},
        stop_case{"MissingSemicolon", "T05thread:1",
                  "Remote register badly formatted: T05thread:1\nhere: ", TARGET_WAITKIND_IGNORE, 0,
                  null_ptid, 0, 0},
        stop_case{"BadThread", "T05thread:p1a;", "invalid remote ptid: p1a;",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0},
        stop_case{"SwbreakNotAgreed", "T05swbreak:;", "Unexpected swbreak stop reason",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0},
        stop_case{"ThreadExitWithoutId", "w00", "stop reply packet badly formatted: w00",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0},
        stop_case{"SignalCut", "S", "Invalid remote reply: S", TARGET_WAITKIND_IGNORE, 0, null_ptid,
                  0, 0},
        stop_case{"SignalNotHex", "Szz", "Reply contains invalid hex digit 122",
                  TARGET_WAITKIND_IGNORE, 0, null_ptid, 0, 0}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

}  // namespace
