#!/usr/bin/env python3
"""Copies a big-endian ELF32 program with one kind of damage to its DWARF.

    damage_dwarf.py SOURCE TARGET MODE

The DWARF 4 units of .debug_info and .debug_types are walked with their
abbreviations, so that a mode can name the DIEs it damages; every change
is made in place, keeping the sizes of sections and DIEs.

Modes (fixture: the programs of data/type_units, data/structs):
  tu-offset-zero      the first type unit's type offset is 0 (the other
                      units of its signature get another one)
  tu-offset-outside   the type offset of only_here's unit is past its end
  tu-nested-unit      the abbreviation of the members in .debug_types
                      becomes DW_TAG_type_unit: unit DIEs inside a unit
  cu-nested-unit      the abbreviation of the compile unit's variables
                      becomes DW_TAG_compile_unit
  cu-type-unit-die    the same, DW_TAG_type_unit
  this-not-pointer    the artificial parameters take the type int
  method-no-this      the artificial parameters become labels: methods
                      without parameters
  vptr-not-class      DW_AT_containing_type names int
  subrange-self       every subrange's index type is the subrange itself
  size-reference      the byte size of base types is read as a reference
  struct-in-itself    struct point's first member has type struct point
  parameter-cycle     area's parameter has the type of area itself (data/type_units)
  volatile-cycle      the const types become typedefs; a volatile type
                      qualifies one of them, which names the volatile
                      type, and g_circle has the volatile type
  abbrev-code-unended the first unit's last abbreviation code (the null
                      entry ending its children) has LEB128 bytes that
                      never end
  type-ref-outside    g_point's type is a reference past its unit's end
"""
import struct
import sys

DW_TAG = {'compile_unit': 0x11, 'type_unit': 0x41, 'label': 0x0a, 'formal_parameter': 0x05,
          'member': 0x0d, 'variable': 0x34, 'subprogram': 0x2e, 'base_type': 0x24,
          'subrange_type': 0x21, 'structure_type': 0x13, 'class_type': 0x02,
          'volatile_type': 0x35, 'const_type': 0x26, 'typedef': 0x16, 'array_type': 0x01}
DW_AT_name, DW_AT_byte_size, DW_AT_type = 0x03, 0x0b, 0x49
DW_AT_artificial, DW_AT_containing_type = 0x34, 0x1d
DW_FORM_ref1, DW_FORM_data1 = 0x11, 0x0b


def uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    shoff, = struct.unpack('>I', data[32:36])
    shentsize, shnum, shstrndx = struct.unpack('>HHH', data[46:52])
    heads = [struct.unpack('>IIIIIIIIII', data[shoff + i * shentsize:shoff + (i + 1) * shentsize])
             for i in range(shnum)]
    names = heads[shstrndx][4]
    found = {}
    for h in heads:
        end = data.index(b'\0', names + h[0])
        found.setdefault(data[names + h[0]:end].decode(), (h[4], h[5]))
    return found


class Abbrev:
    def __init__(self, code, tag_at, tag, children, attrs):
        self.code, self.tag_at, self.tag, self.children, self.attrs = \
            code, tag_at, tag, children, attrs


def read_abbrevs(data, at):
    table = {}
    while True:
        code, at = uleb(data, at)
        if code == 0:
            return table
        tag_at = at
        tag, at = uleb(data, at)
        children = data[at]
        at += 1
        attrs = []
        while True:
            name, at = uleb(data, at)
            form_at = at
            form, at = uleb(data, at)
            if name == 0 and form == 0:
                break
            attrs.append((name, form, form_at))
        table[code] = Abbrev(code, tag_at, tag, children, attrs)


FIXED = {0x01: 4, 0x05: 2, 0x06: 4, 0x07: 8, 0x0b: 1, 0x0c: 1, 0x0e: 4, 0x11: 1, 0x12: 2,
         0x13: 4, 0x14: 8, 0x17: 4, 0x19: 0, 0x20: 8}


