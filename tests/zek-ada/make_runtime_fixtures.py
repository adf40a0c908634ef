#!/usr/bin/env python3
"""Writes data/runtime.s, the Ada program the run-time tables run on qemu,
with the table helpers of make_fixtures.py.  Run it from anywhere."""

import os
import sys

sys.dont_write_bytecode = True
import make_fixtures  # noqa: E402
from make_fixtures import AT, Die, program, var  # noqa: E402

# A parameter in the first outgoing-argument register (DW_OP_reg8, %o0),
# where a leaf function keeps it.
AT['location_o0'] = (0x02, 0x18)
plain_emit_value = make_fixtures.emit_value


AT['stmt_list'] = (0x10, 0x17)


def emit_value(lines, form, value):
    if form == 0x17:
        lines.append('\t.word\t%s' % value)
    elif value == 'reg8':
        lines.append('\t.byte\t1\n\t.byte\t0x58')
    else:
        plain_emit_value(lines, form, value)


make_fixtures.emit_value = emit_value

RUNTIME = ['__velk_debug_raise_exception', '__velk_unhandled_exception',
           '__velk_debug_raise_assert_failure', '__velk_begin_handler_v1', 'adainit']

# main raises constraint_error, program_error and pck.my_error in turn,
# enters a handler, reports the last one unhandled and fails an assertion.
MAIN = [
    'main:', '\tsave %sp, -96, %sp',
    '\tsethi %hi(constraint_error), %o0', '\tcall __velk_debug_raise_exception',
    '\t or %o0, %lo(constraint_error), %o0',
    '\tsethi %hi(program_error), %o0', '\tcall __velk_debug_raise_exception',
    '\t or %o0, %lo(program_error), %o0',
    '\tsethi %hi(pck__my_error), %o0', '\tcall __velk_debug_raise_exception',
    '\t or %o0, %lo(pck__my_error), %o0',
    '\tsethi %hi(pck__occurrence), %o0', '\tcall __velk_begin_handler_v1',
    '\t or %o0, %lo(pck__occurrence), %o0',
    '\tsethi %hi(pck__my_error), %o0', '\tcall __velk_unhandled_exception',
    '\t or %o0, %lo(pck__my_error), %o0',
    '\tcall __velk_debug_raise_assert_failure', '\t nop',
    '\tret', '\t restore',
]


def runtime_function(name, parameter, type_label):
    params = [Die(name + '_p', 'formal_parameter',
                  [('name', parameter), ('type', type_label), ('location_o0', 'reg8')])]
    return Die(name, 'subprogram', [('name', name), ('low_pc', name),
                                    ('high_pc', '.L%s_end-%s' % (name, name)),
                                    ('external', None)], params if parameter else [])


def member(label, name, type_label, offset):
    return Die(label, 'member', [('name', name), ('type', type_label),
                                 ('data_member_location', offset)])


def array(label, name, element, low, high):
    return Die(label, 'array_type', [('name', name), ('type', element)],
               [Die(label + '_index', 'subrange_type', [('type', 'integer'),
                                                        ('lower_bound', low),
                                                        ('upper_bound', high)])])


