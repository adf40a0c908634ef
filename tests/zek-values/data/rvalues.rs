// Rust built by rustc (a crate without core): arguments and locals of 64
// and 32 bits, in register pairs from opt-level 1 on, printed at marks
// through llvm_main.c's helpers.
#![feature(no_core, lang_items, rustc_attrs, decl_macro)]
#![no_core]
#![allow(internal_features)]

#[lang = "pointee_sized"]
pub trait PointeeSized {}
#[lang = "meta_sized"]
pub trait MetaSized: PointeeSized {}
#[lang = "sized"]
pub trait Sized: MetaSized {}
#[lang = "drop_in_place"]
#[allow(unconditional_recursion)]
pub unsafe fn drop_in_place<T: PointeeSized>(p: *mut T) {
    unsafe { drop_in_place(p) }
}
#[lang = "copy"]
pub trait Copy {}
impl Copy for i64 {}
impl Copy for u64 {}
impl Copy for i32 {}
impl Copy for u32 {}
#[lang = "add"]
pub trait Add<Rhs = Self> {
    type Output;
    fn add(self, rhs: Rhs) -> Self::Output;
}
#[lang = "sub"]
pub trait Sub<Rhs = Self> {
    type Output;
    fn sub(self, rhs: Rhs) -> Self::Output;
}
#[lang = "mul"]
pub trait Mul<Rhs = Self> {
    type Output;
    fn mul(self, rhs: Rhs) -> Self::Output;
}
#[lang = "bitxor"]
pub trait BitXor<Rhs = Self> {
    type Output;
    fn bitxor(self, rhs: Rhs) -> Self::Output;
}
macro_rules! ops {
    ($($t:ty)*) => {$(
        impl Add for $t { type Output = $t; fn add(self, r: $t) -> $t { self + r } }
        impl Sub for $t { type Output = $t; fn sub(self, r: $t) -> $t { self - r } }
        impl Mul for $t { type Output = $t; fn mul(self, r: $t) -> $t { self * r } }
        impl BitXor for $t { type Output = $t; fn bitxor(self, r: $t) -> $t { self ^ r } }
    )*}
}
ops!(i64 u64 i32 u32);
#[rustc_builtin_macro]
pub macro line() {}

extern "C" {
    fn ck();
    fn pmark(line: u32);
    fn pint(name: *const u8, v: i64);
    fn puint(name: *const u8, v: u64);
}

static mut SINK: i64 = 0;

#[inline(never)]
#[no_mangle]
pub extern "C" fn rnarrow(a: i32, b: u32, c: i32) -> i32 {
    let sum = a + b as i32 + c;
    unsafe { ck(); pmark(line!()); pint(b"a\0" as *const u8, a as i64); puint(b"b\0" as *const u8, b as u64); pint(b"c\0" as *const u8, c as i64); pint(b"sum\0" as *const u8, sum as i64); } /*BP args:a,b,c sum a entry:rnarrow:a,b,c*/
    unsafe { SINK = sum as i64; }
    sum
}

#[inline(never)]
#[no_mangle]
pub extern "C" fn rwide(a: i32, b: i64, c: u64, d: i64) -> i64 {
    let m = b * 3 + a as i64;
    let x = c ^ m as u64;
    let y = d - m;
    unsafe { ck(); pmark(line!()); pint(b"a\0" as *const u8, a as i64); pint(b"b\0" as *const u8, b); puint(b"c\0" as *const u8, c); pint(b"d\0" as *const u8, d); pint(b"m\0" as *const u8, m); puint(b"x\0" as *const u8, x); pint(b"y\0" as *const u8, y); } /*BP args:a,b,c,d locals:m,x,y b m x entry:rwide:a,b,c,d*/
    unsafe { SINK = m + x as i64 + y; }
    m + x as i64 + y
}

#[inline(never)]
#[no_mangle]
pub extern "C" fn rkeep(v: i64, k: i32) -> i64 {
    let t = rwide(k, v, v as u64, 0 - v);
    unsafe { ck(); pmark(line!()); pint(b"v\0" as *const u8, v); pint(b"k\0" as *const u8, k as i64); pint(b"t\0" as *const u8, t); } /*BP v k t args:v,k*/
    v + t
}

#[no_mangle]
pub extern "C" fn values_main() {
    let mut r = rnarrow(0 - 2000000000, 4000000000, 0 - 30000) as i64;
    r = r + rwide(0 - 7, 0 - 9000000000000000000, 0xfedcba9876543210, 0x1122334455667788);
    r = r + rkeep(0x1122334455667788, 5);
    unsafe { SINK = r; }
}
