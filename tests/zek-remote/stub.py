#!/usr/bin/env python3
"""A scripted remote-protocol stub for the debugger's tests.

Speaks on standard input and output (for "target remote | python3 stub.py
CASE") or, with --listen PORTFILE, on a free loopback port whose number it
writes to PORTFILE.  It plays the case file line by line:

  expect REGEX     read the client's next packet; its data must match REGEX whole
  reply TEXT       send TEXT as a packet (an empty TEXT is the empty reply)
  notify TEXT      send TEXT as a notification (%...#cc)
  raw BYTES        send BYTES unframed; Python escapes (\\x03), and {N*c}
                   for c repeated N times
  hold REGEX       read the client's next packet like expect, without
                   acknowledging it: a stub that stalls, so that the client
                   sends it again (hold it twice to take the copy as well)
  reply-repeated TEXT  send TEXT as a packet, then the acknowledgement and
                   the packet again, in one write: a link that repeats the
                   stub's frames (or a stub given the request twice)
  answer-held N TEXT   acknowledge and answer TEXT to N copies held before,
                   in one write: a stub whose acknowledgements were held
  flood N TEXT     send TEXT as a packet N times, each acknowledged, or
                   until the client sends a packet in place of the "+"
  expect-ack       the next byte from the client must be "+"
  expect-nak       the next byte from the client must be "-"
  ack on|off       whether the stub acknowledges and waits for acknowledgements
  auto REGEX TEXT  from now on a packet matching REGEX that the script does
                   not expect is answered TEXT (the latest matching one wins);
                   "@zeros" answers as many zero bytes as the m request's
                   second number asks for; QStartNoAckMode answered OK
                   turns acknowledgements off
  include FILE     play another case file (relative to this one)
  xfer-threads N   from now on serve the qXfer threads object of N threads
                   (ids 1 to N), read at any offset and length
  endless-threads N  from now on answer qfThreadInfo and qsThreadInfo
                   with N thread ids not listed before in the walk (each
                   qfThreadInfo starts again at 1), and never "l"
  trace [STATUS]   answer tracepoint and branch-trace packets from a state
                   of their own (stub_trace.py); a STATUS given is the
                   qTStatus reply while a run goes on; trace-define,
                   trace-variable and trace-running fill that state before
                   the client comes (stub_trace.py)
  pause SECONDS    send nothing for that long (past the client's wait for a
                   "+", so that what follows comes where it awaits a reply)
  eof              close the connection
  complete         the client must play the script to its end: a connection
                   it closes before then is a mismatch

With --define NAME=TEXT (repeatable) every ${NAME} of a case line reads
TEXT first, so that one script serves a table of replies.

Modules in EXTENSIONS add directives of their own (stub_fileio: host files
and program memory; stub_trace: branch-trace documents).

Without the trace directive, or a standing answer of the script, qTStatus
gets the empty reply (no tracing), as from a stub that knows nothing of it.
After the end of the script, the kill (vKill, k) or detach (D) of a quit
is answered as a stub would; before it, only the script answers them.

Both directions go to the log (--log, default stub.log).  The first packet
that does not match ends the stub with status 1 and a message naming it.
"""
import argparse
import os
import re
import socket
import sys
import time

# Its helpers are imported from the source tree, which tests leave as
# they found it.
sys.dont_write_bytecode = True
import stub_fileio  # noqa: E402
import stub_trace  # noqa: E402

# Modules that add directives and serve packets the script does not expect.
EXTENSIONS = [stub_fileio, stub_trace]


class Mismatch(Exception):
    pass


def checksum(data):
    return sum(data) & 0xFF


def frame(start, data):
    return start + data + b"#%02x" % checksum(data)


def expand_raw(text):
    def repeat(m):
        return m.group(2) * int(m.group(1))
    text = re.sub(r"\{(\d+)\*(.)\}", repeat, text)
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def threads_object_server(count):
    document = "<threads>%s</threads>" % "".join(
        '<thread id="%x"/>' % n for n in range(1, count + 1))

    def answer(text):
        m = re.fullmatch(r"qXfer:threads:read::([0-9a-f]+),([0-9a-f]+)", text)
        if not m:
            return None
        offset, length = int(m.group(1), 16), int(m.group(2), 16)
        chunk = document[offset:offset + length]
        return ("l" if offset + length >= len(document) else "m") + chunk
    return answer


