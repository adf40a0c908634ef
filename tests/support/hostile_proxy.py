"""A loopback proxy that damages the remote protocol's frames, from a seed.

start(UPSTREAM_PORT, SEED, NO_ACK=False) listens on a free loopback port
(returned), takes one connection, connects it to the stub on UPSTREAM_PORT
and passes the frames of both directions ("+", "-", "$...#cc", "%...#cc",
single other bytes), each chosen by a random.Random(SEED) to be passed as
it is or:

  the stub's packets: doubled (the copy at once, or held until just before
  the stub's next frame, as a stub that missed the acknowledgement sends it
  again), cut short (the stub sends it again when refused), given a wrong
  checksum, held a few milliseconds, or sent before the "+" that came
  ahead of them;
  the stub's "+": doubled, sent after the packet that follows it, or lost
  in a byte of noise;
  the client's requests: given a wrong checksum (the stub refuses them).

A stub acknowledges or refuses each copy it gets once: no frame is made
that tells of a copy the client never sent.  A "+" or "-" for a copy that
was not sent, coming after the next answer, cannot be told by any reader
from the one of the next request.  With NO_ACK
(a link that needs no acknowledgements) packets are only held or cut.

LATE (seconds, 0 for none) adds the faults that outlast a remote timeout:
a "+" lost outright or held LATE seconds, an answer held LATE seconds
(what comes after either waits behind it, in order), a request copy lost
on its way (never a resumption: no reader can tell a lost one from a
program that runs on), and, in one session of twenty, the line closed at
a frame drawn from the seed.  With NO_ACK and STUB_ACKS (a stub that
never leaves acknowledgement mode, such as qemu's) the proxy offers
no-ack mode to the client itself, agrees to it, and acknowledges the
stub's packets on the client's behalf.  LOG (a file name) records each
frame with what was done to it, and when.
Standard library only; the threads end with either side's close.
"""
import random
import socket
import threading
import time

# Frames pass unharmed this share of the time and more.
RATE = 0.4


def _frames(sock):
    """The frames of the bytes read from SOCK, in order; ends at its close."""
    buf = b""
    while True:
        while True:
            if not buf:
                break
            if buf[:1] in (b"$", b"%"):
                end = buf.find(b"#")
                if end < 0 or len(buf) < end + 3:
                    break
                yield buf[:end + 3]
                buf = buf[end + 3:]
            else:
                yield buf[:1]
                buf = buf[1:]
        try:
            data = sock.recv(65536)
        except OSError:
            return
        if not data:
            if buf:
                yield buf
            return
        buf += data


def _resumes(frame):
    body = frame[1:frame.rfind(b"#")]
    return body.startswith(b"vCont;") or body[:1] in (b"c", b"s", b"C", b"S") and \
        all(c in b"0123456789abcdef;" for c in body[1:])


def _bad_checksum(frame):
    digit = frame[-1:]
    return frame[:-1] + (b"0" if digit != b"0" else b"1")


