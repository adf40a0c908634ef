#!/usr/bin/env python3
"""Writes CTF containers and archives straight from the format's tables,
without the library, for the library's tests and the fuzz corpus.

Usage: ctf_writer.py OUTDIR
Writes every fixture (good containers in versions 1 to 4, both byte orders,
compressed or not, a symbol and string table, archives, and hostile
variants) into OUTDIR.
"""

import os
import struct
import sys
import zlib

MAGIC = 0xdff2
ARC_MAGIC = 0x8b47f2a4d7623eeb
K = dict(unknown=0, integer=1, float=2, pointer=3, array=4, function=5, struct=6, union=7,
         enum=8, forward=9, typedef=10, volatile=11, const=12, restrict=13, slice=14)


class Strings:
    def __init__(self):
        self.data = b'\0'
        self.offsets = {'': 0}

    def add(self, s):
        if s not in self.offsets:
            self.offsets[s] = len(self.data)
            self.data += s.encode() + b'\0'
        return self.offsets[s]


# One type: (kind, name, root, fields).  Fields by kind:
#   integer/float: (size, format, offset, bits)
#   pointer/typedef/const/volatile/restrict: ref
#   forward: tag kind
#   array: (contents, index, count)
#   function: (return, [args])
#   struct/union: (size, [(name, type, bit offset)])
#   enum: [(name, value)]
#   slice: (type, offset, bits)
BASIC = [
    ('integer', 'int', 1, (4, 1, 0, 32)),                # 1
    ('integer', 'char', 1, (1, 3, 0, 8)),                # 2
    ('pointer', '', 1, 2),                               # 3 char *
    ('array', '', 1, (3, 1, 10)),                        # 4 char *[10]
    ('function', '', 1, (1, [])),                        # 5 int ()
    ('pointer', '', 1, 5),                               # 6 int (*)()
    ('const', '', 1, 1),                                 # 7 const int
    ('array', '', 1, (1, 1, 3)),                         # 8 int [3]
    ('pointer', '', 1, 8),                               # 9 int (*)[3]
    ('struct', 'foo', 1, (8, [('a', 2, 0), ('b', 1, 32)])),  # 10
    ('pointer', '', 1, 10),                              # 11 struct foo *
    ('integer', 'unsigned int', 1, (4, 0, 0, 32)),       # 12
    ('enum', 'color', 1, [('RED', 0), ('GREEN', 1), ('BLUE', 5)]),  # 13
    ('typedef', 'myint', 1, 1),                          # 14
    ('typedef', 'myint2', 1, 14),                        # 15 typedef of a typedef
    ('union', 'u', 1, (4, [('i', 1, 0), ('c', 2, 0)])),  # 16
    ('forward', 'bar', 1, 6),                            # 17
    ('function', '', 1, (1, [1, 0])),                    # 18 int (int, ...)
    ('slice', '', 0, (1, 2, 3)),                         # 19
    ('restrict', '', 1, 3),                              # 20 char *restrict
    ('struct', 'big', 1, (16384, [('x', 1, 0), ('y', 1, 100000)])),  # 21
    ('const', '', 1, 10),                                # 22 const struct foo
    ('integer', 'int', 0, (1, 1, 0, 3)),                 # 23 bit-field int, not root
    ('volatile', '', 1, 2),                              # 24
    ('array', '', 1, (1, 1, 5)),                         # 25 int [5]
]
VARIABLES = [('counter', 1), ('name', 3), ('colour', 13)]
# Symbols: (name, ELF type, section index, value); index 0 is the null symbol.
SYMBOLS = [('', 0, 0, 0), ('counter', 1, 1, 16), ('main', 2, 1, 0), ('vfn', 2, 1, 32),
           ('_START_', 1, 1, 0), ('undef', 1, 0, 0), ('nodata', 2, 1, 64)]
OBJECT_TYPES = [1]
# Function slots: (return, args) or None for "no information".
FUNCTIONS = [(1, []), (1, [1, 0]), None]


def info_word(version, kind, root, vlen):
    if version == 1:
        return (kind << 11) | (root << 10) | vlen
    return (kind << 26) | (root << 25) | vlen


