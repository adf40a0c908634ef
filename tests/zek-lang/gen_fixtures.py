#!/usr/bin/env python3
"""Writes the language fixtures rust.s, fortran.s and pascal.s: SPARC
assembly holding a unit of hand-written DWARF 4 (the language's DW_LANG
code, the types and variables the tests print) and the variables' bytes in
.data, so the debugger prints them without running the program.

Each DIE is (tag, [(attribute, form, value)], [children]); a value is an
int, a text, a label, ('ref', key) naming another DIE, ('addr', label) for
a DW_OP_addr location, or ('block', [bytes]).  Run: gen_fixtures.py OUTDIR.
"""
import os
import sys

TAGS = dict(array_type=0x01, class_type=0x02, enumeration_type=0x04, member=0x0d,
            pointer_type=0x0f, compile_unit=0x11, string_type=0x12, structure_type=0x13,
            subroutine_type=0x15, typedef=0x16, union_type=0x17, variant=0x19,
            common_block=0x1a, inheritance=0x1c, subrange_type=0x21, base_type=0x24,
            enumerator=0x28, subprogram=0x2e, formal_parameter=0x05, variable=0x34, set_type=0x20,
            variant_part=0x33, namespace=0x39)
ATTRS = dict(location=0x02, name=0x03, stmt_list=0x10, byte_size=0x0b, language=0x13, low_pc=0x11,
             high_pc=0x12, upper_bound=0x2f, lower_bound=0x22, count=0x37,
             data_member_location=0x38, encoding=0x3e, external=0x3f, type=0x49,
             const_value=0x1c, allocated=0x4e, data_location=0x50, artificial=0x34,
             discr=0x15, discr_value=0x16, producer=0x25, associated=0x4f,
             string_length=0x19, ordering=0x09, containing_type=0x1d,
             declaration=0x3c, virtuality=0x4c)
FORMS = dict(sec_offset=0x17, addr=0x01, data1=0x0b, data2=0x05, data4=0x06, string=0x08, ref4=0x13,
             flag_present=0x19, exprloc=0x18, sdata=0x0d, block1=0x0a)
ATE = dict(boolean=2, float=4, signed=5, signed_char=6, unsigned=7, unsigned_char=8, utf=0x10)


class Unit:
    def __init__(self, language, dies):
        self.language = language
        self.dies = dies
        self.abbrevs = {}
        self.keys = {}

    def abbrev(self, tag, attrs, has_children):
        shape = (tag, tuple((a, f) for a, f, _ in attrs), has_children)
        if shape not in self.abbrevs:
            self.abbrevs[shape] = len(self.abbrevs) + 1
        return self.abbrevs[shape]

    def emit_die(self, die, out):
        key, tag, attrs, children = die
        number = self.abbrev(tag, attrs, bool(children))
        if key:
            out.append('.Ldie_%s:' % key)
        out.append('\t.uleb128\t%d' % number)
        for attr, form, value in attrs:
            if form == 'string':
                out.append('\t.asciz\t"%s"' % value)
            elif form == 'ref4':
                out.append('\t.word\t.Ldie_%s-.Lcu_begin' % value)
            elif form == 'sec_offset':
                out.append('\t.word\t%s' % value)
            elif form == 'addr':
                out.append('\t.word\t%s' % value)
            elif form == 'data1':
                out.append('\t.byte\t%d' % value)
            elif form == 'data2':
                out.append('\t.half\t%d' % value)
            elif form == 'data4':
                out.append('\t.word\t%d' % value)
            elif form == 'sdata':
                out.append('\t.sleb128\t%d' % value)
            elif form == 'flag_present':
                pass
            elif form in ('exprloc', 'block1'):
                if isinstance(value, str):  # DW_OP_addr of a label
                    out.append('\t.byte\t5')
                    out.append('\t.byte\t3')
                    out.append('\t.word\t%s' % value)
                else:
                    out.append('\t.byte\t%d' % len(value))
                    out.extend('\t.byte\t%d' % b for b in value)
        for child in children:
            self.emit_die(child, out)
        if children:
            out.append('\t.byte\t0')

    def sections(self):
        info = []
        self.emit_die(self.dies, info)
        out = ['\t.section\t.debug_info', '.Lcu_begin:', '\t.word\t.Lcu_end-.Lcu_start',
               '.Lcu_start:', '\t.half\t4', '\t.word\t.Labbrev', '\t.byte\t4']
        out += info
        out.append('.Lcu_end:')
        out += ['\t.section\t.debug_abbrev', '.Labbrev:']
        for (tag, attrs, children), number in sorted(self.abbrevs.items(), key=lambda x: x[1]):
            out.append('\t.uleb128\t%d' % number)
            out.append('\t.uleb128\t%d' % TAGS[tag])
            out.append('\t.byte\t%d' % (1 if children else 0))
            for attr, form in attrs:
                out.append('\t.uleb128\t%d' % ATTRS[attr])
                out.append('\t.uleb128\t%d' % FORMS[form])
            out.append('\t.byte\t0')
            out.append('\t.byte\t0')
        out.append('\t.byte\t0')
        return out