class Die:
    def __init__(self, offset, code_at, abbrev, parent, unit):
        self.offset, self.code_at, self.abbrev, self.parent, self.unit = \
            offset, code_at, abbrev, parent, unit
        self.attrs = {}  # name -> (form, value, position of the value)

    @property
    def tag(self):
        return self.abbrev.tag


class Dwarf:
    def __init__(self, data):
        self.data = data
        self.secs = sections(data)
        self.dies = []
        for name in ('.debug_info', '.debug_types'):
            if name in self.secs:
                self.walk(name)

    def string(self, form, value, at):
        if form == 0x08:
            return self.data[at:self.data.index(b'\0', at)].decode()
        if form == 0x0e:
            base = self.secs['.debug_str'][0] + value
            return self.data[base:self.data.index(b'\0', base)].decode()
        return None

    def walk(self, section):
        base, size = self.secs[section]
        abbrev_base = self.secs['.debug_abbrev'][0]
        at = base
        while at < base + size:
            length, version, abbrev_off, addr_size = struct.unpack('>IHIB', self.data[at:at + 11])
            unit = {'section': section, 'start': at, 'end': at + 4 + length,
                    'abbrev_at': abbrev_base + abbrev_off, 'header': at}
            pos = at + 11
            if section == '.debug_types':
                unit['type_offset_at'] = pos + 8
                pos += 12
            unit['first_die'] = pos
            table = read_abbrevs(self.data, abbrev_base + abbrev_off)
            unit['abbrevs'] = table
            parents = [None]
            while pos < unit['end']:
                code_at = pos
                code, pos = uleb(self.data, pos)
                if code == 0:
                    parents.pop()
                    if not parents:
                        break
                    continue
                ab = table[code]
                die = Die(code_at - base, code_at, ab, parents[-1], unit)
                for name, form, _ in ab.attrs:
                    value_at = pos
                    if form in FIXED:
                        n = FIXED[form]
                        value = int.from_bytes(self.data[pos:pos + n], 'big')
                        pos += n
                    elif form in (0x0d, 0x0f, 0x15):
                        value, pos = uleb(self.data, pos)
                    elif form == 0x08:
                        value = None
                        pos = self.data.index(b'\0', pos) + 1
                    elif form in (0x09, 0x18):
                        n, pos = uleb(self.data, pos)
                        value, pos = None, pos + n
                    elif form == 0x0a:
                        value, pos = None, pos + 1 + self.data[pos]
                    else:
                        sys.exit(f'damage_dwarf: form {form:#x} not handled')
                    die.attrs[name] = (form, value, value_at)
                self.dies.append(die)
                if ab.children:
                    parents.append(die)
            at = unit['end']

    def name(self, die):
        if DW_AT_name not in die.attrs:
            return None
        return self.string(*die.attrs[DW_AT_name])

    def find(self, tag, name=None, where=None):
        for die in self.dies:
            if die.tag == DW_TAG[tag] and (name is None or self.name(die) == name) and \
                    (where is None or die.unit['section'] == where):
                return die
        sys.exit(f'damage_dwarf: no {tag} {name or ""}')

    def all(self, tag):
        return [d for d in self.dies if d.tag == DW_TAG[tag]]

    def unit_offset(self, die):
        return die.code_at - die.unit['start']

    def set_ref(self, die, attr, target):
        form, _, at = die.attrs[attr]
        if form != 0x13:
            sys.exit('damage_dwarf: not a 4-byte reference')
        struct.pack_into('>I', self.data, at, self.unit_offset(target))

    def set_tag(self, abbrev, tag):
        if abbrev.tag >= 0x80 or DW_TAG[tag] >= 0x80:
            sys.exit('damage_dwarf: tag is not one byte')
        self.data[abbrev.tag_at] = DW_TAG[tag]


def first_type_unit(dw):
    return next(d.unit for d in dw.dies if d.unit['section'] == '.debug_types')