def encode_types(types, version, strs, e):
    """The type section in byte order e ('<' or '>')."""
    out = b''
    w = lambda fmt, *a: struct.pack(e + fmt, *a)
    tid = 'H' if version == 1 else 'I'
    for kind_name, name, root, f in types:
        kind = K[kind_name]
        nref = strs.add(name)
        vlen = 0
        size = None
        ref = None
        vdata = b''
        if kind_name == 'unknown':
            size = 0
        elif kind_name in ('integer', 'float'):
            size = f[0]
            vdata = w('I', (f[1] << 24) | (f[2] << 16) | f[3])
        elif kind_name in ('pointer', 'typedef', 'const', 'volatile', 'restrict', 'forward'):
            ref = f
        elif kind_name == 'array':
            size = 0
            vdata = w(tid + tid + 'I', *f)
        elif kind_name == 'function':
            ref = f[0]
            vlen = len(f[1])
            if version == 1:
                args = list(f[1]) + [0] * (len(f[1]) % 2)
                vdata = b''.join(w('H', a) for a in args)
            else:
                args = list(f[1]) + [0] * (len(f[1]) % 2)
                vdata = b''.join(w('I', a) for a in args)
        elif kind_name in ('struct', 'union'):
            size = f[0]
            vlen = len(f[1])
            for mname, mtype, moff in f[1]:
                mref = strs.add(mname)
                if version == 1:
                    if size >= 8192:
                        vdata += w('IHHII', mref, mtype, 0, moff >> 32, moff & 0xffffffff)
                    else:
                        vdata += w('IHH', mref, mtype, moff)
                elif size >= 536870912:
                    vdata += w('IIII', mref, moff >> 32, mtype, moff & 0xffffffff)
                else:
                    vdata += w('III', mref, moff, mtype)
        elif kind_name == 'enum':
            size = 4
            vlen = len(f)
            for ename, value in f:
                vdata += w('Ii', strs.add(ename), value)
        elif kind_name == 'slice':
            size = (f[2] + 7) // 8  # whole bytes, a power of two for these fixtures
            vdata = w('IHH', *f)
        info = info_word(version, kind, root, vlen)
        field = ref if ref is not None else size
        if version == 1:
            if field >= 0xffff:
                out += w('IHHII', nref, info, 0xffff, field >> 32, field & 0xffffffff)
            else:
                out += w('IHH', nref, info, field)
        elif field >= 0xffffffff:
            out += w('IIIII', nref, info, 0xffffffff, field >> 32, field & 0xffffffff)
        else:
            out += w('III', nref, info, field)
        out += vdata
    return out


def container(version=4, e='<', compress=False, types=BASIC, variables=VARIABLES,
              with_symbols=False, parent_name=None, cu_name=None, extra=None):
    """A whole container.  `extra` may override header fields by name."""
    strs = Strings()
    w = lambda fmt, *a: struct.pack(e + fmt, *a)
    typesec = encode_types(types, version, strs, e)
    labels = b''
    objs = b''
    funcs = b''
    if with_symbols:
        objs = b''.join(w('I', t) for t in OBJECT_TYPES)
        for fn in FUNCTIONS:
            if fn is None:
                funcs += w('I', 0)
            else:
                funcs += w('II', info_word(version, K['function'], 0, len(fn[1])), fn[0])
                funcs += b''.join(w('I', a) for a in fn[1])
    varsec = b''
    for vname, vtype in sorted(variables, key=lambda v: v[0].encode()):
        varsec += w('II', strs.add(vname), vtype)
    pname = strs.add(parent_name) if parent_name else 0
    cname = strs.add(cu_name) if cu_name else 0
    h = dict(label=0)
    h['object'] = h['label'] + len(labels)
    h['func'] = h['object'] + len(objs)
    h['objidx'] = h['func'] + len(funcs)
    h['funcidx'] = h['objidx']
    h['var'] = h['funcidx']
    h['type'] = h['var'] + len(varsec)
    h['str'] = h['type'] + len(typesec)
    h['strlen'] = len(strs.data)
    h['flags'] = 1 if compress else 0
    h['version'] = version
    h['magic'] = MAGIC
    h['parent_label'] = 0
    h['parent_name'] = pname
    h['cu_name'] = cname
    if extra:
        h.update(extra)
    data = labels + objs + funcs + varsec + typesec + strs.data
    pre = w('HBB', h['magic'], h['version'], h['flags'])
    if version == 4:
        hdr = pre + w('12I', h['parent_label'], h['parent_name'],
                      h['cu_name'], h['label'], h['object'], h['func'], h['objidx'],
                      h['funcidx'], h['var'], h['type'], h['str'], h['strlen'])
    else:
        hdr = pre + w('9I', h['parent_label'], h['parent_name'], h['label'], h['object'],
                      h['func'], h['var'], h['type'], h['str'], h['strlen'])
    if compress:
        data = zlib.compress(data)
    return hdr + data


