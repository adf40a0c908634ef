"""Tracepoint and branch-trace answers for the scripted stub (stub.py).

The "trace" directive installs a small stateful responder: it keeps the
tracepoints (QTDP), trace state variables (QTDV), the trace run (QTStart,
QTStop, qTStatus), one trace frame per tracepoint (QTFrame) and per-thread
branch tracing (Qbtrace, Qbtrace-conf, qXfer:btrace, qXfer:btrace-conf),
and uploads what it keeps (qTfP/qTsP, qTfV/qTsV) in the form the client
parses; while a frame is selected, memory reads inside its block are
answered from it.  Anything else falls through to the script.
"""
import re


class TraceState:
    def __init__(self, running_status=""):
        self.running_status = running_status
        self.reset()
        self.btrace = {}      # thread -> format ("bts" or "pt")
        self.sizes = {"bts": 0, "pt": 0}
        self.thread = "0"
        self.pending = []
        self.documents = {}   # annex ("all", "new", "delta") -> list of documents
        self.already = None   # the format of threads traced before the client came
        self.memory_length = 4  # bytes of the "M" block of each frame
        self.selected = -1      # the trace frame QTFrame selected

    def reset(self):
        self.tracepoints = {}  # number -> [definition, actions...]
        self.order = []
        self.variables = []
        self.running = False
        self.selected = -1

    # -- Tracepoints.

    def define(self, rest):
        if rest.startswith("-"):
            number = int(rest[1:].split(":", 1)[0], 16)
            if number not in self.tracepoints:
                return "E01"
            body = rest[1:].split(":", 2)[2]
            self.tracepoints[number].append(body.rstrip("-"))
            return "OK"
        number = int(rest.split(":", 1)[0], 16)
        if number not in self.tracepoints:
            self.order.append(number)
        self.tracepoints[number] = [rest.rstrip("-")]
        return "OK"

    def upload_tracepoints(self):
        """The stub's uploads: each definition, then each of its actions."""
        out = []
        for number in self.order:
            definition, *actions = self.tracepoints[number]
            out.append("T" + definition)
            fields = definition.split(":")
            for action in actions:
                kind = "S" if action.startswith("S") else "A"
                out.append("%s%s:%s:%s" % (kind, fields[0], fields[1], action.lstrip("S")))
        return out

    def frame(self, rest):
        reply = self.find_frame(rest)
        self.selected = int(reply[1:].split("T")[0], 16) if reply != "F-1" else -1
        return reply

    def frame_memory(self, address, length):
        """The selected frame's collected bytes at ADDRESS, when its memory
        block holds them all; None otherwise (the script answers)."""
        if self.selected < 0:
            return None
        start, size = 0x40001320, self.memory_length
        if not (start <= address and address + length <= start + size):
            return None
        data = (self.selected + 7).to_bytes(size, "big")
        return data[address - start:address - start + length].hex()

    def find_frame(self, rest):
        if rest.startswith("pc:") or rest.startswith("range:") or rest.startswith("outside:"):
            return "F-1"
        if rest.startswith("tdp:"):
            number = int(rest[4:], 16)
            if number not in self.tracepoints:
                return "F-1"
            return "F%xT%x" % (self.order.index(number), number)
        index = int(rest, 16)
        if index == 0xFFFFFFFF or index >= len(self.order):
            return "F-1"
        return "F%xT%x" % (index, self.order[index])

    def status(self):
        if self.running:
            if self.running_status:
                return self.running_status
            return "T1;tframes:%x;tcreated:%x" % (len(self.order), len(self.order))
        return "T0;tnotrun:0"

    def raw_buffer(self):
        """One frame per tracepoint (big-endian, as SPARC keeps it): its
        number, its size, an "R" block of the 72 SPARC registers (sp, fp,
        psr, pc and npc set) and an "M" block of the 4 bytes at 0x40001320
        holding the frame's index plus 7 (trace-memory makes the block
        longer or shorter, the value in its last bytes)."""
        regs = [0] * 72
        regs[14], regs[30], regs[65] = 0x4000FF00, 0x4000FF40, 0xF30000E0
        regs[68], regs[69] = 0x40001244, 0x40001248
        registers = b"R" + b"".join(r.to_bytes(4, "big") for r in regs)
        out = b""
        for index, number in enumerate(self.order):
            length = self.memory_length
            block = registers + b"M" + (0x40001320).to_bytes(8, "big") + length.to_bytes(2, "big")
            block += (index + 7).to_bytes(length, "big")
            out += number.to_bytes(2, "big") + len(block).to_bytes(4, "big") + block
        return out

    # -- Branch trace.

    def conf_document(self):
        fmt = self.btrace.get(self.thread, self.already)
        body = ""
        if fmt is not None:
            body = '<%s size="0x%x"/>' % (fmt, self.sizes[fmt])
        return '<btrace-conf version="1.0">%s</btrace-conf>' % body

    def trace_document(self, annex="all"):
        if self.btrace.get(self.thread, self.already) != "bts":
            return None
        queue = self.documents.get(annex)
        if queue:
            # The last document of an annex stays for later reads.
            return queue.pop(0) if len(queue) > 1 else queue[0]
        return ('<btrace version="1.0"><block begin="0x40001000" end="0x40001010"/>'
                '<block begin="0x40001200" end="0x40001208"/></btrace>')

    # -- Dispatch.

    def answer(self, text):
        if text == "QTinit":
            self.reset()
            return "OK"
        if text.startswith("QTDP:"):
            return self.define(text[5:])
        if text.startswith("QTDV:"):
            self.variables.append(text[5:])
            return "OK"
        if text == "QTStart":
            self.running = True
            return "OK"
        if text == "QTStop":
            self.running = False
            return "OK"
        if text == "qTStatus":
            return self.status()
        m = re.fullmatch(r"qTBuffer:([0-9a-f]+),([0-9a-f]+)", text)
        if m:
            data = self.raw_buffer()
            offset, length = int(m.group(1), 16), int(m.group(2), 16)
            chunk = data[offset:offset + length]
            return chunk.hex() if chunk else "l"
        m = re.fullmatch(r"qTV:([0-9a-f]+)", text)
        if m:
            # A variable's value is its initial value; unknown until defined.
            for definition in self.variables:
                number, initial = definition.split(":")[:2]
                if int(number, 16) == int(m.group(1), 16):
                    return "V" + initial
            return "U"
        m = re.fullmatch(r"qTP:([0-9a-f]+):([0-9a-f]+)", text)
        if m:
            # One hit of 64 bytes for each tracepoint the stub keeps.
            return "V1:40" if int(m.group(1), 16) in self.tracepoints else ""
        if text.startswith("QTFrame:"):
            return self.frame(text[8:])
        m = re.fullmatch(r"m([0-9a-f]+),([0-9a-f]+)", text)
        if m:
            return self.frame_memory(int(m.group(1), 16), int(m.group(2), 16))
        if text in ("qTfP", "qTfV"):
            self.pending = (self.upload_tracepoints() if text == "qTfP"
                            else list(self.variables))
        if text in ("qTfP", "qTsP", "qTfV", "qTsV"):
            return self.pending.pop(0) if self.pending else "l"
        m = re.fullmatch(r"Hg(.*)", text)
        if m:
            self.thread = m.group(1)
            return "OK"
        m = re.fullmatch(r"Qbtrace:(bts|pt|off)", text)
        if m:
            if m.group(1) == "off":
                if self.thread not in self.btrace and self.already is None:
                    return "E.not traced"
                self.btrace.pop(self.thread, None)
                self.already = None
            else:
                self.btrace[self.thread] = m.group(1)
            return "OK"
        m = re.fullmatch(r"Qbtrace-conf:(bts|pt):size=0x([0-9a-f]+)", text)
        if m:
            self.sizes[m.group(1)] = int(m.group(2), 16)
            return "OK"
        m = re.fullmatch(r"qXfer:(btrace|btrace-conf):read:([a-z]*):([0-9a-f]+),([0-9a-f]+)", text)
        if m:
            doc = (self.conf_document() if m.group(1) == "btrace-conf"
                   else self.trace_document(m.group(2)))
            if doc is None:
                return "E01"
            offset, length = int(m.group(3), 16), int(m.group(4), 16)
            chunk = doc[offset:offset + length]
            return ("l" if offset + length >= len(doc) else "m") + chunk
        return None