def main():
    source, target, mode = sys.argv[1:4]
    data = bytearray(open(source, 'rb').read())
    dw = Dwarf(data)
    if mode == 'tu-offset-zero':
        # A later unit of the same signature would replace the damaged one.
        first = first_type_unit(dw)
        signature = data[first['type_offset_at'] - 8:first['type_offset_at']]
        for unit in {id(d.unit): d.unit for d in dw.dies}.values():
            at = unit.get('type_offset_at')
            if at and unit is not first and data[at - 8:at] == signature:
                data[at - 1] ^= 1
        struct.pack_into('>I', data, first['type_offset_at'], 0)
    elif mode == 'tu-offset-outside':
        unit = dw.find('structure_type', 'only_here', '.debug_types').unit
        struct.pack_into('>I', data, unit['type_offset_at'], unit['end'] - unit['start'] + 16)
    elif mode == 'tu-nested-unit':
        dw.set_tag(dw.find('member', where='.debug_types').abbrev, 'type_unit')
    elif mode in ('cu-nested-unit', 'cu-type-unit-die'):
        tag = 'compile_unit' if mode == 'cu-nested-unit' else 'type_unit'
        dw.set_tag(next(d for d in dw.all('variable') if d.parent.tag == DW_TAG['compile_unit'])
                   .abbrev, tag)
    elif mode == 'this-not-pointer':
        int_type = dw.find('base_type', 'int')
        for die in dw.all('formal_parameter'):
            if DW_AT_artificial in die.attrs:
                dw.set_ref(die, DW_AT_type, int_type)
    elif mode == 'method-no-this':
        for die in dw.all('formal_parameter'):
            if DW_AT_artificial in die.attrs:
                dw.set_tag(die.abbrev, 'label')
    elif mode == 'vptr-not-class':
        int_type = dw.find('base_type', 'int')
        for die in dw.dies:
            if DW_AT_containing_type in die.attrs:
                dw.set_ref(die, DW_AT_containing_type, int_type)
    elif mode == 'subrange-self':
        for die in dw.all('subrange_type'):
            dw.set_ref(die, DW_AT_type, die)
    elif mode == 'size-reference':
        for die in dw.all('base_type'):
            form, _, _ = die.attrs[DW_AT_byte_size]
            if form != DW_FORM_data1:
                sys.exit('damage_dwarf: byte size is not data1')
            for name, form, form_at in die.abbrev.attrs:
                if name == DW_AT_byte_size:
                    data[form_at] = DW_FORM_ref1
    elif mode == 'struct-in-itself':
        point = dw.find('structure_type', 'point')
        member = next(d for d in dw.all('member') if d.parent is point)
        dw.set_ref(member, DW_AT_type, point)
    elif mode == 'parameter-cycle':
        scale = dw.find('subprogram', 'area', '.debug_info')
        param = next(d for d in dw.all('formal_parameter') if d.parent is scale)
        dw.set_ref(param, DW_AT_type, param.parent)
    elif mode == 'volatile-cycle':
        vol, const = dw.find('volatile_type'), dw.find('const_type')
        dw.set_tag(const.abbrev, 'typedef')
        dw.set_ref(vol, DW_AT_type, const)
        dw.set_ref(const, DW_AT_type, vol)
        dw.set_ref(dw.find('variable', 'g_circle'), DW_AT_type, vol)
    elif mode == 'type-ref-outside':
        # Read only when the unit is expanded: its partial symbols do not
        # follow types.
        var = dw.find('variable', 'g_point')
        form, _, at = var.attrs[DW_AT_type]
        if form != 0x13:
            sys.exit('damage_dwarf: not a 4-byte reference')
        struct.pack_into('>I', data, at, var.unit['end'] - var.unit['start'] + 16)
    elif mode == 'abbrev-code-unended':
        # The null entry ending the unit's children.
        data[dw.dies[0].unit['end'] - 1] = 0x80
    else:
        sys.exit(f'damage_dwarf: unknown mode {mode}')
    open(target, 'wb').write(bytes(data))


main()
