#!/usr/bin/env python3
"""Writes interp.c: one interpreter loop of N opcodes dispatched through a
table of labels, on 64-bit integers and doubles, with small helpers taking
64-bit arguments -- the shape of a scripting language's virtual machine,
for timing the reading of a big optimised function.

    gen_interp_program.py OUT.c [OPCODES]
"""
import sys

out = sys.argv[1]
n = int(sys.argv[2]) if len(sys.argv) > 2 else 120

head = r'''
typedef long long integer;
typedef double number;
typedef union { integer i; number n; void *p; } value;
typedef struct { value v; int tt; } tvalue;
typedef struct state {
  tvalue *base, *top;
  const unsigned *code;
  int hookmask;
  integer count;
  number acc;
} state;
enum { T_INT = 3, T_NUM = 19, T_NIL = 0 };

extern integer ext_idiv(state *L, integer a, integer b);
extern integer ext_mod(state *L, integer a, integer b);
extern number ext_pow(number a, number b);
extern void ext_call(state *L, tvalue *f, int n);
extern int ext_less(state *L, const tvalue *a, const tvalue *b);
extern void ext_hook(state *L, const unsigned *pc);
extern integer ext_len(state *L, const tvalue *o);

__attribute__((noinline)) static integer shift_left(integer x, integer y) {
  if (y < 0) return y <= -64 ? 0 : (integer)((unsigned long long)x >> -y);
  return y >= 64 ? 0 : (integer)((unsigned long long)x << y);
}

__attribute__((noinline)) static int to_integer(const tvalue *o, integer *p, int mode) {
  if (o->tt == T_INT) { *p = o->v.i; return 1; }
  if (o->tt == T_NUM) {
    number f = o->v.n;
    integer i = (integer)f;
    if ((number)i != f && mode == 0) return 0;
    if (mode > 0 && (number)i < f) i++;
    *p = i;
    return 1;
  }
  return 0;
}

__attribute__((noinline)) static int for_prep(state *L, tvalue *ra, integer init, integer step,
                                             integer limit) {
  if (step == 0) ext_hook(L, 0);
  if (step > 0 ? init > limit : init < limit) return 1;
  unsigned long long count = step > 0 ? (unsigned long long)limit - (unsigned long long)init
                                      : (unsigned long long)init - (unsigned long long)limit;
  if (step != 1) count /= (unsigned long long)(step > 0 ? step : -step);
  ra[1].v.i = (integer)count;
  ra[1].tt = T_INT;
  ra[3].v.i = init;
  ra[3].tt = T_INT;
  return 0;
}

static inline number as_number(const tvalue *o) {
  return o->tt == T_INT ? (number)o->v.i : o->v.n;
}

static inline integer arith_mix(integer a, integer b, integer k) {
  return (a ^ (b << (k & 31))) + (b >> 3) * k;
}

void vm_execute(state *L, const unsigned *pc) {
  static const void *const disptab[] = {
'''

ops = []
for k in range(n):
  ra, rb, rc = k % 7, (k * 3 + 1) % 9, (k * 5 + 2) % 11
  t = k % 8
  if t == 0:
    body = f'''
    tvalue *v1 = base + ((i >> 7) & 0xff) + {rb}, *v2 = base + (i >> 16) + {rc};
    if (v1->tt == T_INT && v2->tt == T_INT) {{
      integer a = v1->v.i, b = v2->v.i;
      ra->v.i = arith_mix(a, b, {k + 1});
      ra->tt = T_INT;
    }} else {{
      number x = as_number(v1), y = as_number(v2);
      ra->v.n = x * y + {k}.5;
      ra->tt = T_NUM;
    }}'''
  elif t == 1:
    body = f'''
    integer a, b;
    if (to_integer(base + {rb}, &a, 0) && to_integer(base + ((i >> 16) & 0xff), &b, 0)) {{
      ra->v.i = b == 0 ? ext_mod(L, a, b) : ext_idiv(L, a + {k}, b);
      ra->tt = T_INT;
    }} else
      ext_call(L, ra, {k});'''
  elif t == 2:
    body = f'''
    number x = as_number(base + {rb}), y = as_number(base + ((i >> 16) & 0xff));
    ra->v.n = ext_pow(x, y - {k}.25);
    ra->tt = T_NUM;
    L->acc += ra->v.n;'''
  elif t == 3:
    body = f'''
    integer count = ra[1].v.i;
    if (count > 0) {{
      integer step = ra[2].v.i, idx = ra[0].v.i;
      ra[1].v.i = count - 1;
      idx += step;
      ra[0].v.i = idx;
      ra[3].v.i = idx;
      pc -= (i >> 14) & {0x3f + k};
    }}'''
  elif t == 4:
    body = f'''
    integer init = base[{rb}].v.i, step = base[{rc}].v.i, limit = base[(i >> 16) & 0xff].v.i;
    if (for_prep(L, ra, init, step, limit)) pc += (i >> 14) + {k};'''
  elif t == 5:
    body = f'''
    integer y = base[{rc}].v.i;
    ra->v.i = shift_left(base[{rb}].v.i, y - {k % 5});
    ra->tt = T_INT;
    L->count += ra->v.i;'''
  elif t == 6:
    body = f'''
    int cond = ext_less(L, base + {rb}, base + ((i >> 16) & 0xff));
    if (cond != (int)((i >> 15) & 1)) pc++;
    else {{ integer n = ext_len(L, ra); pc += (int)(n & {k + 3}); }}
    if (L->hookmask) ext_hook(L, pc);'''
  else:
    body = f'''
    tvalue *rb = base + {rb};
    integer n = rb->tt == T_INT ? rb->v.i : (integer)rb->v.n;
    number f = (number)n / {k + 2}.0;
    ra->v.i = n * {k + 7} + (integer)f;
    ra->tt = ra->v.i > 0 ? T_INT : T_NUM;
    L->top = ra + (n & 3);'''
  ops.append(f'''  op_{k}: {{
    tvalue *ra = base + ((i >> 7) & 0xff) + {ra};{body}
    i = *pc++;
    goto *disptab[i & 0x7f];
  }}
''')

with open(out, 'w') as f:
  f.write(head)
  f.write(''.join(f'    &&op_{k},\n' for k in range(n)))
  f.write('''  };
  tvalue *base = L->base;
  unsigned i = *pc++;
  goto *disptab[i & 0x7f];
''')
  f.write(''.join(ops))
  f.write('}\n')
  f.write(r'''
static tvalue stack[64];
static const unsigned program[] = {0};
state the_state;
integer ext_idiv(state *L, integer a, integer b) { (void)L; return b ? a / b : 0; }
integer ext_mod(state *L, integer a, integer b) { (void)L; return b ? a % b : a; }
number ext_pow(number a, number b) { return a * b; }
void ext_call(state *L, tvalue *f, int n) { L->top = f + n; }
int ext_less(state *L, const tvalue *a, const tvalue *b) { (void)L; return a->v.i < b->v.i; }
void ext_hook(state *L, const unsigned *pc) { L->code = pc; }
integer ext_len(state *L, const tvalue *o) { (void)L; return o->v.i; }
int main(void) {
  the_state.base = stack;
  vm_execute(&the_state, program);
  return 0;
}
''')
