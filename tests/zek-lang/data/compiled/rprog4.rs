// A Rust fixture for calls made by the debugger: slices passed as their
// pointer and length, an Option of a reference and a pair returned in
// registers, a larger record returned through memory.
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
#[lang = "drop_in_place"]
#[allow(unconditional_recursion)]
pub unsafe fn drop_in_place<T: PointeeSized>(p: *mut T) {
    unsafe { drop_in_place(p) }
}
#[lang = "copy"]
pub trait Copy {}
impl Copy for i32 {}
impl Copy for usize {}
impl Copy for bool {}
impl<T: PointeeSized> Copy for &T {}
#[lang = "sync"]
pub unsafe trait Sync {}
unsafe impl Sync for i32 {}
unsafe impl Sync for Item {}
unsafe impl<T> Sync for [T] {}
unsafe impl<T: PointeeSized> Sync for &T {}
#[lang = "legacy_receiver"]
pub trait LegacyReceiver {}
impl<T: PointeeSized> LegacyReceiver for &T {}
#[lang = "freeze"]
pub unsafe auto trait Freeze {}
#[lang = "unsize"]
pub trait Unsize<T: PointeeSized>: PointeeSized {}
#[lang = "coerce_unsized"]
pub trait CoerceUnsized<T> {}
impl<'a, T: PointeeSized + Unsize<U>, U: PointeeSized> CoerceUnsized<&'a U> for &'a T {}
#[lang = "add"]
pub trait Add<Rhs = Self> {
    type Output;
    fn add(self, rhs: Rhs) -> Self::Output;
}
impl Add for i32 {
    type Output = i32;
    fn add(self, rhs: i32) -> i32 { self + rhs }
}
impl Add for usize {
    type Output = usize;
    fn add(self, rhs: usize) -> usize { self + rhs }
}
#[lang = "eq"]
pub trait PartialEq<Rhs: PointeeSized = Self>: PointeeSized {
    fn eq(&self, other: &Rhs) -> bool;
}
impl PartialEq for i32 {
    fn eq(&self, other: &i32) -> bool { *self == *other }
}
#[lang = "partial_ord"]
pub trait PartialOrd<Rhs: PointeeSized = Self>: PartialEq<Rhs> + PointeeSized {
    fn lt(&self, other: &Rhs) -> bool;
}
impl PartialEq for usize {
    fn eq(&self, other: &usize) -> bool { *self == *other }
}
impl PartialOrd for usize {
    fn lt(&self, other: &usize) -> bool { *self < *other }
}
#[lang = "not"]
pub trait Not {
    type Output;
    fn not(self) -> Self::Output;
}
impl Not for bool {
    type Output = bool;
    fn not(self) -> bool { !self }
}

pub enum Option<T> {
    None,
    Some(T),
}

pub struct Item {
    pub key: i32,
    pub val: i32,
}

pub struct Span {
    pub lo: i32,
    pub hi: i32,
}

pub struct Big {
    pub a: i32,
    pub b: i32,
    pub c: i32,
}

union Parts<'a> {
    s: &'a [i32],
    raw: (usize, usize),
}

union ItemParts<'a> {
    s: &'a [Item],
    raw: (usize, usize),
}



pub static GSL: &[i32] = &[1, 2, 3, 4];
pub static GLIST: &[Item] = &
    [Item { key: 1, val: 10 }, Item { key: 2, val: 20 }, Item { key: 3, val: 30 }];

#[no_mangle]
#[inline(never)]
pub fn window(s: &[i32], from: usize) -> i32 {
    let (base, n) = unsafe { Parts { s }.raw };
    let mut i = 0;
    let mut at = base;
    let mut sum = 0;
    while i < n {
        if !(i < from) {
            sum = sum + unsafe { *(at as *const i32) };
        }
        i = i + 1;
        at = at + 4;
    }
    sum
}

#[no_mangle]
#[inline(never)]
pub fn find(list: &[Item], key: i32) -> Option<&Item> {
    let (base, n) = unsafe { ItemParts { s: list }.raw };
    let mut i = 0;
    let mut at = base;
    while i < n {
        let item = unsafe { &*(at as *const Item) };
        if item.key == key {
            return Option::Some(item);
        }
        i = i + 1;
        at = at + 8;
    }
    Option::None
}

#[no_mangle]
#[inline(never)]
pub fn span(lo: i32, hi: i32) -> Span {
    Span { lo, hi }
}

#[no_mangle]
#[inline(never)]
pub fn big(a: i32) -> Big {
    Big { a, b: a + 1, c: a + 2 }
}

#[no_mangle]
#[inline(never)]
pub fn width(s: Span) -> i32 {
    s.hi + s.lo
}

#[no_mangle]
pub fn main() -> i32 {
    let w = window(GSL, 1);
    let f = match find(GLIST, 2) {
        Option::Some(it) => it.val,
        Option::None => 0,
    };
    let s = span(3, 9);
    let b = big(5);
    w + f + width(s) + b.c
}
