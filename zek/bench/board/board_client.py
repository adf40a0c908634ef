#!/usr/bin/env python3
"""A minimal client of the remote protocol, the yardstick for the debugger's
cost per step on the board.

It single-steps a SPARC program in software the way the debugger must on a
stub whose step cannot be trusted: per step it reads the registers (g), the
instruction at the pc (m), plants a breakpoint at each next pc (Z0),
continues (c), waits for the stop and removes the breakpoints (z0).  No
caching across steps, no thread queries.

Usage: board_client.py PORT ACTION...
  run-to ADDR          breakpoint at ADDR, continue, remove it
  poke ADDR VALUE      write a 32-bit big-endian word (M)
  stepi N              N instruction steps
  hw-stepi N           N instruction steps by the stub's own step (s), the
                       registers read after each (the frame's pc)
  step-range LO HI     step while LO <= pc < HI
  hw-step-range LO HI  the same by the stub's own step (s), the registers
                       read after each
  read ADDR LEN BLOCK  read LEN bytes in m requests of BLOCK bytes
  cond-break ADDR VAR VALUE
                       a breakpoint at ADDR whose condition, the word at VAR
                       equal to VALUE, is false: per hit read VAR, step over
                       the breakpoint with it out, put it back and continue,
                       until the program leaves (an exit stop: W or X)
Numbers take 0x for hexadecimal.  Each action prints its steps, its packets
and its seconds.
"""
import socket
import sys
import time


class Client:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port))
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.buf = b""
        self.packets = 0

    def _byte(self):
        while not self.buf:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise EOFError("the stub closed the connection")
            self.buf += chunk
        b, self.buf = self.buf[:1], self.buf[1:]
        return b

    def _reply(self):
        while self._byte() != b"$":
            pass
        data = bytearray()
        while True:
            b = self._byte()
            if b == b"#":
                break
            data += b
        self._byte()
        self._byte()
        self.sock.sendall(b"+")
        return data.decode("latin-1")

    def request(self, text):
        data = text.encode("latin-1")
        self.sock.sendall(b"$" + data + b"#%02x" % (sum(data) & 0xFF))
        self.packets += 1
        while self._byte() != b"+":
            pass
        return self._reply()

    def regs(self):
        g = self.request("g")
        word = lambda i: int(g[i * 8:i * 8 + 8], 16)
        return word(68), word(69)

    def word(self, addr):
        return int(self.request("m%x,4" % addr), 16)


def sext(value, bits):
    return value - (1 << bits) if value & (1 << (bits - 1)) else value


def next_pcs(pc, npc, insn):
    """Where the instruction at pc lets control go next (delay slots and
    annulled branches included)."""
    op, op2 = insn >> 30, (insn >> 22) & 7
    cond, annul = (insn >> 25) & 0xF, (insn >> 29) & 1
    nnpc = 0
    if op == 0 and op2 in (2, 6):
        if cond & 7:
            nnpc = npc + 4 if annul else 0
        else:
            nnpc = npc + 4 if cond == 0 else (pc + sext(insn & 0x3FFFFF, 22) * 4) & 0xFFFFFFFF
            if annul:
                npc = 0
    return [a for a in (npc, nnpc) if a]


def step(client, pc, npc):
    targets = next_pcs(pc, npc, client.word(pc))
    for a in targets:
        client.request("Z0,%x,4" % a)
    client.request("c")
    for a in targets:
        client.request("z0,%x,4" % a)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    client = Client(int(sys.argv[1]))
    client.request("qSupported:multiprocess+")
    client.request("?")
    args = sys.argv[2:]
    num = lambda s: int(s, 0)
    while args:
        action = args.pop(0)
        start, before, steps = time.monotonic(), client.packets, 0
        if action == "run-to":
            addr = num(args.pop(0))
            client.request("Z0,%x,4" % addr)
            client.request("c")
            client.request("z0,%x,4" % addr)
        elif action == "poke":
            addr, value = num(args.pop(0)), num(args.pop(0))
            client.request("M%x,4:%08x" % (addr, value))
        elif action == "stepi":
            for _ in range(num(args.pop(0))):
                step(client, *client.regs())
                steps += 1
        elif action == "hw-stepi":
            for _ in range(num(args.pop(0))):
                client.request("s")
                client.regs()
                steps += 1
        elif action == "step-range":
            lo, hi = num(args.pop(0)), num(args.pop(0))
            while True:
                pc, npc = client.regs()
                if not lo <= pc < hi:
                    break
                step(client, pc, npc)
                steps += 1
        elif action == "hw-step-range":
            lo, hi = num(args.pop(0)), num(args.pop(0))
            pc = client.regs()[0]
            while lo <= pc < hi:
                client.request("s")
                pc = client.regs()[0]
                steps += 1
        elif action == "cond-break":
            addr, var, value = num(args.pop(0)), num(args.pop(0)), num(args.pop(0))
            client.request("Z0,%x,4" % addr)
            while True:
                reply = client.request("c")
                if reply[:1] in ("W", "X"):
                    break
                pc, npc = client.regs()
                if pc != addr or client.word(var) == value & 0xFFFFFFFF:
                    break
                client.request("z0,%x,4" % addr)
                step(client, pc, npc)
                client.request("Z0,%x,4" % addr)
                steps += 1
        elif action == "read":
            addr, length, block = num(args.pop(0)), num(args.pop(0)), num(args.pop(0))
            for off in range(0, length, block):
                client.request("m%x,%x" % (addr + off, min(block, length - off)))
        else:
            sys.exit("board_client: unknown action %s" % action)
        print("%s: %d steps, %d packets, %.2f s"
              % (action, steps, client.packets - before, time.monotonic() - start))


if __name__ == "__main__":
    main()