def task_types():
    """The tasking run time's control block, its common part, the
    low-level thread data and an entry-call record, and the registry: an
    array of four control-block pointers."""
    common = [('state', 'integer', 0), ('parent', 'integer', 4),
              ('base_priority', 'integer', 8), ('task_image', 'image', 12),
              ('task_image_len', 'integer', 28), ('activation_link', 'integer', 32),
              ('call', 'integer', 36), ('ll', 'private_data', 40), ('base_cpu', 'integer', 48)]
    return [
        array('image', 'system__tasking__task_image_t', 'character', 1, 16),
        Die('private_data', 'structure_type',
            [('name', 'system__task_primitives__private_data'), ('byte_size', 8)],
            [member('pd_thread', 'thread', 'integer', 0), member('pd_lwp', 'lwp', 'integer', 4)]),
        Die('entry_call', 'structure_type',
            [('name', 'system__tasking__entry_call_record'), ('byte_size', 4)],
            [member('ec_self', 'self', 'integer', 0)]),
        Die('common_atcb', 'structure_type',
            [('name', 'system__tasking__common_atcb'), ('byte_size', 52)],
            [member('ca_' + name, name, t, offset) for name, t, offset in common]),
        Die('atcb', 'structure_type',
            [('name', 'system__tasking__ada_task_control_block'), ('byte_size', 52)],
            [member('atcb_common', 'common', 'common_atcb', 0)]),
        Die('atcb_ptr', 'pointer_type', [('byte_size', 4), ('type', 'atcb')]),
        Die('known_tasks_t', 'array_type', [('type', 'atcb_ptr')],
            [Die('known_tasks_index', 'subrange_type', [('type', 'integer'),
                                                        ('lower_bound', 0),
                                                        ('upper_bound', 3)])]),
    ]


def tcb(state, parent, priority, name, lwp):
    image = ', '.join(str(ord(c)) for c in name.ljust(16, '\0'))
    return ['.word %d, %s, %d' % (state, parent, priority), '.byte ' + image,
            '.word %d, 0, 0' % len(name), '.word %d, %d' % (lwp, lwp), '.word 0']


def runtime_program(name='runtime.s', lines=False):
    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        array('arr5', 'pck__arr5_t', 'integer', 1, 5),
        array('row', 'pck__row_t', 'integer', 1, 2),
        array('mat', 'pck__mat_t', 'row', 1, 2),
        Die('point', 'structure_type', [('name', 'pck__point'), ('byte_size', 8)],
            [member('point_x', 'x', 'integer', 0), member('point_y', 'y', 'integer', 4)]),
        Die('long_integer', 'base_type', [('name', 'long_integer'), ('byte_size', 4),
                                          ('encoding', 5)]),
        Die('character', 'base_type', [('name', 'character'), ('byte_size', 1),
                                       ('encoding', 8)]),
        Die('char_ptr', 'pointer_type', [('byte_size', 4), ('type', 'character')]),
        # An exception's data: the length and the address of its full name.
        Die('exception', 'structure_type', [('name', 'exception'), ('byte_size', 8)],
            [member('exc_len', 'name_length', 'integer', 0),
             member('exc_name', 'full_name', 'char_ptr', 4)]),
        Die('exception_id', 'pointer_type', [('byte_size', 4), ('type', 'exception')]),
        # What a handler is entered with: an occurrence holding the id.
        Die('occurrence', 'structure_type', [('name', 'velk_ocra_exception_occurrence'),
                                             ('byte_size', 4)],
            [member('occ_id', 'id', 'exception_id', 0)]),
        Die('ocra_exception', 'structure_type', [('name', 'velk_ocra_exception'),
                                                 ('byte_size', 4)],
            [member('ocra_occ', 'occurrence', 'occurrence', 0)]),
        Die('ocra_ptr', 'pointer_type', [('byte_size', 4), ('type', 'ocra_exception')]),
        Die('ocra_access', 'typedef', [('name', 'velk_ocra_exception_access'),
                                       ('type', 'ocra_ptr')]),
    ] + task_types()
    variables = [var('v_a', 'arr5', 'pck__a'), var('v_m', 'mat', 'pck__m'),
                 var('v_r', 'point', 'pck__r'), var('v_my_error', 'exception', 'pck__my_error'),
                 var('v_constraint', 'exception', 'constraint_error'),
                 var('v_program', 'exception', 'program_error'),
                 var('v_known_tasks', 'known_tasks_t', 'system__tasking__debug__known_tasks')]
    functions = [runtime_function('__velk_debug_raise_exception', 'e', 'exception_id'),
                 runtime_function('__velk_unhandled_exception', 'e', 'exception_id'),
                 runtime_function('__velk_debug_raise_assert_failure', None, None),
                 runtime_function('__velk_begin_handler_v1', 'ocra_exception', 'ocra_access'),
                 runtime_function('adainit', None, None)]
    if lines:
        # main itself, with an exception of its own.
        functions.append(Die('main_fn', 'subprogram',
                             [('name', 'main'), ('low_pc', 'main'),
                              ('high_pc', '.Lmain_code_end-main'), ('external', None)],
                             [Die('v_local_error', 'variable',
                                  [('name', 'local_error'), ('type', 'exception'),
                                   ('location', 'pck__main__local_error')])]))
    cu = Die('cu', 'compile_unit',
             [('name', 'pck.adb'), ('language', 0x0d), ('producer', 'hand-written'),
              ('low_pc', 'main'), ('high_pc', '.Ladainit_end-main')] +
             ([('stmt_list', '.Lline_table_start0')] if lines else []),
             types + variables + functions + [
                 Die('main', 'subprogram', [('name', '_ada_main'), ('low_pc', '_ada_main'),
                                            ('high_pc', '.Lmain_end-_ada_main'),
                                            ('external', None)])])
    data = [
        ('pck__a', ['.word 1, 2, 3, 4, 5']),
        ('pck__m', ['.word 5, 6, 7, 8']),
        ('pck__r', ['.word 3, 4']),
        ('constraint_error', ['.word 16, constraint_error_name']),
        ('program_error', ['.word 13, program_error_name']),
        ('pck__my_error', ['.word 11, my_error_name']),
        ('pck__occurrence', ['.word pck__my_error']),
        ('constraint_error_name', ['.asciz "CONSTRAINT_ERROR"']),
        ('program_error_name', ['.asciz "PROGRAM_ERROR"']),
        ('my_error_name', ['.asciz "PCK.MY_ERROR"']),
        # The environment task runs on the board's one CPU (lwp 1); a
        # worker it started sleeps in a delay; a third task has no name
        # and has terminated.
        ('system__tasking__debug__known_tasks', ['.word pck__tcb1, 0, pck__tcb2, pck__tcb3']),
        ('pck__tcb1', tcb(1, '0', 48, 'main_task', 1)),
        ('pck__tcb2', tcb(7, 'pck__tcb1', 10, 'worker', 2)),
        ('pck__tcb3', tcb(2, 'pck__tcb1', 5, '', 3)),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
    ] + ([('pck__main__local_error', ['.word 11, my_error_name'])] if lines else [])
    program(name, data, [cu], '''
An Ada program for the run-time tables: an array of five integers, an array
of two rows of two integers, and a record of two integers, all in RAM; the
exception run time's entry points and three exceptions, which main raises.
''' + ('''With a line table: main is in pck.adb, the run time's entry points in
a-except.adb.
''' if lines else ''), functions=RUNTIME)


