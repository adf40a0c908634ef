// A Rust fixture for calls made the way rustc compiled the callee: records
// of more than a word that are no pair of scalars, and pairs of more than
// two words, come back through the caller's struct-return slot; a word's
// record and a pair of words in registers; extern "C" functions return
// every record through the slot and take records as their words.
#![feature(no_core, lang_items, rustc_attrs, auto_traits)]
#![no_core]
#![no_main]
#![allow(internal_features)]

#[lang = "pointee_sized"]
pub trait PointeeSized {}
#[lang = "meta_sized"]
pub trait MetaSized: PointeeSized {}
#[lang = "sized"]
pub trait Sized: MetaSized {}
#[lang = "copy"]
pub trait Copy {}
impl Copy for i32 {}
impl Copy for i16 {}
impl Copy for u8 {}
impl Copy for u64 {}
impl Copy for f64 {}
impl Copy for bool {}
impl Copy for char {}
#[lang = "legacy_receiver"]
pub trait LegacyReceiver {}
impl<T: PointeeSized> LegacyReceiver for &T {}
#[lang = "freeze"]
pub unsafe auto trait Freeze {}
#[lang = "add"]
pub trait Add<Rhs = Self> {
    type Output;
    fn add(self, rhs: Rhs) -> Self::Output;
}
impl Add for i32 {
    type Output = i32;
    fn add(self, rhs: i32) -> i32 { self + rhs }
}
impl Add for u8 {
    type Output = u8;
    fn add(self, rhs: u8) -> u8 { self + rhs }
}
impl Add for u64 {
    type Output = u64;
    fn add(self, rhs: u64) -> u64 { self + rhs }
}
#[lang = "mul"]
pub trait Mul<Rhs = Self> {
    type Output;
    fn mul(self, rhs: Rhs) -> Self::Output;
}
impl Mul for i32 {
    type Output = i32;
    fn mul(self, rhs: i32) -> i32 { self * rhs }
}
#[lang = "neg"]
pub trait Neg {
    type Output;
    fn neg(self) -> Self::Output;
}
impl Neg for i32 {
    type Output = i32;
    fn neg(self) -> i32 { -self }
}
impl Neg for i16 {
    type Output = i16;
    fn neg(self) -> i16 { -self }
}
impl Neg for f64 {
    type Output = f64;
    fn neg(self) -> f64 { -self }
}

pub struct Six { pub a: u8, pub b: u8, pub c: u8, pub d: u8, pub e: i16 }
pub struct Duo { pub x: i32, pub y: i32 }
pub struct Tri3 { pub a: u8, pub b: u8, pub c: u8 }
pub struct FF { pub x: f64, pub y: f64 }
pub struct UU { pub a: u64, pub b: u64 }
pub struct Arr2 { pub v: [i32; 2] }
#[repr(C)]
pub struct Sm { pub a: i16, pub b: i16 }
#[repr(C)]
pub struct Pt { pub x: i32, pub y: i32 }
impl Copy for Sm {}
impl Copy for Pt {}

#[inline(never)]
pub fn trio(a: char, b: i16, c: bool) -> (char, i16, bool) { (a, b, c) }
#[inline(never)]
pub fn pick<A, B>(flag: bool, a: A, b: B) -> (A, B, bool) { (a, b, flag) }
#[inline(never)]
pub fn six(k: u8) -> Six { Six { a: k, b: k + 1, c: k + 2, d: k + 3, e: -300 } }
#[inline(never)]
pub fn duo(k: i32) -> Duo { Duo { x: k, y: -k } }
#[inline(never)]
pub fn tri3(k: u8) -> Tri3 { Tri3 { a: k, b: k + 1, c: k + 2 } }
#[inline(never)]
pub fn ff(k: f64) -> FF { FF { x: k, y: -k } }
#[inline(never)]
pub fn uu(k: u64) -> UU { UU { a: k, b: k + 1 } }
#[inline(never)]
pub fn arr2(k: i32) -> Arr2 { Arr2 { v: [k, -k] } }

#[no_mangle]
#[inline(never)]
pub extern "C" fn ext_sm(k: i16) -> Sm { Sm { a: k, b: -k } }
#[no_mangle]
#[inline(never)]
pub extern "C" fn ext_pt(k: i32) -> Pt { Pt { x: k, y: -k } }
#[no_mangle]
#[inline(never)]
pub extern "C" fn ext_swap(s: Sm, k: i16) -> Sm { Sm { a: s.b, b: k } }
#[no_mangle]
#[inline(never)]
pub extern "C" fn ext_take(p: Pt, k: i32) -> i32 { p.x * 10 + p.y + k }

#[no_mangle]
pub extern "C" fn main() -> i32 {
    let t = trio('q', -5, true);
    let p = pick::<char, i16>(false, 'z', -3);
    let s = six(7);
    let d = duo(4);
    let r = tri3(1);
    let f = ff(2.5);
    let u = uu(40);
    let a = arr2(6);
    let m = ext_sm(3);
    let q = ext_pt(4);
    let w = ext_swap(m, 8);
    let n = ext_take(q, 1);
    let [_, a1] = a.v;
    t.1 as i32 + p.1 as i32 + s.e as i32 + d.y + r.c as i32 + (u.b as i32) + a1
        + m.b as i32 + w.a as i32 + n + (f.x as i32)
}