def install(stub, running_status=""):
    """Lets the stub answer trace packets from a fresh trace state."""
    state = TraceState(running_status)
    stub.trace_state = state
    stub.handlers.append(state.answer)


def answer(stub, packet):
    return False


def directive(stub, word, rest):
    """btrace-doc ANNEX DOCUMENT: serve DOCUMENT for reads of that annex
    ("all", "new" or "delta") in turn, the last one for every later read;
    "none" in place of a document makes that read fail.

    What a stub holds before the client connects: trace-define BODY keeps
    a tracepoint definition or action as a QTDP body would
    ("1:40001244:E:0:0", "-1:40001244:M-1,40001320,4"); trace-variable
    BODY a variable as a QTDV body would ("1:5:0:76"); trace-running a
    run going on; trace-memory LENGTH the length of each frame's memory
    block."""
    if word not in ("btrace-doc", "btrace-already", "trace-define", "trace-variable",
                    "trace-running", "trace-memory"):
        return False
    state = getattr(stub, "trace_state", None)
    if state is None:
        raise ValueError("%s before the trace directive" % word)
    if word == "trace-define":
        state.define(rest.strip())
        return True
    if word == "trace-variable":
        state.variables.append(rest.strip())
        return True
    if word == "trace-memory":
        state.memory_length = int(rest)
        return True
    if word == "trace-running":
        state.running = True
        return True
    if word == "btrace-already":
        # btrace-already FORMAT: every thread is traced when the client connects.
        state.already = rest.strip()
        state.sizes[state.already] = 0x2000
        return True
    annex, _, document = rest.strip().partition(" ")
    state.documents.setdefault(annex, []).append(None if document == "none" else document)
    return True