def with_lines(text):
    """The run-time program's text with main's instructions on lines 2 to 7
    of pck.adb and the run time's entry points on line 10 of a-except.adb."""
    out, line = [], 1
    for row in text.split('\n'):
        if row == '\t.section ".text"':
            out += [row, '\t.file 1 "pck.adb"', '\t.file 2 "a-except.adb"']
            continue
        if row.startswith('\tsethi') or row == '\tcall __velk_debug_raise_assert_failure':
            line += 1
            out.append('\t.loc 1 %d 0' % line)
        if row == '\t.size main, .-main':
            out.append('.Lmain_code_end:')
        out.append(row)
        if row.endswith(':') and row[:-1] in RUNTIME:
            out.append('\t.loc 2 10 0')
    return '\n'.join(out) + '\t.section .debug_line\n.Lline_table_start0:\n'


def tasks_list_program():
    """A registry kept as a list through the blocks' activation links,
    damaged: the second block links back to the first, and the image
    lengths are -1 and 1000 for images of 16 characters."""
    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        Die('character', 'base_type', [('name', 'character'), ('byte_size', 1),
                                       ('encoding', 8)]),
    ] + task_types()
    cu = Die('cu', 'compile_unit',
             [('name', 'pck.adb'), ('language', 0x0d), ('producer', 'hand-written'),
              ('low_pc', '_ada_main'), ('high_pc', '.Lmain_end-_ada_main')],
             types + [Die('main', 'subprogram', [('name', '_ada_main'),
                                                 ('low_pc', '_ada_main'),
                                                 ('high_pc', '.Lmain_end-_ada_main'),
                                                 ('external', None)])])
    first = tcb(1, '0', 48, 'environment', 1)
    first[2] = '.word -1, pck__tcb2, 0'
    second = tcb(7, 'pck__tcb1', 10, 'worker_with_name', 2)
    second[2] = '.word 1000, pck__tcb1, 0'
    data = [
        ('system__tasking__debug__first_task', ['.word pck__tcb1']),
        ('pck__tcb1', first),
        ('pck__tcb2', second),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
    ]
    program('tasks_list.s', data, [cu], '''
An Ada program whose task registry is a list through the control blocks,
damaged: the links form a cycle and the image lengths are out of range.
''')