def die(tag, attrs=(), children=(), key=None):
    return (key, tag, list(attrs), list(children))


def name(text):
    return ('name', 'string', text)


def base(key, text, encoding, size):
    return die('base_type', [name(text), ('encoding', 'data1', ATE[encoding]),
                             ('byte_size', 'data1', size)], key=key)


def typ(key):
    return ('type', 'ref4', key)


def member(text, type_key, offset, extra=()):
    return die('member', [name(text), typ(type_key), ('data_member_location', 'data1', offset)]
               + list(extra))


def struct(key, text, size, members, tag='structure_type'):
    attrs = [name(text)] if text is not None else []
    return die(tag, attrs + [('byte_size', 'data1', size)], members, key=key)


def variable(text, type_key, label, external=True):
    attrs = [name(text), typ(type_key)]
    if external:
        attrs.append(('external', 'flag_present', 1))
    return die('variable', attrs + [('location', 'exprloc', label)])


def array(key, element, bounds, extra=()):
    subs = []
    for low, high in bounds:
        attrs = []
        if low is not None:
            attrs.append(('lower_bound', 'sdata', low))
        if high is not None:
            attrs.append(('upper_bound', 'sdata', high))
        subs.append(die('subrange_type', attrs))
    return die('array_type', [typ(element)] + list(extra), subs, key=key)


def function(text, label, size=8):
    return die('subprogram', [name(text), ('low_pc', 'addr', label),
                              ('high_pc', 'data4', size), ('external', 'flag_present', 1)])


def program(unit, functions, data, lines=None, calls=None, late=()):
    """The text of the fixture: functions (each retl; nop), the data items
    (label, list of .directive lines) and the DWARF sections.  LINES names
    a source file and, per function, the line its code comes from."""
    out = ['\t.text']
    if lines:
        out.append('\t.file\t1 "%s"' % lines[0])
    for fn in functions:
        out += ['\t.globl\t%s' % fn, '\t.type\t%s,@function' % fn, '\t.p2align\t2', '%s:' % fn]
        if lines and fn in lines[1]:
            out.append('\t.loc\t1 %d 0' % lines[1][fn])
        if calls and fn in calls:
            out += ['\tsave\t%sp, -96, %sp', '\tcall\t%s' % calls[fn], '\tnop', '\tret',
                    '\trestore', '\t.size\t%s, 20' % fn]
        else:
            out += ['\tretl', '\tnop', '\t.size\t%s, 8' % fn]
    out.append('\t.data')
    for label, lines in data:
        out += ['\t.globl\t%s' % label, '\t.p2align\t3', '%s:' % label] + ['\t' + l for l in lines]
    if late:
        # Aligned well past the end of .data: the gap reads as no memory.
        out += ['\t.section\t.late,"aw"', '\t.p2align\t8']
    for label, lines in late:
        out += ['\t.globl\t%s' % label, '\t.p2align\t3', '%s:' % label] + ['\t' + l for l in lines]
    sections = unit.sections()
    if lines:
        sections += ['\t.section\t.debug_line', '.Lline_table_start:']
    return '\n'.join(out + sections) + '\n'


