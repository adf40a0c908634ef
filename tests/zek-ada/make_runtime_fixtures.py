#!/usr/bin/env python3
"""Writes data/runtime.s, the Ada program the run-time tables run on qemu,
with the table helpers of make_fixtures.py.  Run it from anywhere."""

import os
import sys

sys.dont_write_bytecode = True
from make_fixtures import Die, program, var  # noqa: E402


def member(label, name, type_label, offset):
    return Die(label, 'member', [('name', name), ('type', type_label),
                                 ('data_member_location', offset)])


def array(label, name, element, low, high):
    return Die(label, 'array_type', [('name', name), ('type', element)],
               [Die(label + '_index', 'subrange_type', [('type', 'integer'),
                                                        ('lower_bound', low),
                                                        ('upper_bound', high)])])


def runtime_program():
    types = [
        Die('integer', 'base_type', [('name', 'integer'), ('byte_size', 4), ('encoding', 5)]),
        array('arr5', 'pck__arr5_t', 'integer', 1, 5),
        array('row', 'pck__row_t', 'integer', 1, 2),
        array('mat', 'pck__mat_t', 'row', 1, 2),
        Die('point', 'structure_type', [('name', 'pck__point'), ('byte_size', 8)],
            [member('point_x', 'x', 'integer', 0), member('point_y', 'y', 'integer', 4)]),
    ]
    variables = [var('v_a', 'arr5', 'pck__a'), var('v_m', 'mat', 'pck__m'),
                 var('v_r', 'point', 'pck__r')]
    cu = Die('cu', 'compile_unit',
             [('name', 'pck.adb'), ('language', 0x0d), ('producer', 'hand-written'),
              ('low_pc', '_ada_main'), ('high_pc', '.Lmain_end-_ada_main')],
             types + variables + [
                 Die('main', 'subprogram', [('name', '_ada_main'), ('low_pc', '_ada_main'),
                                            ('high_pc', '.Lmain_end-_ada_main'),
                                            ('external', None)])])
    data = [
        ('pck__a', ['.word 1, 2, 3, 4, 5']),
        ('pck__m', ['.word 5, 6, 7, 8']),
        ('pck__r', ['.word 3, 4']),
        ('__velk_ada_main_program_name', ['.asciz "_ada_main"']),
    ]
    program('runtime.s', data, [cu], '''
An Ada program for the run-time tables: an array of five integers, an array
of two rows of two integers, and a record of two integers, all in RAM.
''')


if __name__ == '__main__':
    runtime_program()
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'data', 'runtime.s')
    with open(path) as f:
        text = f.read()
    with open(path, 'w') as f:
        f.write(text.replace('make_fixtures.py; edit', 'make_runtime_fixtures.py; edit'))