def tasks_rich_program():
    """A run time whose control block is described by a ___XVE template
    (the plain type beside it has another layout), whose task names are fat
    strings, and whose blocks record entry calls: a client waits on the
    server's entry, the server accepts it."""
    common = [('state', 'integer', 0), ('parent', 'integer', 4),
              ('base_priority', 'integer', 8), ('task_image', 'fat_string', 12),
              ('activation_link', 'integer', 20), ('call', 'integer', 24),
              ('ll', 'private_data', 28), ('base_cpu', 'integer', 36)]
    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        Die('character', 'base_type', [('name', 'character'), ('byte_size', 1),
                                       ('encoding', 8)]),
        Die('string', 'array_type', [('name', 'string'), ('type', 'character')],
            [Die('string_index', 'subrange_type', [('type', 'integer'), ('lower_bound', 1)])]),
        Die('string_ptr', 'pointer_type', [('byte_size', 4), ('type', 'string')]),
        Die('string_bounds', 'structure_type', [('name', 'string___XUB'), ('byte_size', 8)],
            [member('sb_lb', 'LB0', 'integer', 0), member('sb_ub', 'UB0', 'integer', 4)]),
        Die('string_bounds_ptr', 'pointer_type', [('byte_size', 4), ('type', 'string_bounds')]),
        Die('fat_string', 'structure_type', [('name', 'string___XUP'), ('byte_size', 8)],
            [member('fs_a', 'P_ARRAY', 'string_ptr', 0),
             member('fs_b', 'P_BOUNDS', 'string_bounds_ptr', 4)]),
        Die('private_data', 'structure_type',
            [('name', 'system__task_primitives__private_data'), ('byte_size', 8)],
            [member('pd_thread', 'thread', 'integer', 0), member('pd_lwp', 'lwp', 'integer', 4)]),
        Die('entry_call', 'structure_type',
            [('name', 'system__tasking__entry_call_record'), ('byte_size', 8)],
            [member('ec_self', 'self', 'integer', 0),
             member('ec_called', 'called_task', 'integer', 4)]),
        array('entry_calls', 'system__tasking__entry_call_array', 'entry_call', 1, 2),
        Die('common_atcb', 'structure_type',
            [('name', 'system__tasking__common_atcb'), ('byte_size', 40)],
            [member('ca_' + name, name, t, offset) for name, t, offset in common]),
        # Template fields are placed one after the other.
        Die('atcb_xve', 'structure_type',
            [('name', 'system__tasking__ada_task_control_block___XVE'), ('byte_size', 60)],
            [member('xve_common', 'common', 'common_atcb', 0),
             member('xve_level', 'atc_nesting_level', 'integer', 0),
             member('xve_calls', 'entry_calls', 'entry_calls', 0)]),
        Die('atcb', 'structure_type',
            [('name', 'system__tasking__ada_task_control_block'), ('byte_size', 60)],
            [member('atcb_common', 'common', 'common_atcb', 8)]),
        Die('atcb_ptr', 'pointer_type', [('byte_size', 4), ('type', 'atcb')]),
        Die('known_tasks_t', 'array_type', [('type', 'atcb_ptr')],
            [Die('known_tasks_index', 'subrange_type', [('type', 'integer'),
                                                        ('lower_bound', 0),
                                                        ('upper_bound', 2)])]),
    ]
    cu = Die('cu', 'compile_unit',
             [('name', 'pck.adb'), ('language', 0x0d), ('producer', 'hand-written'),
              ('low_pc', '_ada_main'), ('high_pc', '.Lmain_end-_ada_main')],
             types + [var('v_known_tasks', 'known_tasks_t',
                          'system__tasking__debug__known_tasks'),
                      Die('main', 'subprogram', [('name', '_ada_main'),
                                                 ('low_pc', '_ada_main'),
                                                 ('high_pc', '.Lmain_end-_ada_main'),
                                                 ('external', None)])])

    def block(state, parent, name, lwp, call, level, called):
        return ['.word %d, %s, 10' % (state, parent), '.word %s_chars, %s_bounds' % (name, name),
                '.word 0, %s' % call, '.word %d, %d' % (lwp, lwp), '.word 0',
                '.word %d' % level, '.word 0, %s' % called, '.word 0, 0']

    data = [
        ('system__tasking__debug__known_tasks', ['.word pck__tcb1, pck__tcb2, pck__tcb3']),
        ('pck__tcb1', block(1, '0', 'environment', 1, '0', 0, '0')),
        ('pck__tcb2', block(5, 'pck__tcb1', 'client', 2, '0', 1, 'pck__tcb3')),
        ('pck__tcb3', block(17, 'pck__tcb1', 'server', 3, 'pck__call', 0, '0')),
        # The entry call the server is accepting, made by the client.
        ('pck__call', ['.word pck__tcb2, pck__tcb3']),
        ('environment_chars', ['.ascii "environment"']),
        ('environment_bounds', ['.word 1, 11']),
        ('client_chars', ['.ascii "client"']),
        ('client_bounds', ['.word 1, 6']),
        ('server_chars', ['.ascii "server"']),
        ('server_bounds', ['.word 1, 6']),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
    ]
    program('tasks_rich.s', data, [cu], """
An Ada program whose task control block has a variable-size template, whose
task names are fat strings and whose tasks are in a rendezvous.
""")