def cu(language, children, source='fixture', stmt_list=False):
    attrs = [('producer', 'string', 'hand-written'), ('language', 'data1', language), name(source)]
    if stmt_list:
        attrs.append(('stmt_list', 'sec_offset', '.Lline_table_start'))
    return die('compile_unit', attrs, children)


def rust():
    enum_disr = die('enumeration_type', [name('E'), ('byte_size', 'data1', 4)],
                    [die('enumerator', [name('A'), ('const_value', 'data1', 0)]),
                     die('enumerator', [name('B'), ('const_value', 'data1', 1)]),
                     die('enumerator', [name('C'), ('const_value', 'data1', 2)])], key='disr')
    variants = [
        struct('va', 'A', 8, [member('RUST$ENUM$DISR', 'disr', 0)]),
        struct('vb', 'B', 8, [member('RUST$ENUM$DISR', 'disr', 0), member('__0', 'i32', 4)]),
        struct('vc', 'C', 8, [member('RUST$ENUM$DISR', 'disr', 0), member('x', 'u8', 4)]),
    ]
    enum = struct('e', 'E', 8, [member('', 'va', 0), member('', 'vb', 0), member('', 'vc', 0)],
                  tag='union_type')
    unit = Unit(0x1c, cu(0x1c, [
        base('i32', 'i32', 'signed', 4), base('u8', 'u8', 'unsigned', 1),
        base('usize', 'usize', 'unsigned', 4),
        die('pointer_type', [typ('u8'), ('byte_size', 'data1', 4)], key='pu8'),
        die('pointer_type', [typ('i32'), ('byte_size', 'data1', 4)], key='pi32'),
        struct('point', 'Point', 8, [member('x', 'i32', 0), member('y', 'i32', 4)]),
        struct('meters', 'Meters', 4, [member('__0', 'i32', 0)]),
        struct('tuple', '(i32, u8)', 8, [member('__0', 'i32', 0), member('__1', 'u8', 4)]),
        struct('str', '&str', 8, [member('data_ptr', 'pu8', 0), member('length', 'usize', 4)]),
        struct('slice', '&[i32]', 8, [member('data_ptr', 'pi32', 0), member('length', 'usize', 4)]),
        array('bytes4', 'u8', [(0, 3)]),
        array('ints3', 'i32', [(0, 2)]),
        die('namespace', [name('m')], [enum_disr] + variants + [enum]),
        function('main', 'main'),
        die('pointer_type', [typ('point'), ('byte_size', 'data1', 4)], key='ppoint'),
        die('subprogram', [name('Point::norm'), ('low_pc', 'addr', 'point_norm'),
                           ('high_pc', 'data4', 8), typ('i32')],
            [die('formal_parameter', [name('self'), typ('ppoint')])]),
        variable('point', 'point', 'point', False),
        variable('meters', 'meters', 'meters', False),
        variable('pair', 'tuple', 'pair', False),
        variable('text', 'str', 'text', False),
        variable('numbers', 'slice', 'numbers', False),
        variable('bytes', 'bytes4', 'bytes', False),
        variable('ints', 'ints3', 'ints', False),
        variable('e_a', 'e', 'e_a', False),
        variable('e_b', 'e', 'e_b', False),
        variable('e_c', 'e', 'e_c', False),
        # A trait object and the vtable it points at, whose type names the
        # concrete type; and one whose vtable is no vtable symbol.
        die('structure_type', [name('vtable'), ('byte_size', 'data1', 12),
                               ('containing_type', 'ref4', 'point')],
            [member('drop', 'usize', 0), member('size', 'usize', 4),
             member('align', 'usize', 8)], key='vt'),
        die('pointer_type', [typ('vt'), ('byte_size', 'data1', 4)], key='pvt'),
        struct('dyn', '&dyn m::Shape', 8, [member('pointer', 'pu8', 0),
                                           member('vtable', 'pvt', 4)]),
        variable('vtable_point', 'vt', 'vtable_point', False),
        variable('shape', 'dyn', 'shape', False),
        variable('stray', 'dyn', 'stray', False),
    ]))
    data = [
        ('point', ['.word 1', '.word 2']),
        ('meters', ['.word 5']),
        ('pair', ['.word 7', '.byte 8', '.byte 0, 0, 0']),
        ('hello', ['.ascii "hello"']),
        ('text', ['.word hello', '.word 5']),
        ('ints', ['.word 10', '.word 20', '.word 30']),
        ('numbers', ['.word ints', '.word 3']),
        ('bytes', ['.byte 1, 2, 3, 4']),
        ('e_a', ['.word 0', '.word 0']),
        ('e_b', ['.word 1', '.word 42']),
        ('e_c', ['.word 2', '.byte 9', '.byte 0, 0, 0']),
    ]
    # After the others, so the earlier data keep their addresses.
    late = [
        ('vtable_point', ['.word 0', '.word 8', '.word 4']),
        ('shape', ['.word point', '.word vtable_point']),
        ('stray', ['.word point', '.word ints']),
    ]
    return program(unit, ['main', 'point_norm'], data, late=late)


