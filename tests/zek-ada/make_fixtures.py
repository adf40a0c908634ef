#!/usr/bin/env python3
"""Writes the Ada fixture programs of tests/zek-ada: SPARC assembly with the
data in .data and hand-made DWARF 4 describing it as an Ada unit, from the
compact tables below.  Run it from anywhere; it rewrites data/*.s beside it.

The names follow the compiler's encodings (pck__x for Pck.X, QU41 for the
literal 'A'); the values are chosen so that each printed form is checked.
"""

import os

TAG = dict(compile_unit=0x11, base_type=0x24, variable=0x34, array_type=0x01,
           subrange_type=0x21, enumeration_type=0x04, enumerator=0x28,
           structure_type=0x13, union_type=0x17, member=0x0d, subprogram=0x2e, pointer_type=0x0f,
           formal_parameter=0x05, typedef=0x16, reference_type=0x10)
AT = dict(name=(0x03, 0x08), language=(0x13, 0x05), producer=(0x25, 0x08),
          byte_size=(0x0b, 0x0b), encoding=(0x3e, 0x0b), type=(0x49, 0x13),
          location=(0x02, 0x18), external=(0x3f, 0x19), lower_bound=(0x22, 0x0d),
          upper_bound=(0x2f, 0x0d), const_value=(0x1c, 0x0d),
          data_member_location=(0x38, 0x0b), bit_size=(0x0d, 0x0b),
          data_bit_offset=(0x6b, 0x05), low_pc=(0x11, 0x01), high_pc=(0x12, 0x06),
          descriptive_type=(0x2302, 0x13), decl_line=(0x3b, 0x0b),
          upper_bound_of=(0x2f, 0x13))
DW_LANG_ADA95 = 0x0d


class Die:
    def __init__(self, label, tag, attrs, children=()):
        self.label, self.tag, self.attrs, self.children = label, tag, attrs, list(children)


def sleb(v):
    out = []
    while True:
        byte = v & 0x7f
        v >>= 7
        if (v == 0 and not byte & 0x40) or (v == -1 and byte & 0x40):
            out.append(byte)
            return out
        out.append(byte | 0x80)


def uleb(v):
    out = []
    while True:
        byte = v & 0x7f
        v >>= 7
        if v == 0:
            out.append(byte)
            return out
        out.append(byte | 0x80)


def emit_value(lines, form, value):
    if form == 0x08:
        lines.append('\t.asciz\t"%s"' % value)
    elif form == 0x05:
        lines.append('\t.half\t%d' % value)
    elif form == 0x0b:
        lines.append('\t.byte\t%d' % value)
    elif form == 0x13:
        lines.append('\t.word\t.Ldie_%s-.Lcu_begin' % value)
    elif form == 0x18:
        lines.append('\t.byte\t5\n\t.byte\t3\n\t.word\t%s' % value)
    elif form == 0x19:
        pass
    elif form == 0x0d:
        lines.append('\t.byte\t' + ', '.join(str(b) for b in sleb(value)))
    elif form == 0x01:
        lines.append('\t.word\t%s' % value)
    elif form == 0x06:
        lines.append('\t.word\t%s' % value)
    else:
        raise ValueError(form)


def program(name, data, dies, comment, functions=()):
    abbrevs = {}
    info = []

    def walk(die):
        key = (die.tag, bool(die.children), tuple(a for a, _ in die.attrs))
        code = abbrevs.setdefault(key, len(abbrevs) + 1)
        info.append('.Ldie_%s:' % die.label)
        info.append('\t.byte\t%d' % code)
        for attr, value in die.attrs:
            emit_value(info, AT[attr][1], value)
        for child in die.children:
            walk(child)
        if die.children:
            info.append('\t.byte\t0')

    for die in dies:
        walk(die)
    out = ['! %s' % line for line in comment.strip().split('\n')]
    out.append('! Written by tests/zek-ada/make_fixtures.py; edit the script, not this file.')
    # The run time's start-up calls main, which the Ada binder would write.
    out += ['\t.section ".text"', '\t.align 4', '\t.global main', '\t.type main, @function',
            'main:', '\tretl', '\t nop', '\t.size main, .-main', '\t.global _ada_main',
            '\t.type _ada_main, @function', '_ada_main:', '\tretl', '\t nop',
            '.Lmain_end:', '\t.size _ada_main, .-_ada_main']
    for function in functions:
        out += ['\t.global %s' % function, '\t.type %s, @function' % function,
                '%s:' % function, '\tretl', '\t nop', '.L%s_end:' % function,
                '\t.size %s, .-%s' % (function, function)]
    out += ['\t.section ".data"']
    for label, directives in data:
        out += ['\t.align 4', '\t.global %s' % label, '\t.type %s, @object' % label,
                '%s:' % label] + ['\t' + d for d in directives]
        out.append('\t.size %s, .-%s' % (label, label))
    out.append('\t.section .debug_abbrev')
    for (tag, children, attrs), code in abbrevs.items():
        out.append('\t.byte\t%d, %d, %d' % (code, TAG[tag], 1 if children else 0))
        for attr in attrs:
            out.append('\t.byte\t%s, %d' % (', '.join(str(b) for b in uleb(AT[attr][0])),
                                              AT[attr][1]))
        out.append('\t.byte\t0, 0')
    out.append('\t.byte\t0')
    out += ['\t.section .debug_info', '.Lcu_begin:',
            '\t.word\t.Linfo_end-.Linfo_start', '.Linfo_start:', '\t.half\t4',
            '\t.word\t.debug_abbrev', '\t.byte\t4'] + info + ['.Linfo_end:']
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, 'data'), exist_ok=True)
    with open(os.path.join(here, 'data', name), 'w') as f:
        f.write('\n'.join(out) + '\n')


def var(label, type_label, symbol):
    return Die(label, 'variable', [('name', symbol), ('type', type_label),
                                   ('location', symbol), ('external', None)])