class _Pipe:
    """One direction: frames from SRC to DST with faults drawn from RNG."""

    def __init__(self, src, dst, rng, from_stub, no_ack, late=0.0, log=None):
        self.src, self.dst, self.rng = src, dst, rng
        self.log = log
        self.from_stub, self.no_ack, self.late = from_stub, no_ack, late
        # For a stub kept in acknowledgement mode under a no-ack client:
        # the pipe the other way, and whether no-ack mode is agreed.
        self.peer = None
        self.translate = False
        self.agreed = False
        # Frames to send just before the next one, and just after it.
        self.before_next = []
        self.after_next = []
        # Frames both ways counted towards a close of the line (shared).
        self.close_at = None

    def send(self, data):
        self.dst.sendall(data)

    def forward(self, frame):
        if self.close_at is not None and frame is not None:
            self.close_at[0] -= 1
            if self.close_at[0] == 0:
                if self.log is not None:
                    self.log.write("stub" if self.from_stub else "client", frame, b"(closed)", [], [])
                raise OSError("the line closed")
        held, self.before_next = self.before_next, []
        after, self.after_next = self.after_next, []
        out = b"".join(held)
        if frame is not None:
            done = self.damage(frame)
            if self.log is not None:
                self.log.write("stub" if self.from_stub else "client", frame, done, held, after)
            out += done
        out += b"".join(after)
        if out:
            self.send(out)

    def damage(self, frame):
        r = self.rng.random() / RATE
        if not self.from_stub:
            if frame[:1] == b"$" and not self.no_ack and r < 0.06:
                return _bad_checksum(frame)
            if frame[:1] == b"$" and self.late and r < 0.09 and not _resumes(frame):
                return b""
            return frame
        if self.late and frame == b"+":
            if r < 0.04:
                return b""
            if r < 0.07:
                time.sleep(self.late)
                return frame
        if self.late and frame[:1] == b"$" and r < 0.04:
            time.sleep(self.late)
            return frame
        if frame[:1] == b"$":
            if self.no_ack:
                if r < 0.04:
                    return frame[:self.rng.randrange(1, len(frame))]
                if r < 0.15:
                    time.sleep(self.rng.uniform(0.001, 0.005))
                return frame
            if r < 0.06:
                return frame + frame
            if r < 0.14:
                self.before_next.append(frame)
                return frame
            if r < 0.18:
                return frame[:self.rng.randrange(1, len(frame))]
            if r < 0.24:
                return _bad_checksum(frame)
            if r < 0.30:
                time.sleep(self.rng.uniform(0.001, 0.005))
            return frame
        if frame == b"+":
            if r < 0.05:
                return b"++"
            if r < 0.10:
                # After the packet that follows it.
                self.after_next.append(b"+")
                return b""
            if r < 0.14:
                return b"~"
        return frame

    def translated(self, frame):
        """FRAME as the other side must see it when this proxy stands in
        for the acknowledgements; None when it goes no further."""
        if not self.translate:
            return frame
        if self.from_stub:
            if frame in (b"+", b"-"):
                # The stub's acknowledgements are the proxy's own business
                # once no-ack mode is agreed, and before it the client's.
                return None if self.agreed else frame
            if frame[:1] == b"$" and self.agreed:
                self.send_back(b"+")
            if frame[:1] == b"$" and frame[1:].startswith(b"PacketSize") and b"QStartNoAckMode" not in frame:
                body = frame[1:frame.index(b"#")] + b";QStartNoAckMode+"
                return b"$" + body + b"#%02x" % (sum(body) & 0xff)
            return frame
        if frame[:1] == b"$" and frame[1:].startswith(b"QStartNoAckMode#"):
            # Agreed here; the stub never hears of it.
            self.peer.agreed = self.agreed = True
            self.send_back(b"+$OK#9a")
            return None
        if frame in (b"+", b"-") and self.agreed:
            return None
        return frame

    def send_back(self, data):
        self.src.sendall(data)

    def run(self):
        try:
            for frame in _frames(self.src):
                frame = self.translated(frame)
                if frame is None:
                    continue
                self.forward(frame)
            self.forward(None)
        except OSError:
            pass
        finally:
            for s in (self.src, self.dst):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass


class _Log:
    """Both directions' frames, as they came and as they went on."""

    def __init__(self, name):
        self.file = open(name, "w", encoding="latin-1")
        self.lock = threading.Lock()
        self.t0 = time.monotonic()

    def write(self, side, frame, done, held, after):
        note = "" if done == frame else " -> %r" % done
        if held:
            note += " after held %r" % b"".join(held)
        if after:
            note += " then %r" % b"".join(after)
        with self.lock:
            self.file.write("%8.3f %-6s %r%s\n" % (time.monotonic() - self.t0, side, frame, note))
            self.file.flush()


def start(upstream_port, seed, no_ack=False, late=0.0, stub_acks=False, log=None):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    port = server.getsockname()[1]

    def serve():
        client, _ = server.accept()
        server.close()
        stub = socket.create_connection(("127.0.0.1", upstream_port))
        for s in (client, stub):
            s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        rng = random.Random(seed)
        record = _Log(log) if log else None
        up = _Pipe(client, stub, random.Random(rng.random()), False, no_ack, late, record)
        down = _Pipe(stub, client, random.Random(rng.random()), True, no_ack, late, record)
        if no_ack and stub_acks:
            up.peer, down.peer = down, up
            up.translate = down.translate = True
        if late and rng.random() < 0.05:
            up.close_at = down.close_at = [rng.randrange(40, 800)]
        if seed is None:
            up.damage = down.damage = lambda frame: frame
        threading.Thread(target=up.run, daemon=True).start()
        threading.Thread(target=down.run, daemon=True).start()

    threading.Thread(target=serve, daemon=True).start()
    return port