# Location expressions of the Fortran descriptors: the object's address,
# a word at an offset in it, and whether that word is non-zero.
OP_ADDRESS, OP_DEREF, OP_PLUS_UCONST, OP_LIT0, OP_NE = 0x97, 0x06, 0x23, 0x30, 0x2e


def descriptor_word(offset):
    return [OP_ADDRESS] + ([OP_PLUS_UCONST, offset] if offset else []) + [OP_DEREF]


def descriptor_array(key, element, dims, flag=None):
    """An array whose data and bounds live in a descriptor: the data address
    first, then each dimension's lower and upper bound (words).  FLAG is
    'allocated' or 'associated': set while the data address is not 0."""
    extra = [('data_location', 'exprloc', descriptor_word(0))]
    if flag:
        extra.append((flag, 'exprloc', descriptor_word(0) + [OP_LIT0, OP_NE]))
    subs = [die('subrange_type', [('lower_bound', 'exprloc', descriptor_word(4 + 8 * i)),
                                  ('upper_bound', 'exprloc', descriptor_word(8 + 8 * i))])
            for i in range(dims)]
    return die('array_type', [typ(element)] + extra, subs, key=key)


def fortran():
    common_members = [
        # The first member is placed by its own address, the second by its
        # offset in the block.
        die('variable', [name('ci'), typ('int'), ('location', 'exprloc', 'blk_')]),
        die('variable', [name('cr'), typ('real'), ('data_member_location', 'data1', 4)]),
    ]
    sub = die('subprogram', [name('sub'), ('low_pc', 'addr', 'sub'), ('high_pc', 'data4', 8),
                             ('external', 'flag_present', 1)], [
        die('common_block', [name('blk'), ('location', 'exprloc', 'blk_')], common_members),
        die('common_block', [name('work'), ('location', 'exprloc', 'work_')], [
            die('variable', [name('wv'), typ('a3'), ('location', 'exprloc', 'work_')]),
            die('variable', [name('wflag'), typ('logical'),
                             ('data_member_location', 'data1', 12)])]),
        die('common_block', [name('empty')]),
    ])
    unit = Unit(0x08, cu(0x08, [
        base('int', 'integer', 'signed', 4), base('real', 'real', 'float', 4),
        base('char', 'character', 'unsigned_char', 1),
        base('logical', 'logical', 'boolean', 4),
        struct('point', 'point', 8, [member('x', 'real', 0), member('y', 'real', 4)]),
        array('char8', 'char', [(1, 8)]),
        die('pointer_type', [typ('int'), ('byte_size', 'data1', 4)], key='pint'),
        array('a10', 'int', [(1, 10)]),
        array('a09', 'int', [(0, 9)]),
        array('a3', 'int', [(1, 3)]),
        array('m23', 'int', [(1, 3), (1, 2)]),
        array('assumed', 'int', [(1, None)]),
        base('int8', 'integer*8', 'signed', 8),
        die('array_type', [typ('int')], [die('subrange_type', [
            typ('int8'), ('lower_bound', 'sdata', 1), ('upper_bound', 'sdata', 2 ** 31)])],
            key='huge'),
        die('string_type', [('byte_size', 'data1', 8)], key='str8'),
        die('string_type', [('byte_size', 'data1', 4)], key='str4'),
        array('names3', 'str4', [(1, 3)]),
        die('string_type', [('string_length', 'exprloc', 'dlen'),
                            ('byte_size', 'data1', 4)], key='strdyn'),
        descriptor_array('alloc2', 'int', 2, 'allocated'),
        descriptor_array('ptr1', 'int', 1, 'associated'),
        descriptor_array('shape1', 'int', 1),
        function('main', 'main', 20),
        sub,
        variable('p', 'point', 'p'),
        variable('name', 'char8', 'name'),
        variable('ip', 'pint', 'ip'),
        variable('a', 'a10', 'a'),
        variable('b', 'a09', 'b'),
        variable('m', 'm23', 'm'),
        variable('flag', 'logical', 'flag'),
        variable('rest', 'assumed', 'rest'),
        # 2**31 elements over the ten of a: only the element limit is read.
        variable('vast', 'huge', 'a'),
        variable('title', 'str8', 'title'),
        variable('names', 'names3', 'names'),
        variable('dstr', 'strdyn', 'dstr'),
        variable('grid', 'alloc2', 'grid'),
        variable('nogrid', 'alloc2', 'nogrid'),
        variable('target', 'ptr1', 'target'),
        variable('dangling', 'ptr1', 'dangling'),
        variable('shape', 'shape1', 'shape'),
        # Damaged: a base type of 2**40 bytes (past a length in bits), and
        # a string whose length is held in five bytes (no integer's size).
        die('base_type', [name('integer*huge'), ('encoding', 'data1', ATE['signed']),
                          ('byte_size', 'sdata', 2 ** 40)], key='hugeint'),
        variable('hugeint', 'hugeint', 'flag'),
        die('string_type', [('string_length', 'exprloc', 'dlen'),
                            ('byte_size', 'data1', 5)], key='strdyn5'),
        variable('dstr5', 'strdyn5', 'dstr'),
        # Damaged: data locations of no expression, or that need a frame
        # (a frame base, a register) where there is none.
        die('array_type', [typ('int'), ('data_location', 'exprloc', [0x91, 0])],
            [die('subrange_type', [('lower_bound', 'sdata', 1), ('upper_bound', 'sdata', 3)])],
            key='framed'),
        die('array_type', [typ('int'), ('data_location', 'exprloc', [0x50])],
            [die('subrange_type', [('lower_bound', 'sdata', 1), ('upper_bound', 'sdata', 3)])],
            key='isreg'),
        die('array_type', [typ('int'), ('data_location', 'exprloc', [])],
            [die('subrange_type', [('lower_bound', 'sdata', 1), ('upper_bound', 'sdata', 3)])],
            key='noloc'),
        variable('noloc', 'noloc', 'a'),
        variable('framed', 'framed', 'a'),
        variable('isreg', 'isreg', 'a'),
    ]))
    data = [
        ('p', ['.single 0r1.5', '.single 0r2.5']),
        ('name', ['.ascii "fortran!"']),
        ('ip', ['.word a']),
        ('a', ['.word %d' % i for i in range(1, 11)]),
        ('b', ['.word %d' % (i * i) for i in range(10)]),
        ('m', ['.word %d' % i for i in range(1, 7)]),
        ('flag', ['.word 1']),
        ('rest', ['.word 77']),
        ('title', ['.ascii "COMMONS!"']),
        ('names', ['.ascii "abcdefghijkl"']),
        ('dlen', ['.word 3']),
        ('dstr', ['.ascii "xyzw"']),
        ('grid_data', ['.word %d' % (i * 10) for i in range(1, 7)]),
        # Descriptors: data address, then lower and upper bound per dimension.
        ('grid', ['.word grid_data', '.word 1', '.word 2', '.word 1', '.word 3']),
        ('nogrid', ['.word 0', '.word 1', '.word 0', '.word 1', '.word 0']),
        ('target', ['.word grid_data', '.word 2', '.word 4']),
        ('dangling', ['.word 0', '.word 1', '.word 0']),
        ('shape', ['.word b', '.word 0', '.word 4']),
        ('blk_', ['.word 42', '.single 0r0.25']),
        ('work_', ['.word 7, 8, 9', '.word 0']),
    ]
    return program(unit, ['main', 'sub'], data, calls={'main': 'sub'})


