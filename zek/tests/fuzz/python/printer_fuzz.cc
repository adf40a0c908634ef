// Fuzz target for what the printing of a value makes of a script's
// pretty-printer: the input is decoded by a fixed script into the objects
// its "to_string", "children" and "display_hint" return or raise (odd
// ints, floats, strings with lone surrogates, bytes, nested containers,
// values, pointers into no memory, lazy strings, iterators that fail part
// way, objects whose conversions raise), and the value is printed under
// print settings the first bytes choose; objects of the same kind are the
// arguments of the inferior's memory access and thread lookup.  The input is only data: no text
// of it runs as code.  Every outcome is output or a reported error.
#include <Python.h>

#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"

namespace {

// The decoder and the printer.  Each input is bounded: at most 64 objects,
// nesting 6 deep, 8 printers found per input, iterators of at most 40
// items.
const char setup_script[] = R"PY(
import _zek
import struct

class _FuzzRaises:
    def __str__(self): raise ValueError("no str")
    def __iter__(self): raise TypeError("no iter")
    def __len__(self): raise OverflowError("no len")
    def __index__(self): raise ValueError("no index")

class _FuzzIter:
    def __init__(self, items, exc):
        self.items, self.exc = items, exc
    def __iter__(self): return self
    def __next__(self):
        if self.items: return self.items.pop(0)
        if self.exc is not None: raise self.exc
        raise StopIteration

class _FuzzDecoder:
    def __init__(self, data):
        self.d, self.p, self.made = data, 0, 0
    def byte(self):
        if self.p >= len(self.d): return 0
        self.p += 1
        return self.d[self.p - 1]
    def take(self, n):
        b = self.d[self.p:self.p + n]
        self.p += len(b)
        return b
    def value(self, depth=0):
        self.made += 1
        if self.made > 64 or depth > 6 or self.p >= len(self.d): return None
        tag = self.byte() % 20
        if tag == 0: return None
        if tag == 1: return self.byte() & 1 == 1
        if tag == 2: return self.byte() - 128
        if tag == 3: return int.from_bytes(self.take(self.byte() % 40), "big", signed=True)
        if tag == 4:
            b = self.take(8)
            return struct.unpack(">d", b.ljust(8, b"\0"))[0]
        if tag == 5: return self.take(self.byte() % 48).decode("utf-8", "surrogateescape")
        if tag == 6: return self.take(self.byte() % 48)
        if tag in (7, 8, 9):
            items = [self.value(depth + 1) for _ in range(self.byte() % 6)]
            if tag == 7: return tuple(items)
            if tag == 8: return items
            return _FuzzIter(items, self.exception(depth))
        if tag == 10:
            n = self.byte() % 4
            out = {}
            for _ in range(n):
                k = self.value(depth + 1)
                try:
                    out[k] = self.value(depth + 1)
                except TypeError:
                    pass
            return out
        if tag == 11:
            # Pairs a printer's children are made of.
            return tuple(_FuzzIter([(self.value(depth + 1), self.value(depth + 1))
                                    for _ in range(self.byte() % 5)], self.exception(depth)))
        if tag == 12:
            return _FuzzIter([(self.value(depth + 1), self.value(depth + 1))
                              for _ in range(self.byte() % 40)], self.exception(depth))
        if tag == 13: return _FuzzRaises()
        if tag == 14: return _zek.Value(self.value(depth + 1))
        if tag == 15:
            address = int.from_bytes(self.take(4), "big")
            kind = ("char", "int", "short", "double")[self.byte() % 4]
            return _zek.parse_and_eval("(%s *) %d" % (kind, address))
        if tag == 16:
            p = _zek.parse_and_eval("(char *) %d" % int.from_bytes(self.take(4), "big"))
            return p.lazy_string(length=self.byte() - 2)
        if tag == 17: return _zek.Value(self.take(self.byte() % 16).decode("latin-1"))
        if tag == 18: return self.exception(depth)
        return ("string", "map", "array", "")[self.byte() % 4]
    def exception(self, depth):
        kind = self.byte() % 5
        if kind == 0: return None
        text = self.value(depth + 1)
        return (_zek.MemoryError, _zek.error, RuntimeError, KeyboardInterrupt)[kind - 1](text)

def _fuzz_answer(what):
    if isinstance(what, BaseException): raise what
    return what

def _fuzz_setup(data):
    global _fuzz_found, _fuzz_memory_args
    _fuzz_found = 0
    _fuzz_memory_args = None
    dec = _FuzzDecoder(data)
    answers = {}
    try:
        have = dec.byte()
        for bit, name in ((1, "to_string"), (2, "children"), (4, "display_hint")):
            if have & bit: answers[name] = dec.value()
        if have & 8: _fuzz_memory_args = (dec.value(), dec.value(), dec.value())
    except Exception:
        pass
    body = {"__init__": lambda self, v: None}
    for name, what in answers.items():
        body[name] = (lambda what: lambda self: _fuzz_answer(what))(what)
    printer = type("FuzzPrinter", (), body)
    def lookup(v):
        global _fuzz_found
        if _fuzz_found >= 8: return None
        _fuzz_found += 1
        return printer(v)
    _zek.current_progspace().pretty_printers[:] = [lookup]

# The same kind of objects as the arguments of the inferior's memory
# access and thread lookup.
def _fuzz_memory():
    if _fuzz_memory_args is None: return
    a, n, b = _fuzz_memory_args
    inf = _zek.selected_inferior()
    for call in (lambda: inf.read_memory(a, n), lambda: inf.write_memory(a, b, n),
                 lambda: inf.write_memory(a, b), lambda: inf.search_memory(a, n, b),
                 lambda: inf.thread_from_handle(b)):
        try:
            call()
        except Exception:
            pass

def _fuzz_clear():
    _zek.current_progspace().pretty_printers[:] = []
)PY";