def symbol_table():
    """(symbols as 16-byte host-order ELF32 entries, string table)."""
    strs = Strings()
    syms = b''
    for name, etype, shndx, value in SYMBOLS:
        syms += struct.pack('=IIIBBH', strs.add(name), value, 0, etype | (1 << 4), 0, shndx)
    return syms, strs.data


def symbol_table64():
    strs = Strings()
    syms = b''
    for name, etype, shndx, value in SYMBOLS:
        syms += struct.pack('=IBBHQQ', strs.add(name), etype | (1 << 4), 0, shndx, value, 0)
    return syms, strs.data


def archive(members, model=2):
    """Members: (name, bytes) in write order; entries sorted by name."""
    n = len(members)
    hdrsz = 40 + 16 * n
    data = b''
    names = b''
    entries = []
    for name, blob in members:
        entries.append((name, len(names), len(data)))
        names += name.encode() + b'\0'
        data += struct.pack('<Q', 8 + len(blob)) + blob
        data += b'\0' * ((-len(data)) % 8)
    entries.sort(key=lambda x: x[0].encode())
    out = struct.pack('<QQQQQ', ARC_MAGIC, model, n, hdrsz + len(data), hdrsz)
    for _, noff, moff in entries:
        out += struct.pack('<QQ', noff, moff)
    return out + data + names