def pascal():
    unit = Unit(0x09, cu(0x09, source='pascal.pas', stmt_list=True, children=[
        base('int', 'integer', 'signed', 4), base('char', 'char', 'unsigned_char', 1),
        base('byte', 'byte', 'unsigned', 1),
        array('a10', 'int', [(1, 10)]),
        die('subrange_type', [typ('byte'), ('lower_bound', 'data1', 0),
                              ('upper_bound', 'data1', 31)], key='r031'),
        die('set_type', [typ('r031'), ('byte_size', 'data1', 4)], key='set'),
        array('chars8', 'char', [(1, 8)]),
        struct('shortstr', 'shortstring', 9, [member('length', 'byte', 0),
                                               member('st', 'chars8', 1)]),
        die('pointer_type', [typ('shortstr'), ('byte_size', 'data1', 4)], key='pstr'),
        struct('widestr', 'widestring', 12, [member('length', 'int', 0),
                                             member('st', 'chars8', 4)]),
        die('pointer_type', [typ('widestr'), ('byte_size', 'data1', 4)], key='pwide'),
        struct('tpoint', 'TPOINT', 8, [member('X', 'int', 0), member('Y', 'int', 4)],
               tag='class_type'),
        # A class derived from TPOINT with a virtual-method table: entries
        # whose third member is the code address.
        base('short', 'smallint', 'signed', 2),
        die('subroutine_type', [], key='proc'),
        die('pointer_type', [typ('proc'), ('byte_size', 'data1', 4)], key='pproc'),
        struct('vtentry', '__vtbl_ptr_type', 8, [member('delta', 'short', 0),
                                                 member('index', 'short', 2),
                                                 member('pfn', 'pproc', 4)]),
        array('vtable3', 'vtentry', [(0, 2)]),
        die('pointer_type', [typ('vtable3'), ('byte_size', 'data1', 4)], key='pvtable'),
        struct('tchild', 'TCHILD', 16, [die('inheritance', [typ('tpoint'),
                                                            ('data_member_location', 'data1', 0)]),
                                        member('VMT', 'pvtable', 8), member('Z', 'int', 12)],
               tag='class_type'),
        # A class with a static member of its own type.
        struct('tnode', 'TNODE', 4, [member('V', 'int', 0), die('member', [
            name('FIRST'), typ('tnode'), ('external', 'flag_present', 1),
            ('declaration', 'flag_present', 1)])], tag='class_type'),
        # Classes whose base lies outside their own bytes: before them in
        # memory (the object child), and past readable memory.
        struct('tnear', 'TNEAR', 4, [die('inheritance', [typ('tpoint'),
                                                         ('data_member_location', 'sdata', -48)]),
                                     member('W', 'int', 0)], tag='class_type'),
        struct('tfar', 'TFAR', 4, [die('inheritance', [typ('tpoint'),
                                                       ('data_member_location', 'sdata', 4096)]),
                                   member('W', 'int', 0)], tag='class_type'),
        # A diamond: TLEFT and TRIGHT each with the virtual base TTOP, whose
        # place the virtual-method tables give; TBOTTOM holds TTOP once.
        struct('ttop', 'TTOP', 4, [member('T', 'int', 0)], tag='class_type'),
        struct('tleft', 'TLEFT', 12, [
            die('inheritance', [typ('ttop'), ('data_member_location', 'sdata', -12),
                                ('virtuality', 'data1', 1)]),
            member('_vptr.TLEFT', 'pu32', 0), member('L', 'int', 4)], tag='class_type'),
        struct('tright', 'TRIGHT', 12, [
            die('inheritance', [typ('ttop'), ('data_member_location', 'sdata', -12),
                                ('virtuality', 'data1', 1)]),
            member('_vptr.TRIGHT', 'pu32', 0), member('R', 'int', 4)], tag='class_type'),
        struct('tbottom', 'TBOTTOM', 24, [
            die('inheritance', [typ('tleft'), ('data_member_location', 'data1', 0)]),
            die('inheritance', [typ('tright'), ('data_member_location', 'data1', 8)]),
            member('B', 'int', 16)], tag='class_type'),
        die('pointer_type', [typ('int'), ('byte_size', 'data1', 4)], key='pu32'),
        function('_p__M0_main_program', '_p__M0_main_program'),
        variable('a', 'a10', 'a'),
        variable('s', 'set', 's'),
        variable('str', 'shortstr', 'str'),
        variable('pstr', 'pstr', 'pstr'),
        variable('bad', 'pwide', 'bad'),
        variable('huge', 'widestr', 'huge'),
        variable('pt', 'tpoint', 'pt'),
        variable('child', 'tchild', 'child'),
        variable('VMT_TCHILD', 'vtable3', 'VMT_TCHILD'),
        variable('FIRST', 'tnode', 'FIRST'),
        variable('near', 'tnear', 'near'),
        variable('far', 'tfar', 'far'),
        variable('diamond', 'tbottom', 'diamond'),
        # Damaged: a class whose base is an integer.
        struct('tbadbase', 'TBADBASE', 8, [die('inheritance', [typ('int'),
                                                               ('data_member_location', 'data1', 0)]),
                                           member('W', 'int', 4)], tag='class_type'),
        variable('badbase', 'tbadbase', 'pt'),
    ]))
    data = [
        ('a', ['.word %d' % i for i in range(1, 11)]),
        # Bits 1, 2, 3 and 7 of a big-endian set of 0..31.
        ('s', ['.byte 0x71, 0, 0, 0']),
        ('str', ['.byte 5', '.ascii "hello!!!"']),
        ('pstr', ['.word str']),
        # A record whose length the program says is 0xffffffff.
        ('huge', ['.word 0xffffffff', '.ascii "xyzxyzxy"']),
        ('bad', ['.word huge']),
        ('pt', ['.word 3', '.word 4']),
    ]
    # The class's data in a section of its own, after the others: the
    # string read past its record's end meets the same bytes as before.
    late = [
        ('child', ['.word 6', '.word 7', '.word VMT_TCHILD', '.word 8']),
        ('VMT_TCHILD', ['.half 0, 0', '.word 0', '.half 0, 1', '.word _p_initialize',
                        '.half 0, 2', '.word main']),
        ('FIRST', ['.word 1']),
        # 48 bytes after child.
        ('near', ['.word 9']),
        ('far', ['.word 10']),
        # Each table: the virtual base's offset from its subobject, the
        # offset to the top and the type information, then the methods.
        ('vt_left', ['.word 20', '.word 0', '.word 0']),
        ('vt_right', ['.word 12', '.word -8', '.word 0']),
        ('diamond', ['.word vt_left+12', '.word 1', '.word vt_right+12', '.word 2', '.word 3',
                     '.word 4']),
    ]
    return program(unit, ['main', '_p_initialize', '_p__M0_main_program'], data,
                   ('pascal.pas', {'_p__M0_main_program': 24}), late=late)


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for stem, make in (('rust', rust), ('fortran', fortran), ('pascal', pascal)):
        with open(os.path.join(outdir, stem + '.s'), 'w') as f:
            f.write('# Written by gen_fixtures.py; do not edit.\n' + make())


if __name__ == '__main__':
    main()