bool run_python(const char *code) {
  PyGILState_STATE state = PyGILState_Ensure();
  PyObject *main = PyImport_AddModule("__main__");
  PyObject *globals = main ? PyModule_GetDict(main) : nullptr;
  PyObject *r = globals ? PyRun_String(code, Py_file_input, globals, globals) : nullptr;
  bool ok = r != nullptr;
  Py_XDECREF(r);
  if (!ok) PyErr_Clear();
  PyGILState_Release(state);
  return ok;
}

// Hands the input to the decoder and installs the printer it makes.
void setup_input(const uint8_t *data, size_t size) {
  PyGILState_STATE state = PyGILState_Ensure();
  PyObject *main = PyImport_AddModule("__main__");
  PyObject *fn = main ? PyObject_GetAttrString(main, "_fuzz_setup") : nullptr;
  PyObject *bytes = PyBytes_FromStringAndSize(reinterpret_cast<const char *>(data),
                                              static_cast<Py_ssize_t>(size));
  PyObject *r = fn && bytes ? PyObject_CallOneArg(fn, bytes) : nullptr;
  if (!r) PyErr_Clear();
  Py_XDECREF(r);
  Py_XDECREF(bytes);
  Py_XDECREF(fn);
  PyGILState_Release(state);
}

void command(const std::string &text) {
  try {
    execute_command(text.c_str(), 0);
  } catch (const zek_exception &) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  // The interpreter starts at its first use: a command that uses it.
  static bool ready = (command("python pass"), Py_IsInitialized()) && run_python(setup_script);
  session.out.clear();
  session.err.clear();
  if (!ready || size < 2) return 0;
  static const char *const elements[] = {"unlimited", "0", "1", "2", "3", "200"};
  static const char *const depths[] = {"unlimited", "0", "1", "3"};
  uint8_t settings = data[0];
  command(std::string("set print elements ") + elements[(settings & 7) % 6]);
  command(std::string("set print max-depth ") + depths[(settings >> 3) & 3]);
  command(std::string("set print pretty ") + ((settings & 0x20) ? "on" : "off"));
  command(std::string("set print repeats ") + ((settings & 0x40) ? "2" : "10"));
  setup_input(data + 1, size - 1);
  // Each form the printer is asked through.
  command((settings & 0x80) ? "print/x (short) 1" : "print (short) 1");
  command("output (char) 65");
  command("print/r (short) 2");
  command("python _zek.write(str(_zek.Value(3)))");
  run_python("_fuzz_memory()");
  run_python("_fuzz_clear()");
  return 0;
}
