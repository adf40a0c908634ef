#!/usr/bin/env python3
"""Writes the fixtures of the further languages (d.s, d_main.s, go.s, go_main.s, m2.s, opencl.s, objc.s, objc_runtime.s, d_modules.s): SPARC assembly
holding (but for the *_main.s) a unit of hand-written DWARF 4 with the language's DW_LANG code,
the types and variables the tests print, and the variables' bytes in
.data.  It reuses the DIE writer of gen_fixtures.py.  Run:
gen_more_fixtures.py OUTDIR.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_fixtures import (ATTRS, TAGS, Unit, array, base, cu, die, function, member,  # noqa: E402
                          name, program, struct, typ, variable)

ATTRS['GNU_vector'] = 0x2107
ATTRS['import'] = 0x18
TAGS.update(module=0x1e, imported_declaration=0x08, imported_module=0x3a)


def quoted_program(unit, functions, data):
    """As gen_fixtures.program, with function names quoted (D's entry point
    is "D main")."""
    out = ['\t.text']
    for fn in functions:
        q = '"%s"' % fn
        out += ['\t.globl\t%s' % q, '\t.type\t%s,@function' % q, '\t.p2align\t2', '%s:' % q,
                '\tretl', '\tnop', '\t.size\t%s, 8' % q]
    out.append('\t.data')
    for label, lines in data:
        out += ['\t.globl\t%s' % label, '\t.p2align\t3', '%s:' % label] + ['\t' + l for l in lines]
    return '\n'.join(out + unit.sections()) + '\n'


def pointer(key, target):
    return die('pointer_type', [typ(target), ('byte_size', 'data1', 4)], key=key)


def d():
    def slice_type(key, text, element_ptr, length_type='size_t'):
        return struct(key, text, 8, [member('length', length_type, 0),
                                     member('ptr', element_ptr, 4)])
    unit = Unit(0x13, cu(0x13, source='app.d', children=[
        base('int', 'int', 'signed', 4), base('char', 'char', 'unsigned_char', 1),
        base('size_t', 'uint', 'unsigned', 4), base('float', 'float', 'float', 4),
        pointer('pint', 'int'), pointer('pchar', 'char'),
        slice_type('ints', 'int[]', 'pint'),
        slice_type('string', 'string', 'pchar'),
        # Named like a slice, but its length is no integer.
        slice_type('fake', 'Fake', 'pint', length_type='float'),
        variable('arr', 'ints', 'arr'),
        variable('str', 'string', 'str'),
        variable('empty', 'ints', 'empty'),
        variable('huge', 'ints', 'huge'),
        variable('negative', 'ints', 'negative'),
        variable('fake', 'fake', 'fakevar'),
        # Damaged: slices whose pointer lies past their four bytes, or is
        # no pointer.
        struct('beyond', 'int[]', 4, [member('length', 'size_t', 0), member('ptr', 'pint', 8)]),
        struct('nopointer', 'int[]', 8, [member('length', 'size_t', 0), member('ptr', 'int', 4)]),
        struct('tight', 'int[]', 4, [member('length', 'size_t', 0), member('ptr', 'pint', 4)]),
        base('ulong', 'ulong', 'unsigned', 8),
        die('typedef', [name('size8'), typ('ulong')], key='size8'),
        struct('named', 'int[]', 4, [member('length', 'size8', 0), member('ptr', 'pint', 0)]),
        variable('named', 'named', 'arr'),
        variable('beyond', 'beyond', 'arr'),
        variable('tight', 'tight', 'arr'),
        variable('nopointer', 'nopointer', 'arr'),
    ]))
    data = [
        ('elements', ['.word 10', '.word 20', '.word 30']),
        ('text', ['.ascii "hello"']),
        ('arr', ['.word 3', '.word elements']),
        ('str', ['.word 5', '.word text']),
        ('empty', ['.word 0', '.word elements']),
        # Lengths the program may hold after a fault: nothing is read for
        # them beyond the limit.
        ('huge', ['.word 0x7fffffff', '.word elements']),
        ('negative', ['.word 0xffffffff', '.word elements']),
        ('fakevar', ['.word 0x3fc00000', '.word elements']),
    ]
    return quoted_program(unit, ['main', 'D main', '_D3app4util3fooFZv'], data)


def go():
    unit = Unit(0x16, cu(0x16, source='main.go', children=[
        base('int', 'int', 'signed', 4), base('uint8', 'uint8', 'unsigned', 1),
        base('char', 'char', 'unsigned_char', 1),
        pointer('pu8', 'uint8'),
        struct('string', 'string', 8, [member('__data', 'pu8', 0), member('__length', 'int', 4)]),
        array('chars', 'char', [(0, 3)]),
        variable('s', 'string', 's'),
        variable('bad', 'string', 'bad'),
        variable('name', 'chars', 'name'),
        function('go.main.Foo.N6_main.T', 'go.main.Foo.N6_main.T'),
        function('go.main.Bar.pN6_main.T', 'go.main.Bar.pN6_main.T'),
        function('main.main', 'main.main'),
        # Damaged: a string whose length is the string itself.
        struct('selfish', 'string', 8, [member('__data', 'pu8', 0),
                                         member('__length', 'selfish', 0)]),
        variable('selfish', 'selfish', 's'),
    ]))
    data = [
        ('text', ['.ascii "hello"']),
        ('s', ['.word text', '.word 5']),
        # A length gone negative prints as invalid, reading nothing.
        ('bad', ['.word text', '.word -1']),
        ('name', ['.ascii "gogo"']),
    ]
    return program(unit, ['main', 'go.main.Foo.N6_main.T', 'go.main.Bar.pN6_main.T', 'main.main'],
                   data)


def m2():
    def subrange(key, low, high):
        return die('subrange_type', [typ('int'), ('lower_bound', 'sdata', low),
                                     ('upper_bound', 'sdata', high)], key=key)

    def set_of(key, range_key, size):
        return die('set_type', [typ(range_key), ('byte_size', 'data1', size)], key=key)

    def open_array(key, element_pointer):
        return struct(key, None, 8, [member('_m2_contents', element_pointer, 0),
                                     member('_m2_high', 'int', 4)])
    unit = Unit(0x0a, cu(0x0a, source='m2.mod', children=[
        base('int', 'INTEGER', 'signed', 4), base('char', 'CHAR', 'unsigned_char', 1),
        pointer('pint', 'int'), pointer('pchar', 'char'),
        array('a10', 'int', [(0, 9)]),
        subrange('r031', 0, 31), set_of('set', 'r031', 4),
        subrange('r063', 0, 63), subrange('r64127', 64, 127),
        set_of('part0', 'r063', 8), set_of('part1', 'r64127', 8),
        struct('longset', None, 16, [member('', 'part0', 0), member('', 'part1', 8)]),
        # Bounds of 2^31 values over four bytes.
        subrange('rhuge', 0, 0x7fffffff), set_of('hugeset', 'rhuge', 4),
        struct('rec', 'R', 8, [member('a', 'int', 0), member('b', 'char', 4)]),
        open_array('ochars', 'pchar'), open_array('oints', 'pint'),
        variable('a', 'a10', 'a'),
        variable('s', 'set', 's'),
        variable('empty', 'set', 'emptyset'),
        variable('ls', 'longset', 'ls'),
        variable('hs', 'hugeset', 'hs'),
        variable('r', 'rec', 'r'),
        variable('word', 'ochars', 'word'),
        variable('nums', 'oints', 'nums'),
        variable('farchars', 'ochars', 'farchars'),
        variable('farnums', 'oints', 'farnums'),
        variable('negative', 'oints', 'negative'),
        function('main', 'main'),
        # An open array whose eight-byte HIGH is the largest there is.
        base('long', 'LONGINT', 'signed', 8),
        struct('olong', None, 12, [member('_m2_contents', 'pint', 0),
                                   member('_m2_high', 'long', 4)]),
        variable('vastnums', 'olong', 'vastnums'),
        # Damaged: a set over a record, and a long set whose parts are over
        # a plain integer, not a range.
        set_of('badset', 'rec', 4), variable('badset', 'badset', 's'),
        set_of('intpart', 'int', 8),
        struct('intlongset', None, 16, [member('', 'intpart', 0), member('', 'intpart', 8)]),
        variable('intls', 'intlongset', 'ls'),
        # Damaged: a set type over a range whose base is a typedef of
        # nothing.
        die('typedef', [name('NOTHING')], key='nothing'),
        die('subrange_type', [typ('nothing'), ('lower_bound', 'sdata', 0),
                              ('upper_bound', 'sdata', 31)], key='rnothing'),
        set_of('nset', 'rnothing', 4), die('typedef', [name('NSET'), typ('nset')]),
    ]))
    data = [
        ('a', ['.word %d' % (i * 10) for i in range(10)]),
        # Members 1, 3, 4, 5 and 9, the first element in the top bit.
        ('s', ['.byte 0x5c, 0x40, 0, 0']),
        ('emptyset', ['.word 0']),
        # 63 ends the first part, 64 starts the second.
        ('ls', ['.byte 0, 0, 0, 0, 0, 0, 0, 0x01', '.byte 0x80, 0, 0, 0, 0, 0, 0, 0']),
        ('hs', ['.byte 0x80, 0, 0, 0x01']),
        ('r', ['.word 7', '.byte 0x41, 0, 0, 0']),
        ('text', ['.ascii "hello"']),
        ('ints', ['.word 1', '.word 2', '.word 3']),
        ('word', ['.word text', '.word 4']),
        ('nums', ['.word ints', '.word 2']),
        # HIGH values the program may hold after a fault.
        ('farchars', ['.word text', '.word 0x7fffffff']),
        ('farnums', ['.word a', '.word 0x7fffffff']),
        ('negative', ['.word ints', '.word -5']),
        ('vastnums', ['.word ints', '.word 0x7fffffff', '.word 0xffffffff']),
    ]
    return program(unit, ['main'], data)


def opencl():
    def vector(key, text, element, count):
        return array(key, element, [(0, count - 1)],
                     extra=[name(text), ('GNU_vector', 'flag_present', 1)])
    unit = Unit(0x15, cu(0x15, source='kernel.cl', children=[
        base('int', 'int', 'signed', 4), base('float', 'float', 'float', 4),
        vector('int4', 'int4', 'int', 4), vector('int2', 'int2', 'int', 2),
        vector('float4', 'float4', 'float', 4),
        variable('a', 'int4', 'a'), variable('b', 'int4', 'b'),
        variable('w', 'int2', 'w'), variable('f', 'float4', 'f'),
        # Damaged: a vector whose only child is no subrange.
        die('array_type', [typ('int'), name('novec'), ('GNU_vector', 'flag_present', 1)],
            [die('enumerator', [name('X'), ('const_value', 'data1', 0)])], key='novec'),
        variable('nv', 'novec', 'a'),
        # Damaged: a constant of four bytes for a type of sixteen.
        die('variable', [name('short_const'), typ('float4'),
                         ('const_value', 'block1', [0x3f, 0x80, 0, 0])]),
    ]))
    data = [
        ('a', ['.word 1, 2, 3, 4']),
        ('b', ['.word 4, 3, 2, 1']),
        ('w', ['.word 8, 9']),
        ('f', ['.single 0r0.5, 0r1.5, 0r2.5, 0r3.5']),
    ]
    return program(unit, ['main'], data)


def objc():
    # The compiler's method symbols (instance methods _i_, class methods
    # _c_, a category between single underscores), a plain function named
    # like a selector, and the run-time's records for the classes: ten
    # words, the superclass at byte 4 and the method lists at byte 28.
    methods = ['_i_Foo__bar', '_c_Foo__new', '_i_Foo_Cat_baz', '_i_Bar__bar', '_i_Bar__setX_y_',
               '_c_Bar__alloc']
    unit = Unit(0x10, cu(0x10, source='foo.m', children=[
        base('int', 'int', 'signed', 4),
        struct('Foo', 'Foo', 4, [member('isa', 'int', 0)]),
        pointer('pFoo', 'Foo'),
        variable('obj', 'pFoo', 'obj'),
        function('main', 'main'),
        function('bar', 'bar'),
    ] + [function(m, m) for m in methods]))
    data = [
        ('sel_bar', ['.asciz "bar"']),
        ('Foo_methods', ['.word 0', '.word 1', '.word sel_bar, 0, _i_Foo__bar']),
        ('Foo_lists', ['.word Foo_methods, 0']),
        ('Foo_class', ['.word 0, 0, 0, 0, 0, 0, 0, Foo_lists, 0, 0']),
        ('obj_record', ['.word Foo_class']),
        ('obj', ['.word obj_record']),
    ]
    return program(unit, ['main', 'bar'] + methods, data)


def objc_runtime():
    """A program for the board over a fake Objective-C run-time: main sends
    "bar" to an object of class Foo and then to one whose class records
    are each other's superclass; the dispatcher objc_msgSend (no line
    information) jumps to -[Foo bar]; _NSPrintForDebugger gives a
    description; objc_lookup_class and sel_getUid answer Foo's class and
    selector.  The class records are ten words: the superclass at byte
    4, the method lists at byte 28."""
    unit = Unit(0x10, cu(0x10, source='runtime.m', stmt_list=True, children=[
        base('int', 'int', 'signed', 4),
        function('main', 'main', 60),
        function('-[Foo bar]', '_i_Foo__bar', 8),
    ]))
    text = ['\t.text', '\t.file\t1 "runtime.m"',
            '\t.globl\tmain', '\t.type\tmain,@function', '\t.p2align\t2', 'main:',
            '\t.loc\t1 10 0', '\tsave\t%sp, -96, %sp']
    for line, receiver in ((11, 'foo_object'), (12, 'cyclic_object')):
        text += ['\t.loc\t1 %d 0' % line, '\tset\t%s, %%o0' % receiver, '\tset\tsel_bar, %o1',
                 '\tcall\tobjc_msgSend', '\tnop']
    text += ['\t.loc\t1 13 0', '\tret', '\trestore', '\t.size\tmain, 60',
             '\t.globl\t_i_Foo__bar', '\t.type\t_i_Foo__bar,@function', '\t.p2align\t2',
             '_i_Foo__bar:', '\t.loc\t1 20 0', '\tretl', '\tnop', '\t.size\t_i_Foo__bar, 8',
             '\t.section\t.text.runtime,"ax",@progbits',
             '\t.globl\tobjc_msgSend', '\t.type\tobjc_msgSend,@function', '\t.p2align\t2',
             'objc_msgSend:', '\tset\t_i_Foo__bar, %g1', '\tjmp\t%g1', '\tnop',
             '\t.size\tobjc_msgSend, 16',
             '\t.globl\t_NSPrintForDebugger', '\t.type\t_NSPrintForDebugger,@function',
             '\t.p2align\t2', '_NSPrintForDebugger:', '\tset\tdescription, %o0', '\tretl',
             '\tnop', '\t.size\t_NSPrintForDebugger, 16']
    # The run-time's class and selector lookups: each answers Foo's.
    for fn, answer in (('objc_lookup_class', 'foo_class'), ('sel_getUid', 'sel_bar')):
        text += ['\t.globl\t%s' % fn, '\t.type\t%s,@function' % fn, '\t.p2align\t2',
                 '%s:' % fn, '\tset\t%s, %%o0' % answer, '\tretl', '\tnop',
                 '\t.size\t%s, 16' % fn]
    data = [
        ('sel_bar', ['.asciz "bar"']),
        ('description', ['.asciz "<Foo: the receiver>"']),
        ('foo_methods', ['.word 0', '.word 1', '.word sel_bar, 0, _i_Foo__bar']),
        ('foo_lists', ['.word foo_methods, 0']),
        ('foo_class', ['.word 0, 0, 0, 0, 0, 0, 0, foo_lists, 0, 0']),
        ('foo_object', ['.word foo_class']),
        ('no_lists', ['.word 0']),
        ('cyclic_a', ['.word 0, cyclic_b, 0, 0, 0, 0, 0, no_lists, 0, 0']),
        ('cyclic_b', ['.word 0, cyclic_a, 0, 0, 0, 0, 0, no_lists, 0, 0']),
        ('cyclic_object', ['.word cyclic_a']),
    ]
    out = list(text)
    out.append('\t.data')
    for label, lines in data:
        out += ['\t.globl\t%s' % label, '\t.p2align\t3', '%s:' % label] + ['\t' + l for l in lines]
    sections = unit.sections() + ['\t.section\t.debug_line', '.Lline_table_start:']
    return '\n'.join(out + sections) + '\n'


def d_modules():
    """Modules app, app.util, std.stdio and std.math, with the imports of
    app.util: std.math whole, std.stdio renamed io, std.stdio's counter
    alone and its writeln renamed w.  main calls app.util.f, where the
    names are looked up."""
    def module(key, text, children):
        return die('module', [name(text)], children, key=key)

    def imports(tag, target, alias=None):
        return die(tag, ([name(alias)] if alias else []) + [('import', 'ref4', target)])
    unit = Unit(0x13, cu(0x13, source='app.d', children=[
        base('int', 'int', 'signed', 4),
        # Modules carry their whole dotted names, as D's compilers write them.
        module('stdio', 'std.stdio', [
            die('variable', [name('counter'), typ('int'), ('external', 'flag_present', 1),
                             ('location', 'exprloc', 'std_stdio_counter')], key='counter_decl'),
            variable('readln', 'int', 'std_stdio_readln'),
            die('subprogram', [name('writeln'), ('low_pc', 'addr', 'std_stdio_writeln'),
                               ('high_pc', 'data4', 8), ('external', 'flag_present', 1)],
                key='writeln'),
        ]),
        module('math', 'std.math', [variable('pi_int', 'int', 'std_math_pi_int')]),
        module('app', 'app', [
            variable('shadow', 'int', 'app_shadow'),
            variable('outer', 'int', 'app_outer'),
        ]),
        module('util', 'app.util', [
            variable('shadow', 'int', 'app_util_shadow'),
            imports('imported_module', 'math'),
            imports('imported_declaration', 'stdio', 'io'),
            imports('imported_declaration', 'counter_decl'),
            imports('imported_declaration', 'writeln', 'w'),
            function('f', 'app_util_f'),
        ]),
        function('main', 'main', 20),
    ]))
    data = [
        ('std_stdio_counter', ['.word 7']),
        ('std_stdio_readln', ['.word 8']),
        ('std_math_pi_int', ['.word 3']),
        ('app_shadow', ['.word 1']),
        ('app_outer', ['.word 5']),
        ('app_util_shadow', ['.word 2']),
    ]
    return program(unit, ['main', 'app_util_f', 'std_stdio_writeln'], data,
                   calls={'main': 'app_util_f'})


def main_only(entry):
    """No debugging information: only the entry point's name says the
    language."""
    out = ['\t.text']
    for fn in ('main', entry):
        q = '"%s"' % fn
        out += ['\t.globl\t%s' % q, '\t.type\t%s,@function' % q, '\t.p2align\t2', '%s:' % q,
                '\tretl', '\tnop', '\t.size\t%s, 8' % q]
    return '\n'.join(out) + '\n'


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for stem, make in (('d', d), ('d_main', lambda: main_only('D main')), ('go', go),
                       ('go_main', lambda: main_only('main.main')), ('m2', m2),
                       ('opencl', opencl), ('objc', objc), ('objc_runtime', objc_runtime), ('d_modules', d_modules)):
        with open(os.path.join(outdir, stem + '.s'), 'w') as f:
            f.write('# Written by gen_more_fixtures.py; do not edit.\n' + make())


if __name__ == '__main__':
    main()