def endless_thread_lister(per_reply):
    state = {"next": 1}

    def answer(text):
        if text not in ("qfThreadInfo", "qsThreadInfo"):
            return None
        if text == "qfThreadInfo":
            state["next"] = 1
        first = state["next"]
        state["next"] += per_reply
        return "m" + ",".join("%x" % n for n in range(first, first + per_reply))
    return answer


class Stub:
    def __init__(self, rfile, wfile, log, defines=None):
        self.defines = defines or {}
        self.r = rfile
        self.w = wfile
        self.log = log
        self.ack = True
        self.last_reply = None
        self.autos = []
        self.handlers = []
        self.count = 0
        # A packet matching this is not acknowledged (the hold directive).
        self.hold = None
        # A byte read back for the next read.
        self.pushed = b""

    def note(self, direction, data):
        self.log.write("%s %r\n" % (direction, data))
        self.log.flush()

    def send(self, data):
        self.note("->", data)
        self.w.write(data)
        self.w.flush()

    def byte(self):
        if self.pushed:
            b, self.pushed = self.pushed, b""
            return b
        b = self.r.read(1)
        if not b:
            raise EOFError
        return b

    def read_packet(self):
        """The next packet's data; stray '+' bytes are skipped."""
        while True:
            b = self.byte()
            if b == b"+":
                continue
            if b == b"-":
                self.note("<-", b)
                if self.last_reply is not None:
                    self.send(self.last_reply)
                continue
            if b == b"\x03":
                self.note("<-", b)
                return b"\x03"
            if b == b"$":
                break
            self.note("<- junk", b)
        data = bytearray()
        while True:
            b = self.byte()
            if b == b"#":
                break
            data += b
        cs = self.byte() + self.byte()
        self.note("<-", b"$" + bytes(data) + b"#" + cs)
        if self.ack and cs.lower() != b"%02x" % checksum(data):
            # Refused: the client sends it again.
            self.send(b"-")
            return self.read_packet()
        held = self.hold is not None and re.fullmatch(self.hold, data.decode("latin-1"), re.S)
        if self.ack and not held:
            self.send(b"+")
        return bytes(data)

    def wait_ack(self):
        while self.ack:
            b = self.byte()
            if b == b"+":
                return
            if b == b"-" and self.last_reply is not None:
                self.note("<-", b)
                self.send(self.last_reply)
                continue
            self.note("<- instead of ack", b)
            if b == b"$":
                self.pushed = b
            return

    def reply(self, data, start=b"$"):
        f = frame(start, data)
        if start == b"$":
            self.last_reply = f
        self.send(f)
        if start == b"$":
            self.wait_ack()

    def answer_auto(self, packet):
        if any(ext.answer(self, packet) for ext in EXTENSIONS):
            return True
        text = packet.decode("latin-1")
        for handler in self.handlers:
            answer = handler(text)
            if answer is not None:
                self.reply(answer.encode("latin-1"))
                return True
        # The latest standing answer wins, so a script can narrow an earlier one.
        for regex, answer in reversed(self.autos):
            m = re.fullmatch(regex, text, re.S)
            if not m:
                continue
            if answer == "@zeros":
                count = int(m.group(2), 16)
                self.reply(b"00" * count)
            else:
                self.reply(answer.encode("latin-1"))
                # Agreed no-ack mode starts after the OK.
                if packet == b"QStartNoAckMode" and answer == "OK":
                    self.ack = False
            return True
        if packet == b"qTStatus":
            self.reply(b"")
            return True
        return False

    def answer_quit(self, packet):
        if re.fullmatch(rb"vKill;[0-9a-f]+|D(;[0-9a-f]+)?", packet):
            self.reply(b"OK")
            return True
        # "k" gets no answer: the client does not wait for one.
        return packet == b"k"

    def expect(self, regex):
        while True:
            packet = self.read_packet()
            self.count += 1
            text = packet.decode("latin-1")
            if re.fullmatch(regex, text, re.S):
                self.matched = text
                return
            if self.answer_auto(packet):
                continue
            raise Mismatch("stub: packet %d '%s' did not match '%s'" % (self.count, text, regex))

    def play(self, path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        for line in lines:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            for name, text in self.defines.items():
                line = line.replace("${%s}" % name, text)
            word, _, rest = line.partition(" ")
            if word == "expect":
                self.expect(rest)
            elif word == "hold":
                self.hold = rest
                try:
                    self.expect(rest)
                finally:
                    self.hold = None
            elif word == "reply":
                self.reply(rest.encode("latin-1"))
            elif word == "reply-repeated":
                f = frame(b"$", rest.encode("latin-1"))
                self.last_reply = f
                self.send(f + b"+" + f)
                self.wait_ack()
            elif word == "answer-held":
                count, _, text = rest.partition(" ")
                self.send((b"+" + frame(b"$", text.encode("latin-1"))) * int(count))
            elif word == "flood":
                count, _, text = rest.partition(" ")
                for _ in range(int(count)):
                    # Until the client sends a request in place of the "+".
                    if self.pushed:
                        break
                    self.reply(text.encode("latin-1"))
            elif word == "notify":
                self.send(frame(b"%", rest.encode("latin-1")))
            elif word == "raw":
                self.send(expand_raw(rest))
            elif word in ("expect-ack", "expect-nak"):
                want = b"+" if word == "expect-ack" else b"-"
                b = self.byte()
                self.note("<-", b)
                if b != want:
                    raise Mismatch("stub: byte %r where %r was expected" % (b, want))
            elif word == "ack":
                self.ack = rest.strip() == "on"
            elif word == "auto":
                regex, _, answer = rest.partition(" ")
                self.autos.append((regex, answer))
            elif word == "include":
                self.play(os.path.join(os.path.dirname(path), rest.strip()))
            elif word == "trace":
                stub_trace.install(self, rest.strip())
            elif word == "xfer-threads":
                self.handlers.append(threads_object_server(int(rest)))
            elif word == "endless-threads":
                self.handlers.append(endless_thread_lister(int(rest)))
            elif word == "pause":
                time.sleep(float(rest))
            elif word == "eof":
                raise EOFError
            elif word == "complete":
                self.must_complete = True
            elif any(ext.directive(self, word, rest) for ext in EXTENSIONS):
                pass
            else:
                raise Mismatch("stub: unknown directive '%s'" % word)


def report(log, mismatch):
    """Logs and prints MISMATCH; the stub's exit status."""
    log.write(str(mismatch) + "\n")
    sys.stderr.write(str(mismatch) + "\n")
    sys.stderr.flush()
    return 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case")
    parser.add_argument("--listen", metavar="PORTFILE")
    parser.add_argument("--log", default="stub.log")
    parser.add_argument("--define", action="append", default=[], metavar="NAME=TEXT")
    args = parser.parse_args()
    defines = dict(d.partition("=")[::2] for d in args.define)
    log = open(args.log, "a", encoding="utf-8")
    if args.listen:
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.bind(("127.0.0.1", 0))
        server.listen(1)
        with open(args.listen + ".tmp", "w") as f:
            f.write("%d\n" % server.getsockname()[1])
        os.rename(args.listen + ".tmp", args.listen)
        conn, _ = server.accept()
        rfile = conn.makefile("rb", buffering=0)
        wfile = conn.makefile("wb", buffering=0)
    else:
        rfile = sys.stdin.buffer
        wfile = sys.stdout.buffer
    stub = Stub(rfile, wfile, log, defines)
    stub.must_complete = False
    finished = False
    try:
        stub.play(args.case)
        finished = True
        # The script is done: anything more the client sends is unexpected,
        # unless a standing answer covers it or it is the quit's kill or
        # detach of what the session left live (the quit rows expect those).
        while True:
            packet = stub.read_packet()
            if not stub.answer_auto(packet) and not stub.answer_quit(packet):
                raise Mismatch("stub: unexpected packet '%s' after the end of the script"
                               % packet.decode("latin-1"))
    except EOFError:
        if finished or not stub.must_complete:
            return 0
        return report(log, Mismatch("stub: the client closed the connection after packet %d, "
                                    "before the end of the script" % stub.count))
    except Mismatch as e:
        return report(log, e)
    except BrokenPipeError:
        return 0


if __name__ == "__main__":
    sys.exit(main())