def hostile():
    """Containers and archives that must fail to open: name -> bytes."""
    good = container()
    out = {}
    out['short3'] = good[:3]
    out['v5'] = container(extra=dict(version=5))
    out['foreign_v3'] = container(version=3, e='>')
    out['misaligned_label'] = container(extra=dict(label=1))
    out['type_past_size'] = container(extra=dict(type=0x100000))
    out['wrapping_strlen'] = container(extra=dict(strlen=0xfffffff0))
    out['short_data'] = good[:len(good) - 5]
    raw = container()
    body = raw[52:]
    out['inflate_mismatch'] = raw[:3] + b'\x01' + raw[4:52] + zlib.compress(body + b'xx')
    # A claimed size far beyond what the compressed bytes could hold.
    big = container(compress=True, extra=dict(strlen=0x7fff0000))
    out['inflate_ratio'] = big
    out['bad_kind'] = container(types=[('integer', 'int', 1, (4, 1, 0, 32))] +
                                [('unknown', 'x', 1, None)],
                                variables=[]).replace(
        struct.pack('<I', 0 << 26 | 1 << 25), struct.pack('<I', 15 << 26 | 1 << 25), 1)
    # A struct whose member count runs past the type section.
    s = container(types=[('struct', 's', 1, (4, [('m', 0, 0)]))], variables=[])
    out['members_past_end'] = s.replace(struct.pack('<I', 6 << 26 | 1 << 25 | 1),
                                        struct.pack('<I', 6 << 26 | 1 << 25 | 1000), 1)
    # An argument list and an enumerator list that run past the section.
    f = container(types=[('function', '', 1, (0, [0, 0]))], variables=[])
    out['args_past_end'] = f.replace(struct.pack('<I', 5 << 26 | 1 << 25 | 2),
                                     struct.pack('<I', 5 << 26 | 1 << 25 | 0xffffff), 1)
    en = container(types=[('enum', 'e', 1, [('A', 1)])], variables=[])
    out['enums_past_end'] = en.replace(struct.pack('<I', 8 << 26 | 1 << 25 | 1),
                                       struct.pack('<I', 8 << 26 | 1 << 25 | 3), 1)
    # Opens: a name outside the string table and references to no type.
    out['string_ref_outside'] = container(
        types=[('struct', 's', 1, (4, [('m', 1, 0)])), ('integer', 'int', 1, (4, 1, 0, 32))],
        variables=[]).replace(struct.pack('<I', 1), struct.pack('<I', 0x7ff00000), 1)
    out['dangling_refs'] = container(types=[('pointer', '', 1, 77), ('typedef', 't', 1, 0x1234),
                                            ('array', '', 1, (99, 98, 4)),
                                            ('struct', 's', 1, (4, [('m', 555, 0)]))],
                                     variables=[('v', 4000)])
    # Sizes past what a signed size can say, directly or multiplied out.
    out['huge_sizes'] = container(types=[('integer', 'huge', 1, (1 << 62, 1, 0, 32)),
                                         ('array', '', 1, (1, 1, 10)),
                                         ('struct', 'vast', 1, ((1 << 63) + 5, []))],
                                  variables=[])
    # A typedef cycle the format cannot express: a -> b -> c -> a.
    out['typedef_cycle'] = container(types=[('typedef', 'a', 1, 2), ('typedef', 'b', 1, 3),
                                            ('typedef', 'c', 1, 1), ('pointer', '', 1, 4)],
                                     variables=[])
    # Archives.
    arc = archive([('.ctf', good)])
    out['arc_count_huge'] = arc[:16] + struct.pack('<Q', 1 << 60) + arc[24:]
    out['arc_name_outside'] = arc[:40] + struct.pack('<Q', 1 << 40) + arc[48:]
    n = struct.unpack('<Q', arc[24:32])[0]
    out['arc_name_unterminated'] = arc[:-1] + b'x'
    out['arc_size_past_file'] = (arc[:56] + struct.pack('<Q', 1 << 50) + arc[64:])
    out['arc_size_small'] = arc[:56] + struct.pack('<Q', 4) + arc[64:]
    out['arc_member_outside'] = arc[:48] + struct.pack('<Q', 1 << 33) + arc[56:]
    out['arc_containers_offset'] = arc[:32] + struct.pack('<Q', 1000) + arc[40:]
    out['arc_names_offset'] = arc[:24] + struct.pack('<Q', n + 100000) + arc[32:]
    return out


def main():
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)

    def put(name, data):
        with open(os.path.join(outdir, name), 'wb') as f:
            f.write(data)

    for version in (1, 2, 3, 4):
        for e, order in (('<', 'le'), ('>', 'be')):
            if version != 4 and e == '>':
                continue
            for z in (False, True):
                put('v%d-%s-%s.ctf' % (version, order, 'z' if z else 'raw'),
                    container(version, e, z))
        if version >= 3:
            put('v%d-sym.ctf' % version, container(version, with_symbols=True))
    put('v4-be-sym.ctf', container(4, '>', with_symbols=True))
    syms, strs = symbol_table()
    put('symtab16.bin', syms)
    put('strtab.bin', strs)
    put('symtab24.bin', symbol_table64()[0])
    put('child.ctf', container(types=[('pointer', '', 1, 10)], variables=[('child_var', 0x80000001)],
                               parent_name='.ctf', cu_name='unit.c'))
    # Typedefs the queries must refuse: one of type 0, one of itself.
    put('odd.ctf', container(types=[('typedef', 'nothing', 1, 0), ('typedef', 'selfish', 1, 2),
                                    ('typedef', 'to_nothing', 1, 1)], variables=[]))
    put('archive.ctf', archive([('b', container(types=BASIC[:2], variables=[])),
                                ('a', container(types=BASIC[:1], variables=[])),
                                ('c', container())]))
    put('archive-empty.ctf', archive([]))
    put('archive-main.ctf', archive([('.ctf', container()),
                                     ('unit.c', container(types=[('pointer', '', 1, 10)],
                                                          variables=[], parent_name='.ctf'))]))
    for name, data in hostile().items():
        put('bad-' + name + '.ctf', data)


if __name__ == '__main__':
    main()