OLD_RUNTIME = ['__velk_raise_nodefer_with_msg', 'pck__propagate', 'pck__notify',
               '__velk_unhandled_exception', 'system__assertions__raise_assert_failure',
               '__velk_begin_handler', 'adainit']

# main raises constraint_error through the older run time's entry point,
# which keeps the occurrence's id where its debug information says and
# reports it unhandled two calls further in.
OLD_BODIES = {
    'main': ['\tsave %sp, -96, %sp', '\tsethi %hi(constraint_error), %o0',
             '\tcall __velk_raise_nodefer_with_msg', '\t or %o0, %lo(constraint_error), %o0',
             '\tret', '\t restore'],
    '__velk_raise_nodefer_with_msg': ['\tsave %sp, -96, %sp', '\tsethi %hi(pck__raise_id), %g1',
                                      '\tst %i0, [%g1 + %lo(pck__raise_id)]',
                                      '\tcall pck__propagate', '\t nop', '\tret',
                                      '\t restore'],
    'pck__propagate': ['\tsave %sp, -96, %sp', '\tcall pck__notify', '\t nop', '\tret',
                       '\t restore'],
    'pck__notify': ['\tsave %sp, -96, %sp', '\tcall __velk_unhandled_exception', '\t nop',
                    '\tret', '\t restore'],
}