def fat_pointer_types():
    """An unconstrained array of integers and its fat pointer (P_ARRAY and
    P_BOUNDS), and a fat pointer whose bounds record has nine pairs."""
    def bounds(label, name, pairs):
        members = []
        for k in range(pairs):
            for which, offset in (('LB', 8 * k), ('UB', 8 * k + 4)):
                members.append(Die('%s_%s%d' % (label, which, k), 'member',
                                   [('name', '%s%d' % (which, k)), ('type', 'integer'),
                                    ('data_member_location', offset)]))
        return Die(label, 'structure_type', [('name', name), ('byte_size', 8 * pairs)], members)

    def fat(label, name, bounds_label):
        return Die(label, 'structure_type', [('name', name), ('byte_size', 8)],
                   [Die(label + '_a', 'member', [('name', 'P_ARRAY'), ('type', 'uarr_ptr'),
                                                 ('data_member_location', 0)]),
                    Die(label + '_b', 'member', [('name', 'P_BOUNDS'),
                                                 ('type', bounds_label + '_ptr'),
                                                 ('data_member_location', 4)])])

    return [
        Die('uarr', 'array_type', [('name', 'pck__uarr'), ('type', 'integer')],
            [Die('uarr_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 1)])]),
        Die('uarr_ptr', 'pointer_type', [('byte_size', 4), ('type', 'uarr')]),
        bounds('ub1', 'pck__uarr___XUB', 1),
        Die('ub1_ptr', 'pointer_type', [('byte_size', 4), ('type', 'ub1')]),
        bounds('ub9', 'pck__uarr9___XUB', 9),
        Die('ub9_ptr', 'pointer_type', [('byte_size', 4), ('type', 'ub9')]),
        # A thin pointer: it designates the data, the bounds lie before it.
        Die('thin', 'structure_type', [('name', 'pck__uarr___XUT___XVE'), ('byte_size', 20)],
            [Die('thin_b', 'member', [('name', 'BOUNDS'), ('type', 'ub1'),
                                      ('data_member_location', 0)]),
             Die('thin_a', 'member', [('name', 'ARRAY'), ('type', 'uarr'),
                                      ('data_member_location', 8)])]),
        Die('thin_ptr', 'pointer_type', [('byte_size', 4), ('type', 'thin')]),
        # A thin pointer whose layout only the parallel "___XVE" record gives.
        Die('thin2', 'structure_type', [('name', 'pck__uarr2___XUT'), ('byte_size', 4)],
            [Die('thin2_p', 'member', [('name', 'P'), ('type', 'integer'),
                                       ('data_member_location', 0)])]),
        Die('thin2_xve', 'structure_type', [('name', 'pck__uarr2___XUT___XVE'),
                                            ('byte_size', 20)],
            [Die('thin2_b', 'member', [('name', 'BOUNDS'), ('type', 'ub1'),
                                       ('data_member_location', 0)]),
             Die('thin2_a', 'member', [('name', 'ARRAY'), ('type', 'uarr'),
                                       ('data_member_location', 8)])]),
        Die('thin2_ptr', 'pointer_type', [('byte_size', 4), ('type', 'thin2')]),
        fat('fat', 'pck__uarr___XUP', 'ub1'),
        # Descriptor-shaped records that are none: the data pointer
        # designates an integer; the bounds record has no pairs.
        Die('int_ptr', 'pointer_type', [('byte_size', 4), ('type', 'integer')]),
        Die('bad_fat', 'structure_type', [('name', 'pck__bad___XUP'), ('byte_size', 8)],
            [Die('bad_fat_a', 'member', [('name', 'P_ARRAY'), ('type', 'int_ptr'),
                                         ('data_member_location', 0)]),
             Die('bad_fat_b', 'member', [('name', 'P_BOUNDS'), ('type', 'ub1_ptr'),
                                         ('data_member_location', 4)])]),
        Die('ub0', 'structure_type', [('name', 'pck__none___XUB'), ('byte_size', 0)]),
        Die('ub0_ptr', 'pointer_type', [('byte_size', 4), ('type', 'ub0')]),
        fat('fat0', 'pck__none___XUP', 'ub0'),
        fat('fat9', 'pck__uarr9___XUP', 'ub9'),
        # An access to the unconstrained array: a typedef of its fat pointer.
        Die('afp', 'typedef', [('name', 'pck__afp'), ('type', 'fat')]),
    ]


def variant_types():
    """A record with a discriminant and a variant part: choices 1, 2 .. 5
    and others; and one without others clause."""
    def member(label, name, type_label, offset):
        return Die(label, 'member', [('name', name), ('type', type_label),
                                     ('data_member_location', offset)])

    def branch(label, name, field):
        return Die(label, 'structure_type', [('name', name), ('byte_size', 4)],
                   [member(label + '_f', field, 'integer', 0)])

    def record(label, name, variants):
        union = Die(label + '_u', 'union_type',
                    [('name', name + '___discr___XVN'), ('byte_size', 4)],
                    [member('%s_v%d' % (label, k), choice, '%s_b%d' % (label, k), 0)
                     for k, (choice, _) in enumerate(variants)])
        branches = [branch('%s_b%d' % (label, k), '%s__b%d' % (name, k), field)
                    for k, (_, field) in enumerate(variants)]
        return branches + [union, Die(label, 'structure_type',
                                      [('name', name), ('byte_size', 8),
                                       ('descriptive_type', 'integer')],
                                      [member(label + '_d', 'discr', 'integer', 0),
                                       member(label + '_p', 'variants', label + '_u', 4)])]

    # A variant part whose discriminant is not a component of the record:
    # it cannot be fixed, and every variant's components stay visible.
    xrec = record('xrec', 'pck__xrec', [('S1', 'one'), ('O', 'other')])
    xrec[-2].attrs[0] = ('name', 'pck__xrec___missing___XVN')
    xrec[-1].children[0].attrs[0] = ('name', 'k')
    return (record('vrec', 'pck__vrec', [('S1', 'one'), ('R2T5', 'two'), ('O', 'other')]) +
            record('nrec', 'pck__nrec', [('S1', 'one'), ('S3mR7T8', 'minus')]) + xrec)


def index_description_types():
    """Arrays whose debug bounds are placeholders and whose "___XA"
    records name their real index types; one description has no fields."""
    return [
        Die('xidx', 'subrange_type', [('name', 'pck__xidx___XDLU_2__4'), ('type', 'integer'),
                                      ('lower_bound', 0), ('upper_bound', 0)]),
        Die('xarr', 'array_type', [('name', 'pck__xarr_t'), ('type', 'integer')],
            [Die('xarr_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                                 ('upper_bound', 3)])]),
        Die('xarr_xa', 'structure_type', [('name', 'pck__xarr_t___XA'), ('byte_size', 4)],
            [Die('xarr_xa_f', 'member', [('name', 'pck__xidx___XDLU_2__4'), ('type', 'integer'),
                                         ('data_member_location', 0)])]),
        Die('yarr', 'array_type', [('name', 'pck__yarr_t'), ('type', 'integer')],
            [Die('yarr_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                                 ('upper_bound', 3)])]),
        Die('yarr_xa', 'structure_type', [('name', 'pck__yarr_t___XA'), ('byte_size', 0)]),
    ]


def access_types():
    """An access to a constrained array, and an array indexed by an
    enumeration whose values 1, 2, 4 are not its positions."""
    return [
        Die('arr1_ptr', 'pointer_type', [('byte_size', 4), ('type', 'arr1')]),
        Die('rank', 'enumeration_type', [('name', 'pck__rank'), ('byte_size', 1)],
            [Die('rank_lo', 'enumerator', [('name', 'pck__lo'), ('const_value', 1)]),
             Die('rank_mid', 'enumerator', [('name', 'pck__mid'), ('const_value', 2)]),
             Die('rank_hi', 'enumerator', [('name', 'pck__hi'), ('const_value', 4)])]),
        Die('ranked', 'array_type', [('name', 'pck__ranked_t'), ('type', 'integer')],
            [Die('ranked_index', 'subrange_type', [('type', 'rank'), ('lower_bound', 1),
                                                   ('upper_bound', 4)])]),
        Die('ranked_ptr', 'pointer_type', [('byte_size', 4), ('type', 'ranked')]),
        # Every 64-bit index: a length no integer holds.
        Die('llint', 'base_type', [('name', 'long_long_integer'), ('byte_size', 8),
                                   ('encoding', 5)]),
        Die('vast_a', 'array_type', [('type', 'integer')],
            [Die('vast_index', 'subrange_type', [('type', 'llint'),
                                                 ('lower_bound', -(1 << 63)),
                                                 ('upper_bound', (1 << 63) - 1)])]),
        Die('vast', 'typedef', [('name', 'pck__vast_t'), ('type', 'vast_a')]),
    ]


def damaged_values():
    """Damaged debug information, after everything else so that nothing
    else moves: bits of a record of no bytes beside a good component, an
    access, named through a typedef, past its record's end, and typedefs
    of a base type with no name and of a range over a reference."""
    return [
        Die('nothing', 'structure_type', [('name', 'pck__nothing_t'), ('byte_size', 0)]),
        Die('packed_bad', 'structure_type', [('name', 'pck__packed_bad'), ('byte_size', 4)],
            [Die('bad_f', 'member', [('name', 'f'), ('type', 'integer'), ('bit_size', 3),
                                     ('data_bit_offset', 29)]),
             Die('bad_h', 'member', [('name', 'h'), ('type', 'nothing'), ('bit_size', 3),
                                     ('data_bit_offset', 8)])]),
        Die('int_access', 'pointer_type', [('byte_size', 4), ('type', 'integer')]),
        Die('int_access_t', 'typedef', [('name', 'pck__int_access'), ('type', 'int_access')]),
        Die('far_access', 'structure_type', [('name', 'pck__far_access'), ('byte_size', 4)],
            [Die('far_n', 'member', [('name', 'n'), ('type', 'integer'),
                                     ('data_member_location', 0)]),
             Die('far_p', 'member', [('name', 'p'), ('type', 'int_access_t'),
                                     ('data_member_location', 4)])]),
        var('v_packed_bad', 'packed_bad', 'pck__packed_bad'),
        var('v_far_access', 'far_access', 'pck__far'),
        # A typedef of a base type with no name, and one of a range over a
        # reference.
        Die('nameless', 'base_type', [('byte_size', 1), ('encoding', 8)]),
        Die('nameless_t', 'typedef', [('name', 'pck__nameless'), ('type', 'nameless')]),
        Die('int_ref', 'reference_type', [('byte_size', 4), ('type', 'integer')]),
        Die('ref_range', 'subrange_type', [('type', 'int_ref'), ('lower_bound', 1),
                                           ('upper_bound', 3)]),
        Die('ref_range_t', 'typedef', [('name', 'pck__ref_range'), ('type', 'ref_range')]),
    ]


def values_program():
    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        Die('character', 'base_type', [('name', 'character'), ('byte_size', 1),
                                       ('encoding', 8)]),
        Die('long_float', 'base_type', [('name', 'long_float'), ('byte_size', 8),
                                        ('encoding', 4)]),
        Die('arr0', 'array_type', [('name', 'pck__arr0_t'), ('type', 'integer')],
            [Die('arr0_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 0),
                                                 ('upper_bound', 2)])]),
        Die('arr1', 'array_type', [('name', 'pck__arr1_t'), ('type', 'integer')],
            [Die('arr1_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                                 ('upper_bound', 3)])]),
        Die('str', 'array_type', [('name', 'pck__str_t'), ('type', 'character')],
            [Die('str_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                                ('upper_bound', 5)])]),
        Die('color', 'enumeration_type', [('name', 'pck__color'), ('byte_size', 1)],
            [Die('red', 'enumerator', [('name', 'pck__red'), ('const_value', 0)]),
             Die('green', 'enumerator', [('name', 'pck__green'), ('const_value', 1)]),
             Die('blue', 'enumerator', [('name', 'pck__blue'), ('const_value', 2)])]),
        Die('letter', 'enumeration_type', [('name', 'pck__letter'), ('byte_size', 1)],
            [Die('qa', 'enumerator', [('name', 'QU41'), ('const_value', 0)]),
             Die('qb', 'enumerator', [('name', 'QU42'), ('const_value', 1)])]),
        Die('rec', 'structure_type', [('name', 'pck__rec'), ('byte_size', 8)],
            [Die('rec_a', 'member', [('name', 'a'), ('type', 'integer'),
                                     ('data_member_location', 0)]),
             Die('rec_b', 'member', [('name', 'b'), ('type', 'color'),
                                     ('data_member_location', 4)])]),
        # Packed components: one in place, one the debug information puts
        # far past the record's end.
        Die('packed', 'structure_type', [('name', 'pck__packed'), ('byte_size', 4)],
            [Die('packed_f', 'member', [('name', 'f'), ('type', 'integer'), ('bit_size', 3),
                                        ('data_bit_offset', 29)]),
             Die('packed_g', 'member', [('name', 'g'), ('type', 'integer'), ('bit_size', 3),
                                        ('data_bit_offset', 4000)])]),
        # Fixed point: delta 0.1 with small 1/16 (four numbers), and a
        # two-byte one with delta and small 1/10; a modular type mod 256.
        Die('fx', 'base_type', [('name', 'pck__fx___XF_1_10_1_16'), ('byte_size', 4),
                                ('encoding', 5)]),
        Die('fs', 'base_type', [('name', 'pck__fs___XF_1_10'), ('byte_size', 2),
                                ('encoding', 5)]),
        Die('small', 'base_type', [('name', 'pck__small___XDLU_1__10'), ('byte_size', 4),
                                   ('encoding', 5)]),
        Die('neg', 'base_type', [('name', 'pck__neg___XDLU_10m__10'), ('byte_size', 4),
                                 ('encoding', 5)]),
        Die('ubyte', 'base_type', [('name', 'unsigned_8'), ('byte_size', 1), ('encoding', 7)]),
        # Components at bit positions that are no byte's: a four-bit count,
        # a float from bit 4 and a record from bit 36.
        # An access type designating itself, and an object that does.
        Die('selfp', 'pointer_type', [('byte_size', 4), ('type', 'selfp')]),
        Die('float', 'base_type', [('name', 'float'), ('byte_size', 4), ('encoding', 4)]),
        Die('cell', 'structure_type', [('name', 'pck__cell'), ('byte_size', 4)],
            [Die('cell_v', 'member', [('name', 'v'), ('type', 'integer'),
                                      ('data_member_location', 0)])]),
        Die('bits', 'structure_type', [('name', 'pck__bits'), ('byte_size', 12)],
            [Die('bits_n', 'member', [('name', 'n'), ('type', 'integer'), ('bit_size', 4),
                                      ('data_bit_offset', 0)]),
             Die('bits_h', 'member', [('name', 'h'), ('type', 'float'), ('bit_size', 32),
                                      ('data_bit_offset', 4)]),
             Die('bits_c', 'member', [('name', 'c'), ('type', 'cell'), ('bit_size', 32),
                                      ('data_bit_offset', 36)])]),
        Die('modular', 'subrange_type', [('name', 'pck__byte'), ('type', 'ubyte'),
                                         ('lower_bound', 0), ('upper_bound', 255)]),
    ] + fat_pointer_types() + variant_types() + index_description_types() + access_types()
    variables = [
        var('v_x', 'integer', 'pck__x'),
        var('v_arr0', 'arr0', 'pck__arr0'),
        var('v_arr1', 'arr1', 'pck__arr1'),
        var('v_str', 'str', 'pck__str'),
        var('v_c', 'color', 'pck__c'),
        var('v_l', 'letter', 'pck__l'),
        var('v_r', 'rec', 'pck__r'),
        var('v_f', 'long_float', 'pck__f'),
        var('v_big', 'integer', 'pck__Big'),
        var('v_packed', 'packed', 'pck__packed_rec'),
        var('v_fx', 'fx', 'pck__fx'),
        var('v_fs', 'fs', 'pck__fs'),
        var('v_byte', 'modular', 'pck__b'),
        var('v_small', 'small', 'pck__s'),
        var('v_neg', 'neg', 'pck__n'),
        var('v_fp', 'fat', 'pck__fp'),
        var('v_nfp', 'fat', 'pck__nfp'),
        var('v_hfp', 'fat', 'pck__hfp'),
        var('v_dfp', 'fat9', 'pck__dfp'),
        var('v_tp', 'thin_ptr', 'pck__tp'),
        var('v_ntp', 'thin_ptr', 'pck__ntp'),
        var('v_xa', 'xarr', 'pck__xa'),
        var('v_ya', 'yarr', 'pck__ya'),
        var('v_va', 'vrec', 'pck__va'),
        var('v_vb', 'vrec', 'pck__vb'),
        var('v_vc', 'vrec', 'pck__vc'),
        var('v_na', 'nrec', 'pck__na'),
        var('v_nb', 'nrec', 'pck__nb'),
        var('v_xr', 'xrec', 'pck__xr'),
        var('v_bits', 'bits', 'pck__bits_rec'),
        var('v_tp2', 'thin2_ptr', 'pck__tp2'),
        var('v_efp', 'fat', 'pck__efp'),
        var('v_selfp', 'selfp', 'pck__selfp'),
        var('v_bfp', 'bad_fat', 'pck__bfp'),
        var('v_zfp', 'fat0', 'pck__zfp'),
        var('v_cell', 'cell', 'pck__cell_rec'),
        var('v_ap', 'afp', 'pck__ap'),
        var('v_pa', 'arr1_ptr', 'pck__pa'),
        var('v_ranked', 'ranked', 'pck__ranked'),
        var('v_pranked', 'ranked_ptr', 'pck__pranked'),
    ]
    cu = Die('cu', 'compile_unit',
             [('producer', 'hand-written'), ('language', DW_LANG_ADA95), ('name', 'pck.adb'),
              ('low_pc', '_ada_main'), ('high_pc', '.Lmain_end-_ada_main')],
             types + variables + [
                 Die('main', 'subprogram', [('name', '_ada_main'), ('low_pc', '_ada_main'),
                                            ('high_pc', '.Lmain_end-_ada_main'),
                                            ('external', None)])] + damaged_values())
    data = [
        ('pck__x', ['.word 42']),
        # A name with an upper-case letter is reached only verbatim.
        ('pck__Big', ['.word 5']),
        ('pck__packed_rec', ['.word 5']),
        ('pck__fx', ['.word 40']),
        ('pck__fs', ['.half 25']),
        ('pck__b', ['.byte 200']),
        ('pck__s', ['.word 3']),
        ('pck__n', ['.word -4']),
        ('pck__arr0', ['.word 1, 2, 3']),
        ('pck__arr1', ['.word 1, 2, 3']),
        ('pck__str', ['.byte 0x61, 0x62, 0x0a, 0x22, 0x63']),
        ('pck__c', ['.byte 1']),
        ('pck__l', ['.byte 1']),
        ('pck__r', ['.word 7', '.byte 2, 0, 0, 0']),
        ('pck__f', ['.word 0x40080000, 0']),
        # Fat pointers: data and bounds, a null one, one whose bounds give
        # 2**31 elements, and one whose bounds record has nine pairs.
        ('pck__fp_data', ['.word 10, 20, 30']),
        ('pck__fp_bounds', ['.word 2, 4']),
        ('pck__fp', ['.word pck__fp_data, pck__fp_bounds']),
        ('pck__nfp', ['.word 0, 0']),
        ('pck__hfp_bounds', ['.word 0, 0x7fffffff']),
        ('pck__hfp', ['.word pck__fp_data, pck__hfp_bounds']),
        ('pck__dfp_bounds', ['.word ' + ', '.join(['1'] * 18)]),
        ('pck__dfp', ['.word pck__fp_data, pck__dfp_bounds']),
        # A thin pointer to data with bounds 3 .. 5 just before it, and a
        # null one.
        ('pck__tp_bounds', ['.word 3, 5', '.word 7, 8, 9']),
        ('pck__tp', ['.word pck__tp_bounds + 8']),
        ('pck__ntp', ['.word 0']),
        # Arrays with index descriptions.
        ('pck__xa', ['.word 5, 6, 7']),
        ('pck__ya', ['.word 5, 6, 7']),
        # Variant records: discriminants 1, 4 and 9 choose each variant;
        # -3 the negative choice (with 7 .. 8) and 2 none at all.
        ('pck__va', ['.word 1, 11']),
        ('pck__vb', ['.word 4, 44']),
        ('pck__vc', ['.word 9, 99']),
        ('pck__na', ['.word -3, 33']),
        ('pck__nb', ['.word 2, 22']),
        # Where the binder names the main program for the debugger.
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
        ('pck__xr', ['.word 1, 2']),
        # n = 5, h = 1.5 (0x3fc00000), c.v = 7, each shifted by four bits.
        ('pck__bits_rec', ['.byte 0x53, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70',
                           '.byte 0, 0, 0']),
        ('pck__cell_rec', ['.word 9']),
        ('pck__tp2', ['.word pck__tp_bounds + 8']),
        # Bounds 5 .. 2: an empty array of length -2.
        ('pck__efp_bounds', ['.word 5, 2']),
        ('pck__efp', ['.word pck__fp_data, pck__efp_bounds']),
        ('pck__selfp', ['.word pck__selfp']),
        ('pck__bfp', ['.word pck__x, pck__fp_bounds']),
        ('pck__zfp', ['.word pck__fp_data, pck__fp_bounds']),
        ('pck__ap', ['.word pck__fp_data, pck__fp_bounds']),
        # An access to pck__arr1, and an array indexed by the literals
        # lo, mid and hi (values 1, 2, 4) with an access to it.
        ('pck__pa', ['.word pck__arr1']),
        ('pck__ranked', ['.word 10, 20, 30']),
        ('pck__pranked', ['.word pck__ranked']),
        ('pck__packed_bad', ['.word 5']),
        ('pck__far', ['.word 7']),
    ]
    program('values.s', data, [cu], '''
Ada values for printing: integers, arrays with default and other lower
bounds, a string with a newline and a double quote, enumerations (one of
character literals), a record, and a floating value with an integral value.
''')


def renaming(symbol, type_label):
    """A renaming: a variable whose name says what it renames (its own
    location is a placeholder)."""
    return Die('ren_' + symbol, 'variable', [('name', symbol), ('type', type_label),
                                            ('location', 'pck__one')])


def subprogram(label, symbol, result, params, line, statics=()):
    """STATICS: (name, type, data symbol) of objects the subprogram's own
    scope holds."""
    attrs = [('name', symbol)] + ([('type', result)] if result else []) + [
        ('low_pc', symbol), ('high_pc', '.L%s_end-%s' % (symbol, symbol)),
        ('decl_line', line), ('external', None)]
    return Die(label, 'subprogram', attrs,
               [Die('%s_p%d' % (label, k), 'formal_parameter', [('name', name), ('type', t)])
                for k, (name, t) in enumerate(params)] +
               [Die('%s_s%d' % (label, k), 'variable', [('name', name), ('type', t),
                                                         ('location', where)])
                for k, (name, t, where) in enumerate(statics)])


def packed_types():
    """Packed arrays: the storage type named with ___XP and the element
    size, the shadow array named by the part before it."""
    def storage(label, name, size):
        return Die(label, 'array_type', [('name', name), ('type', 'ubyte')],
                   [Die(label + '_i', 'subrange_type', [('type', 'integer'), ('lower_bound', 0),
                                                        ('upper_bound', size - 1)])])

    # Array types are found by name through a typedef of that name.
    def shadow(label, name, element, low, high, index='integer'):
        return [Die(label + '_a', 'array_type', [('type', element)],
                    [Die(label + '_i', 'subrange_type', [('type', index),
                                                         ('lower_bound', low),
                                                         ('upper_bound', high)])]),
                Die(label, 'typedef', [('name', name), ('type', label + '_a')])]

    return [
        *shadow('flags_t', 'pck__flags_t', 'boolean', 1, 10),
        storage('flags_xp', 'pck__flags_t___XP1', 2),
        # No shadow type for this one.
        storage('lost_xp', 'pck__lost_t___XP1', 2),
        Die('tri', 'subrange_type', [('name', 'pck__tri'), ('type', 'integer'),
                                     ('lower_bound', -4), ('upper_bound', 3)]),
        *shadow('tri_t', 'pck__tri_t', 'tri', 1, 4),
        storage('tri_xp', 'pck__tri_t___XP3', 2),
        # 2**32 one-bit elements.
        *shadow('huge_t', 'pck__huge_t', 'boolean', -(1 << 31), (1 << 31) - 1),
        storage('huge_xp', 'pck__huge_t___XP1', 2),
        # An element size past 32 bits.
        *shadow('wide_t', 'pck__wide_t', 'boolean', 1, 4),
        storage('wide_xp', 'pck__wide_t___XP99999999999', 2),
        *shadow('same_t', 'pck__same_t', 'boolean', 1, 12),
        storage('same_xp', 'pck__same_t___XP1', 2),
        # Indexed by an enumeration whose values 1, 2, 4 leave a gap: the
        # whole of it (three elements), and 1 .. 3, whose 3 is no literal.
        Die('level', 'enumeration_type', [('name', 'pck__level'), ('byte_size', 1)],
            [Die('lv_lo', 'enumerator', [('name', 'pck__lo'), ('const_value', 1)]),
             Die('lv_mid', 'enumerator', [('name', 'pck__mid'), ('const_value', 2)]),
             Die('lv_hi', 'enumerator', [('name', 'pck__hi'), ('const_value', 4)])]),
        *shadow('lvl_t', 'pck__lvl_t', 'boolean', 1, 4, index='level'),
        storage('lvl_xp', 'pck__lvl_t___XP1', 1),
        *shadow('gap_t', 'pck__gap_t', 'boolean', 1, 3, index='level'),
        storage('gap_xp', 'pck__gap_t___XP1', 1),
        # Elements of a range whose upper bound a variable holds.
        Die('dyn_hi', 'variable', [('name', 'pck__dyn_hi'), ('type', 'integer'),
                                   ('location', 'pck__dyn_hi')]),
        Die('dyn_e', 'subrange_type', [('name', 'pck__dyn_e'), ('type', 'integer'),
                                       ('lower_bound', 0), ('upper_bound_of', 'dyn_hi')]),
        *shadow('dyn_t', 'pck__dyn_t', 'dyn_e', 1, 4),
        storage('dyn_xp', 'pck__dyn_t___XP2', 1),
    ]


def tagged_types():
    """A tagged pair Parent/Child (Child with an interface tag), a view
    of the interface, and the run time's dispatch table and type-specific
    data records."""
    def member(label, name, type_label, offset):
        return Die(label, 'member', [('name', name), ('type', type_label),
                                     ('data_member_location', offset)])

    return [
        Die('dt', 'structure_type', [('name', 'ada__tags__dispatch_table'), ('byte_size', 4)],
            [member('dt_p', 'prims_ptr', 'integer', 0)]),
        Die('tag', 'pointer_type', [('byte_size', 4), ('type', 'dt')]),
        Die('char_ptr', 'pointer_type', [('byte_size', 4), ('type', 'character')]),
        Die('tsd', 'structure_type', [('name', 'ada__tags__type_specific_data'),
                                      ('byte_size', 8)],
            [member('tsd_d', 'idepth', 'integer', 0),
             member('tsd_n', 'expanded_name', 'char_ptr', 4)]),
        Die('itag', 'typedef', [('name', 'ada__tags__interface_tag'), ('type', 'tag')]),
        Die('parent', 'structure_type', [('name', 'pck__parent'), ('byte_size', 8)],
            [member('parent_t', '_tag', 'tag', 0), member('parent_x', 'x', 'integer', 4)]),
        Die('child', 'structure_type', [('name', 'pck__child'), ('byte_size', 16)],
            [member('child_p', '_parent', 'parent', 0), member('child_y', 'y', 'integer', 8),
             member('child_i', '_iface', 'itag', 12)]),
        Die('iface', 'structure_type', [('name', 'pck__iface'), ('byte_size', 4)],
            [member('iface_t', '_tag', 'tag', 0)]),
    ]


def template_types():
    """A record whose string component is as long as its discriminant n
    (a ___XVE template with a ___XVL field), and a variant record whose
    variants are in the ___XVU parallel union."""
    def member(label, name, type_label, offset):
        return Die(label, 'member', [('name', name), ('type', type_label),
                                     ('data_member_location', offset)])

    return [
        Die('sidx', 'subrange_type', [('name', 'pck__drec__s_idx___XDLU_1__n'),
                                      ('type', 'integer'), ('lower_bound', 0),
                                      ('upper_bound', 0)]),
        Die('s_t', 'array_type', [('name', 'pck__drec__s_t'), ('type', 'character')],
            [Die('s_t_i', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                            ('upper_bound', 1)])]),
        Die('s_t_xa', 'structure_type', [('name', 'pck__drec__s_t___XA'), ('byte_size', 4)],
            [member('s_t_xa_f', 'pck__drec__s_idx___XDLU_1__n', 'integer', 0)]),
        Die('s_ptr', 'pointer_type', [('byte_size', 4), ('type', 's_t')]),
        # Template fields are placed after the ones before them.
        Die('drec_xve', 'structure_type', [('name', 'pck__drec___XVE'), ('byte_size', 4)],
            [member('drec_xve_n', 'n', 'integer', 0), member('drec_xve_s', 's___XVL', 's_ptr', 0)]),
        Die('drec', 'structure_type', [('name', 'pck__drec'), ('byte_size', 4),
                                       ('descriptive_type', 'integer')],
            [member('drec_n', 'n', 'integer', 0)]),
        # A record holding such a record, laid out by that record's own
        # discriminant.
        Die('drec_ptr', 'pointer_type', [('byte_size', 4), ('type', 'drec')]),
        Die('outer_xve', 'structure_type', [('name', 'pck__outer___XVE'), ('byte_size', 4)],
            [member('outer_xve_k', 'k', 'integer', 0),
             member('outer_xve_in', 'inner___XVL', 'drec_ptr', 0)]),
        Die('outer', 'structure_type', [('name', 'pck__outer'), ('byte_size', 4),
                                        ('descriptive_type', 'integer')],
            [member('outer_k', 'k', 'integer', 0)]),
        # Arrays whose upper bound is a variable's value, and one whose
        # variable is missing.
        Die('vidx', 'subrange_type', [('name', 'pck__vidx___XDL_0'), ('type', 'integer'),
                                      ('lower_bound', 0), ('upper_bound', 0)]),
        Die('vv_t', 'array_type', [('name', 'pck__vv_t'), ('type', 'integer')],
            [Die('vv_t_i', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                             ('upper_bound', 1)])]),
        Die('vv_t_xa', 'structure_type', [('name', 'pck__vv_t___XA'), ('byte_size', 4)],
            [member('vv_t_xa_f', 'pck__vidx___XDL_0', 'integer', 0)]),
        Die('widx', 'subrange_type', [('name', 'pck__widx___XDL_5'), ('type', 'integer'),
                                      ('lower_bound', 0), ('upper_bound', 0)]),
        Die('ww_t', 'array_type', [('name', 'pck__ww_t'), ('type', 'integer')],
            [Die('ww_t_i', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                             ('upper_bound', 1)])]),
        Die('ww_t_xa', 'structure_type', [('name', 'pck__ww_t___XA'), ('byte_size', 4)],
            [member('ww_t_xa_f', 'pck__widx___XDL_5', 'integer', 0)]),
        # A string as long as its discriminant inside an aligner whose
        # static size (8) is not the string's, and a component after it.
        Die('aidx', 'subrange_type', [('name', 'pck__arec__s_idx___XDLU_1__n'),
                                      ('type', 'integer'), ('lower_bound', 0),
                                      ('upper_bound', 0)]),
        Die('as_t', 'array_type', [('name', 'pck__arec__s_t'), ('type', 'character')],
            [Die('as_t_i', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                             ('upper_bound', 1)])]),
        Die('as_t_xa', 'structure_type', [('name', 'pck__arec__s_t___XA'), ('byte_size', 4)],
            [member('as_t_xa_f', 'pck__arec__s_idx___XDLU_1__n', 'integer', 0)]),
        Die('as_pad', 'structure_type', [('name', 'pck__arec__s___PAD'), ('byte_size', 8)],
            [member('as_pad_f', 'F', 'as_t', 0)]),
        Die('as_ptr', 'pointer_type', [('byte_size', 4), ('type', 'as_pad')]),
        Die('arec_xve', 'structure_type', [('name', 'pck__arec___XVE'), ('byte_size', 4)],
            [member('arec_xve_n', 'n', 'integer', 0), member('arec_xve_s', 's___XVL', 'as_ptr', 0),
             member('arec_xve_z', 'z', 'integer', 0)]),
        Die('arec', 'structure_type', [('name', 'pck__arec'), ('byte_size', 4),
                                       ('descriptive_type', 'integer')],
            [member('arec_n', 'n', 'integer', 0)]),
        # Descriptive links that name nothing, and two that lead to each
        # other.
        Die('anon_desc', 'structure_type', [('byte_size', 4)],
            [member('anon_desc_f', 'f', 'integer', 0)]),
        Die('nrec_d', 'structure_type', [('name', 'pck__ndesc'), ('byte_size', 4),
                                         ('descriptive_type', 'anon_desc')],
            [member('nrec_d_a', 'a', 'integer', 0)]),
        Die('cyc_a', 'structure_type', [('name', 'pck__cyc_a'), ('byte_size', 4),
                                        ('descriptive_type', 'cyc_b')],
            [member('cyc_a_a', 'a', 'integer', 0)]),
        Die('cyc_b', 'structure_type', [('name', 'pck__cyc_b'), ('byte_size', 4),
                                        ('descriptive_type', 'cyc_a')],
            [member('cyc_b_b', 'b', 'integer', 0)]),
        # A record holding a packed array.
        Die('prec', 'structure_type', [('name', 'pck__prec'), ('byte_size', 8)],
            [member('prec_n', 'n', 'integer', 0), member('prec_fl', 'fl', 'flags_xp', 4)]),
        # The same packed array four bits into a record.
        Die('bprec', 'structure_type', [('name', 'pck__bprec'), ('byte_size', 4)],
            [Die('bprec_fl', 'member', [('name', 'fl'), ('type', 'flags_xp'), ('bit_size', 10),
                                        ('data_bit_offset', 4)])]),
        # A template whose dynamic component is the record itself.
        Die('loop_ptr', 'pointer_type', [('byte_size', 4), ('type', 'loop')]),
        Die('loop_xve', 'structure_type', [('name', 'pck__loop___XVE'), ('byte_size', 4)],
            [member('loop_xve_s', 'self___XVL', 'loop_ptr', 0)]),
        Die('loop', 'structure_type', [('name', 'pck__loop'), ('byte_size', 4),
                                       ('descriptive_type', 'integer')],
            [member('loop_n', 'n', 'integer', 0)]),
        Die('ub1', 'structure_type', [('name', 'pck__urec__b1'), ('byte_size', 4)],
            [member('ub1_f', 'one', 'integer', 0)]),
        Die('ub2', 'structure_type', [('name', 'pck__urec__b2'), ('byte_size', 4)],
            [member('ub2_f', 'other', 'integer', 0)]),
        Die('urec_u', 'union_type', [('name', 'pck__urec___discr___XVN'), ('byte_size', 4)],
            [member('urec_u_f', 'unknown', 'integer', 0)]),
        Die('urec_xvu', 'union_type', [('name', 'pck__urec___discr___XVN___XVU'),
                                       ('byte_size', 4)],
            [member('urec_v1', 'S1', 'ub1', 0), member('urec_v2', 'O', 'ub2', 0)]),
        Die('urec', 'structure_type', [('name', 'pck__urec'), ('byte_size', 8),
                                       ('descriptive_type', 'integer')],
            [member('urec_d', 'discr', 'integer', 0), member('urec_p', 'variants', 'urec_u', 4)]),
    ]


def printing_types():
    """A record whose component is an aligner holding an access: the
    component's value is fixed only when it is printed."""
    return [
        Die('pa_iptr', 'pointer_type', [('byte_size', 4), ('type', 'integer')]),
        Die('pa_pad', 'structure_type', [('name', 'pck__ap___PAD'), ('byte_size', 4),
                                         ('descriptive_type', 'integer')],
            [Die('pa_pad_f', 'member', [('name', 'F'), ('type', 'pa_iptr'),
                                        ('data_member_location', 0)])]),
        Die('pa_rec', 'structure_type', [('name', 'pck__aprec'), ('byte_size', 4),
                                         ('descriptive_type', 'integer')],
            [Die('pa_rec_f', 'member', [('name', 'f'), ('type', 'pa_pad'),
                                        ('data_member_location', 0)])]),
    ]


def discriminated_types():
    """Records laid out by their discriminants: packed flags as many as
    the discriminant n, and a string as long as the second of two
    discriminants; an access to a packed array."""
    def member(label, name, type_label, offset):
        return Die(label, 'member', [('name', name), ('type', type_label),
                                     ('data_member_location', offset)])

    def index(label, name, low, high, element):
        return Die(label, 'array_type', [('name', name), ('type', element)],
                   [Die(label + '_i', 'subrange_type', [('type', 'integer'),
                                                        ('lower_bound', low),
                                                        ('upper_bound', high)])])

    return [
        Die('pdidx', 'subrange_type', [('name', 'pck__pdrec__fl_idx___XDLU_1__n'),
                                       ('type', 'integer'), ('lower_bound', 0),
                                       ('upper_bound', 0)]),
        index('pdfl_a', 'pck__pdrec__fl_t', 1, 1, 'boolean'),
        Die('pdfl_t', 'typedef', [('name', 'pck__pdrec__fl_t'), ('type', 'pdfl_a')]),
        Die('pdfl_xa', 'structure_type', [('name', 'pck__pdrec__fl_t___XA'), ('byte_size', 4)],
            [member('pdfl_xa_f', 'pck__pdrec__fl_idx___XDLU_1__n', 'integer', 0)]),
        index('pdfl_xp', 'pck__pdrec__fl_t___XP1', 0, 0, 'ubyte'),
        Die('pdfl_ptr', 'pointer_type', [('byte_size', 4), ('type', 'pdfl_xp')]),
        Die('pdrec_xve', 'structure_type', [('name', 'pck__pdrec___XVE'), ('byte_size', 4)],
            [member('pdrec_xve_n', 'n', 'integer', 0),
             member('pdrec_xve_fl', 'fl___XVL', 'pdfl_ptr', 0)]),
        Die('pdrec', 'structure_type', [('name', 'pck__pdrec'), ('byte_size', 4),
                                        ('descriptive_type', 'integer')],
            [member('pdrec_n', 'n', 'integer', 0)]),
        Die('tdidx', 'subrange_type', [('name', 'pck__tdrec__s_idx___XDLU_1__b'),
                                       ('type', 'integer'), ('lower_bound', 0),
                                       ('upper_bound', 0)]),
        index('tds_t', 'pck__tdrec__s_t', 1, 1, 'character'),
        Die('tds_t_xa', 'structure_type', [('name', 'pck__tdrec__s_t___XA'), ('byte_size', 4)],
            [member('tds_t_xa_f', 'pck__tdrec__s_idx___XDLU_1__b', 'integer', 0)]),
        Die('tds_ptr', 'pointer_type', [('byte_size', 4), ('type', 'tds_t')]),
        # Template fields are placed after the ones before them.
        Die('tdrec_xve', 'structure_type', [('name', 'pck__tdrec___XVE'), ('byte_size', 4)],
            [member('tdrec_xve_a', 'a', 'integer', 0), member('tdrec_xve_b', 'b', 'integer', 0),
             member('tdrec_xve_s', 's___XVL', 'tds_ptr', 0)]),
        Die('tdrec', 'structure_type', [('name', 'pck__tdrec'), ('byte_size', 8),
                                        ('descriptive_type', 'integer')],
            [member('tdrec_a', 'a', 'integer', 0), member('tdrec_b', 'b', 'integer', 4)]),
        Die('flags_ptr', 'pointer_type', [('byte_size', 4), ('type', 'flags_xp')]),
        # Two rows of packed flags, each as long as the discriminant n.
        Die('gridx_r', 'subrange_type', [('name', 'pck__grec__r___XDLU_1__2'),
                                         ('type', 'integer'), ('lower_bound', 0),
                                         ('upper_bound', 0)]),
        Die('gridx_c', 'subrange_type', [('name', 'pck__grec__c___XDLU_1__n'),
                                         ('type', 'integer'), ('lower_bound', 0),
                                         ('upper_bound', 0)]),
        Die('grid_a', 'array_type', [('name', 'pck__grec__g_t'), ('type', 'boolean')],
            [Die('grid_a_r', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                               ('upper_bound', 2)]),
             Die('grid_a_c', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                               ('upper_bound', 1)])]),
        Die('grid_t', 'typedef', [('name', 'pck__grec__g_t'), ('type', 'grid_a')]),
        Die('grid_xa', 'structure_type', [('name', 'pck__grec__g_t___XA'), ('byte_size', 8)],
            [member('grid_xa_r', 'pck__grec__r___XDLU_1__2', 'integer', 0),
             member('grid_xa_c', 'pck__grec__c___XDLU_1__n', 'integer', 4)]),
        index('grid_xp', 'pck__grec__g_t___XP1', 0, 0, 'ubyte'),
        Die('grid_ptr', 'pointer_type', [('byte_size', 4), ('type', 'grid_xp')]),
        Die('grec_xve', 'structure_type', [('name', 'pck__grec___XVE'), ('byte_size', 4)],
            [member('grec_xve_n', 'n', 'integer', 0),
             member('grec_xve_g', 'g___XVL', 'grid_ptr', 0)]),
        Die('grec', 'structure_type', [('name', 'pck__grec'), ('byte_size', 4),
                                       ('descriptive_type', 'integer')],
            [member('grec_n', 'n', 'integer', 0)]),
    ]


def objects_program():
    """Overloaded subprograms and literals, a user "+", packed arrays and
    a tagged pair."""
    def member(label, name, type_label, offset):
        return Die(label, 'member', [('name', name), ('type', type_label),
                                     ('data_member_location', offset)])

    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        Die('long_float', 'base_type', [('name', 'long_float'), ('byte_size', 8),
                                        ('encoding', 4)]),
        Die('character', 'base_type', [('name', 'character'), ('byte_size', 1),
                                       ('encoding', 8)]),
        Die('boolean', 'base_type', [('name', 'boolean'), ('byte_size', 1), ('encoding', 2)]),
        Die('ubyte', 'base_type', [('name', 'unsigned_8'), ('byte_size', 1), ('encoding', 7)]),
        Die('point', 'structure_type', [('name', 'pck__point'), ('byte_size', 8)],
            [member('point_x', 'x', 'integer', 0), member('point_y', 'y', 'integer', 4)]),
        # The literal red in two enumeration types.
        Die('color', 'enumeration_type', [('name', 'pck__color'), ('byte_size', 1)],
            [Die('c_red', 'enumerator', [('name', 'pck__red'), ('const_value', 0)]),
             Die('c_green', 'enumerator', [('name', 'pck__green'), ('const_value', 1)])]),
        Die('light', 'enumeration_type', [('name', 'pck__light'), ('byte_size', 1)],
            [Die('l_off', 'enumerator', [('name', 'pck__off'), ('const_value', 0)]),
             Die('l_red', 'enumerator', [('name', 'pck__red'), ('const_value', 1)])]),
        # Records whose objects' size a variable gives (one it cannot read).
        Die('zrec', 'structure_type', [('name', 'pck__zrec'), ('byte_size', 4),
                                      ('descriptive_type', 'integer')],
            [member('zrec_a', 'a', 'integer', 0)]),
        Die('yrec', 'structure_type', [('name', 'pck__yrec'), ('byte_size', 4),
                                      ('descriptive_type', 'integer')],
            [member('yrec_a', 'a', 'integer', 0)]),
        # An aligner placing an integer 4 bytes in; a wrapper whose real
        # type its parallel record names, and an aligner with one too.
        Die('al', 'structure_type', [('name', 'pck__al___PAD'), ('byte_size', 8),
                                     ('descriptive_type', 'integer')],
            [member('al_f', 'F', 'integer', 4)]),
        Die('wreal', 'structure_type', [('name', 'pck__wreal'), ('byte_size', 8),
                                        ('descriptive_type', 'integer')],
            [member('wreal_a', 'a', 'integer', 0), member('wreal_b', 'b', 'integer', 4)]),
        Die('wrap', 'structure_type', [('name', 'pck__wrap'), ('byte_size', 4),
                                       ('descriptive_type', 'integer')],
            [member('wrap_x', 'x', 'integer', 0)]),
        Die('wrap_xvs', 'structure_type', [('name', 'pck__wrap___XVS'), ('byte_size', 4)],
            [member('wrap_xvs_f', 'pck__wreal', 'integer', 0)]),
        Die('al2', 'structure_type', [('name', 'pck__al2___PAD'), ('byte_size', 8),
                                      ('descriptive_type', 'integer')],
            [member('al2_f', 'F', 'integer', 0)]),
        Die('al2_xvs', 'structure_type', [('name', 'pck__al2___PAD___XVS'), ('byte_size', 4)],
            [member('al2_xvs_f', 'pck__wreal', 'integer', 0)]),
        Die('iface_ptr', 'pointer_type', [('byte_size', 4), ('type', 'iface')]),
        # Two instances of one enumeration type, and a third whose second
        # literal differs.
        Die('inst1', 'enumeration_type', [('name', 'pck__inst1__hue'), ('byte_size', 1)],
            [Die('i1_blue', 'enumerator', [('name', 'pck__blue'), ('const_value', 0)]),
             Die('i1_pink', 'enumerator', [('name', 'pck__pink'), ('const_value', 1)])]),
        Die('inst2', 'enumeration_type', [('name', 'pck__inst2__hue'), ('byte_size', 1)],
            [Die('i2_blue', 'enumerator', [('name', 'pck__blue'), ('const_value', 0)]),
             Die('i2_pink', 'enumerator', [('name', 'pck__pink'), ('const_value', 1)])]),
        Die('inst3', 'enumeration_type', [('name', 'pck__inst3__tone'), ('byte_size', 1)],
            [Die('i3_gold', 'enumerator', [('name', 'pck__gold'), ('const_value', 0)]),
             Die('i3_pink', 'enumerator', [('name', 'pck__pink'), ('const_value', 2)])]),
        Die('inst4', 'enumeration_type', [('name', 'pck__inst4__tone'), ('byte_size', 1)],
            [Die('i4_gold', 'enumerator', [('name', 'pck__gold'), ('const_value', 0)]),
             Die('i4_rose', 'enumerator', [('name', 'pck__rose'), ('const_value', 2)])]),
        # For variable objects: accesses to a record, an array indexed by
        # an enumeration and an empty one.
        Die('point_ptr', 'pointer_type', [('byte_size', 4), ('type', 'point')]),
        Die('lamps_t', 'array_type', [('name', 'pck__lamps_t'), ('type', 'integer')],
            [Die('lamps_t_i', 'subrange_type', [('type', 'light'), ('lower_bound', 0),
                                                ('upper_bound', 1)])]),
        Die('none_t', 'array_type', [('name', 'pck__none_t'), ('type', 'integer')],
            [Die('none_t_i', 'subrange_type', [('type', 'integer'), ('lower_bound', 1),
                                               ('upper_bound', 0)])]),
    ] + (packed_types() + tagged_types() + template_types() + printing_types()
         + discriminated_types())
    variables = [
        var('v_pp', 'point_ptr', 'pck__pp'),
        var('v_np', 'point_ptr', 'pck__np'),
        var('v_lamps', 'lamps_t', 'pck__lamps'),
        var('v_none', 'none_t', 'pck__none'),
        renaming('pck__rx___XR_pck__i___XE', 'integer'),
        renaming('pck__rp___XR_pck__p___XEXRy', 'integer'),
        renaming('pck__rf___XR_pck__flags___XEXS10', 'boolean'),
        renaming('pck__rs___XR_pck__vv___XEXL1XS2', 'integer'),
        renaming('pck__rr___XR_pck__rs___XEXS2', 'integer'),
        renaming('pck__rv___XR_pck__vv___XEXSpck__one', 'integer'),
        renaming('pck__rbad___XR_pck__nothing___XE', 'integer'),
        renaming('pck__rq___XR_pck__i___XEXQ', 'integer'),
        # The object the first renaming's name also names, in its block.
        Die('v_rx', 'variable', [('name', 'pck__rx'), ('type', 'integer'),
                                 ('location', 'pck__rx')]),
        var('v_one', 'integer', 'pck__one'),
        var('v_vv', 'vv_t', 'pck__vv'),
        var('v_ww', 'ww_t', 'pck__ww'),
        var('v_vidx_u', 'integer', 'pck__vidx___U'),
        var('v_d3', 'drec', 'pck__d3'),
        var('v_nest', 'outer', 'pck__nest'),
        var('v_d5', 'drec', 'pck__d5'),
        var('v_dneg', 'drec', 'pck__dneg'),
        var('v_dhuge', 'drec', 'pck__dhuge'),
        var('v_ua', 'urec', 'pck__ua'),
        var('v_ub', 'urec', 'pck__ub'),
        var('v_obj', 'parent', 'pck__obj'),
        var('v_plain', 'parent', 'pck__plain'),
        var('v_junk', 'parent', 'pck__junk'),
        var('v_whole', 'child', 'pck__whole'),
        var('v_view', 'iface', 'pck__view'),
        var('v_pview', 'iface_ptr', 'pck__pview'),
        var('v_flags', 'flags_xp', 'pck__flags'),
        var('v_lost', 'lost_xp', 'pck__lost'),
        var('v_tri', 'tri_xp', 'pck__tri'),
        var('v_huge', 'huge_xp', 'pck__huge'),
        var('v_wide', 'wide_xp', 'pck__wide'),
        var('v_same', 'same_xp', 'pck__same'),
        var('v_i', 'integer', 'pck__i'),
        var('v_fl', 'long_float', 'pck__fl'),
        var('v_p', 'point', 'pck__p'),
        var('v_q', 'point', 'pck__q'),
        var('v_lamp', 'light', 'pck__lamp'),
        var('v_pad', 'al', 'pck__pad'),
        var('v_wobj', 'wrap', 'pck__wobj'),
        var('v_pad2', 'al2', 'pck__pad2'),
        var('v_z1', 'zrec', 'pck__z1'),
        var('v_lvl', 'lvl_xp', 'pck__lvl'),
        var('v_gap', 'gap_xp', 'pck__gap'),
        var('v_dyn', 'dyn_xp', 'pck__dyn'),
        var('v_zsize', 'integer', 'pck__zrec___XVZ'),
        var('v_y1', 'yrec', 'pck__y1'),
        Die('v_ysize', 'variable', [('name', 'pck__yrec___XVZ'), ('type', 'integer')]),
        var('v_a3', 'arec', 'pck__a3'),
        var('v_nd', 'nrec_d', 'pck__nd'),
        var('v_ca', 'cyc_a', 'pck__ca'),
        var('v_lp', 'loop', 'pck__lp'),
        var('v_pr', 'prec', 'pck__pr'),
        var('v_bpr', 'bprec', 'pck__bpr'),
        var('v_apr', 'pa_rec', 'pck__apr'),
        var('v_pd', 'pdrec', 'pck__pd'),
        var('v_td', 'tdrec', 'pck__td'),
        var('v_pfl', 'flags_ptr', 'pck__pfl'),
        var('v_grid', 'grec', 'pck__grid'),
    ]
    functions = [
        subprogram('f1', 'pck__f', 'integer', [('x', 'integer')], 10,
                   [('calls', 'integer', 'pck__f__calls')]),
        subprogram('f2', 'pck__f__2', 'long_float', [('x', 'long_float')], 11,
                   [('calls', 'integer', 'pck__f__calls')]),
        subprogram('g1', 'pck__g', 'integer', [], 12),
        subprogram('g2', 'pck__g__2', 'long_float', [], 13),
        subprogram('plus', 'pck__Oadd', 'point', [('l', 'point'), ('r', 'point')], 14),
        # A parameter and an object of its own scope with one name.
        subprogram('h', 'pck__h', 'integer', [('n', 'integer')], 16,
                   [('n', 'integer', 'pck__h__n')]),
        subprogram('nothing', 'pck__do_nothing', None, [], 15,
                   [('count', 'integer', 'pck__do_nothing__count')]),
    ]
    cu = Die('cu', 'compile_unit',
             [('producer', 'hand-written'), ('language', DW_LANG_ADA95), ('name', 'pck.adb'),
              ('low_pc', '_ada_main'), ('high_pc', '.Lpck__do_nothing_end-_ada_main')],
             types + variables + functions + [
                 Die('main', 'subprogram', [('name', '_ada_main'), ('low_pc', '_ada_main'),
                                            ('high_pc', '.Lmain_end-_ada_main'),
                                            ('external', None)])])
    data = [
        # Flags 1 .. 10: true, false, true, true, four false, false, true.
        ('pck__flags', ['.byte 0xb0, 0x40']),
        ('pck__lost', ['.byte 0xb0, 0x40']),
        # Three-bit elements -1, 2, -4, 3.
        ('pck__tri', ['.byte 0xea, 0x30']),
        ('pck__huge', ['.byte 0, 0']),
        ('pck__wide', ['.byte 0, 0']),
        # Twelve equal flags.
        ('pck__same', ['.byte 0xff, 0xf0']),
        # Run-time data: the names, the type-specific data, and each
        # dispatch table after its offset to top and data pointer.
        ('pck__parent_name', ['.asciz "PCK.PARENT"']),
        ('pck__child_name', ['.asciz "PCK.Child"']),
        ('pck__parent_tsd', ['.word 1, pck__parent_name']),
        ('pck__child_tsd', ['.word 2, pck__child_name']),
        ('pck__parent_dt_head', ['.word 0, pck__parent_tsd']),
        ('pck__parent_dt', ['.word 0']),
        ('pck__child_dt_head', ['.word 0, pck__child_tsd']),
        ('pck__child_dt', ['.word 0']),
        # The interface's table is 12 bytes into the whole object.
        ('pck__child_idt_head', ['.word -12, pck__child_tsd']),
        ('pck__child_idt', ['.word 0']),
        # A Child seen as a Parent; a Parent; an uninitialised tag.
        ('pck__obj', ['.word pck__child_dt, 1, 2, pck__child_idt']),
        ('pck__plain', ['.word pck__parent_dt, 5']),
        ('pck__junk', ['.word 0, 7']),
        # A Child and its interface part.
        ('pck__whole', ['.word pck__child_dt, 3, 4']),
        ('pck__view', ['.word pck__child_idt']),
        # Strings as long as their discriminant; a negative one and one
        # of 2**31 - 1 characters.
        ('pck__vv', ['.word 1, 2, 3']),
        ('pck__one', ['.word 1']),
        ('pck__vidx___U', ['.word 2']),
        ('pck__ww', ['.word 4, 5, 6']),
        ('pck__d3', ['.word 3', '.ascii "abc"']),
        ('pck__nest', ['.word 9, 3', '.ascii "abc"']),
        ('pck__d5', ['.word 5', '.ascii "hello"']),
        ('pck__dneg', ['.word -1']),
        ('pck__dhuge', ['.word 0x7fffffff']),
        ('pck__ua', ['.word 1, 11']),
        ('pck__ub', ['.word 7, 77']),
        ('pck__i', ['.word 6']),
        ('pck__fl', ['.word 0x3ff80000, 0']),
        ('pck__p', ['.word 1, 2']),
        ('pck__q', ['.word 10, 20']),
        ('pck__lamp', ['.byte 1']),
        ('pck__pad', ['.word 99, 7']),
        ('pck__wobj', ['.word 5, 6']),
        ('pck__pad2', ['.word 8, 9']),
        ('pck__pview', ['.word pck__view']),
        ('pck__rx', ['.word 13']),
        ('pck__h__n', ['.word 17']),
        ('pck__z1', ['.word 1, 2']),
        ('pck__zrec___XVZ', ['.word 8']),
        ('pck__y1', ['.word 3']),
        # Objects of the subprograms' own scopes.
        ('pck__do_nothing__count', ['.word 42']),
        ('pck__f__calls', ['.word 3']),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
        ('pck__pp', ['.word pck__p']),
        ('pck__np', ['.word 0']),
        ('pck__lamps', ['.word 3, 4']),
        ('pck__none', ['.word 0']),
        # n = 3, "abc", then z = 42 right after the string.
        ('pck__a3', ['.word 3', '.ascii "abc"', '.byte 0, 0, 0, 42, 0']),
        ('pck__nd', ['.word 4']),
        ('pck__ca', ['.word 5']),
        ('pck__lp', ['.word 6']),
        ('pck__pr', ['.word 1', '.byte 0xb0, 0x40, 0, 0']),
        ('pck__bpr', ['.byte 0x0b, 0x04, 0, 0']),
        ('pck__lvl', ['.byte 0xa0']),
        ('pck__gap', ['.byte 0xa0']),
        ('pck__dyn', ['.byte 0x1b']),
        ('pck__dyn_hi', ['.word 3']),
        ('pck__apr', ['.word pck__i']),
        # Ten flags as pck__flags holds; a = 5, b = 2, then "xy".
        ('pck__pd', ['.word 10', '.byte 0xb0, 0x40, 0, 0']),
        ('pck__td', ['.word 5, 2', '.ascii "xy"', '.byte 0, 0']),
        ('pck__pfl', ['.word pck__flags']),
        # n = 5, rows 10000 and 11000.
        ('pck__grid', ['.word 5', '.byte 0x86, 0, 0, 0']),
    ]
    program('objects.s', data, [cu], '''
Ada entities of several meanings: two f and two g, the literal red of two
types, a "+" on records; packed arrays and tagged records.
''', functions=[f.attrs[0][1] for f in functions])


if __name__ == '__main__':
    values_program()
    objects_program()