def old_runtime_program():
    """The oldest run time the catchpoints know: the unhandled exception's
    name is found in the raise function's frame, three frames out."""
    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        Die('character', 'base_type', [('name', 'character'), ('byte_size', 1),
                                       ('encoding', 8)]),
        Die('char_ptr', 'pointer_type', [('byte_size', 4), ('type', 'character')]),
        Die('exception', 'structure_type', [('name', 'exception'), ('byte_size', 8)],
            [member('exc_len', 'name_length', 'integer', 0),
             member('exc_name', 'full_name', 'char_ptr', 4)]),
        Die('exception_id', 'pointer_type', [('byte_size', 4), ('type', 'exception')]),
    ]
    raise_fn = Die('raise', 'subprogram',
                   [('name', '__velk_raise_nodefer_with_msg'),
                    ('low_pc', '__velk_raise_nodefer_with_msg'),
                    ('high_pc', '.L__velk_raise_nodefer_with_msg_end-'
                                '__velk_raise_nodefer_with_msg'), ('external', None)],
                   [Die('raise_id', 'formal_parameter',
                        [('name', 'id'), ('type', 'exception_id'), ('location', 'pck__raise_id')])])
    functions = [raise_fn] + [runtime_function(name, None, None) for name in OLD_RUNTIME[1:]]
    cu = Die('cu', 'compile_unit',
             [('name', 'pck.adb'), ('language', 0x0d), ('producer', 'hand-written'),
              ('low_pc', 'main'), ('high_pc', '.Ladainit_end-main')],
             types + [var('v_constraint', 'exception', 'constraint_error')] + functions)
    data = [
        ('constraint_error', ['.word 16, constraint_error_name']),
        ('constraint_error_name', ['.asciz "CONSTRAINT_ERROR"']),
        ('pck__raise_id', ['.word 0']),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
    ]
    program('old_runtime.s', data, [cu], """
An Ada program on the oldest run time the exception catchpoints know: main
raises constraint_error, which is reported unhandled three calls further in.
""", functions=OLD_RUNTIME)


RENAMING_BODIES = {
    'main': ['\tsave %sp, -96, %sp', '\tcall pck__show', '\t nop', '\tret', '\t restore'],
}


def renaming_program():
    """A subprogram whose scope holds a renaming of a library-level object:
    the renaming's own location holds another number."""
    types = [Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4),
                                          ('encoding', 5)])]
    show = make_fixtures.subprogram('show', 'pck__show', None, [], 3,
                                    [('r___XR_pck__total___XE', 'integer', 'pck__decoy')])
    cu = Die('cu', 'compile_unit',
             [('name', 'pck.adb'), ('language', 0x0d), ('producer', 'hand-written'),
              ('low_pc', 'main'), ('high_pc', '.Lpck__show_end-main')],
             types + [var('v_total', 'integer', 'pck__total'), show])
    data = [
        ('pck__total', ['.word 7']),
        ('pck__decoy', ['.word 1']),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
    ]
    program('renaming.s', data, [cu], """
An Ada program whose subprogram Show declares R renaming Pck.Total; main
calls Show.
""", functions=['pck__show'])


def with_bodies(text, bodies):
    for name, body in bodies.items():
        text = text.replace('%s:\n\tretl\n\t nop\n' % name,
                            '%s:\n%s\n' % (name, '\n'.join(body)), 1)
    return text


if __name__ == '__main__':
    runtime_program()
    runtime_program('user_frame.s', lines=True)
    tasks_list_program()
    tasks_rich_program()
    old_runtime_program()
    renaming_program()
    for name in ('runtime.s', 'user_frame.s', 'tasks_list.s', 'tasks_rich.s', 'old_runtime.s',
                 'renaming.s'):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'data', name)
        with open(path) as f:
            text = f.read()
        text = text.replace('make_fixtures.py; edit', 'make_runtime_fixtures.py; edit')
        if name in ('runtime.s', 'user_frame.s'):
            text = text.replace('main:\n\tretl\n\t nop\n', '\n'.join(MAIN) + '\n', 1)
        if name == 'user_frame.s':
            text = with_lines(text)
        if name == 'old_runtime.s':
            text = with_bodies(text, OLD_BODIES)
        if name == 'renaming.s':
            text = with_bodies(text, RENAMING_BODIES)
        with open(path, 'w') as f:
            f.write(text)
