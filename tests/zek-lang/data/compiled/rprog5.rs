// A Rust fixture for generic instances: largest<T> made for i32 and for
// u8, and the method of Pair<T> made for both, each a function of its
// own that differs only by the hash of its linkage name; main and r5entry
// keep their C names.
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
impl Copy for u8 {}
impl Copy for usize {}
impl Copy for bool {}
impl<T: PointeeSized> Copy for &T {}
#[lang = "sync"]
pub unsafe trait Sync {}
unsafe impl Sync for i32 {}
unsafe impl Sync for u8 {}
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
impl Add for u8 {
    type Output = u8;
    fn add(self, rhs: u8) -> u8 { self + rhs }
}
impl Add for usize {
    type Output = usize;
    fn add(self, rhs: usize) -> usize { self + rhs }
}
#[lang = "eq"]
pub trait PartialEq<Rhs: PointeeSized = Self>: PointeeSized {
    fn eq(&self, other: &Rhs) -> bool;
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
impl PartialEq for i32 {
    fn eq(&self, other: &i32) -> bool { *self == *other }
}
impl PartialOrd for i32 {
    fn lt(&self, other: &i32) -> bool { *self < *other }
}
impl PartialEq for u8 {
    fn eq(&self, other: &u8) -> bool { *self == *other }
}
impl PartialOrd for u8 {
    fn lt(&self, other: &u8) -> bool { *self < *other }
}
#[lang = "mul"]
pub trait Mul<Rhs = Self> {
    type Output;
    fn mul(self, rhs: Rhs) -> Self::Output;
}
impl Mul for usize {
    type Output = usize;
    fn mul(self, rhs: usize) -> usize { self * rhs }
}

union Parts<'a, T> {
    s: &'a [T],
    raw: (usize, usize),
}

// An element read by its address: the crate has no indexing of its own.
pub trait Element: Copy {
    const SIZE: usize;
    fn read(at: usize) -> Self;
    fn above(self, other: Self) -> bool;
}
impl Element for i32 {
    const SIZE: usize = 4;
    fn read(at: usize) -> i32 { unsafe { *(at as *const i32) } }
    fn above(self, other: i32) -> bool { other < self }
}
impl Element for u8 {
    const SIZE: usize = 1;
    fn read(at: usize) -> u8 { unsafe { *(at as *const u8) } }
    fn above(self, other: u8) -> bool { other < self }
}

pub static GWORDS: &[i32] = &[3, 1798, 41, 9];
pub static GBYTES: &[u8] = &[17, 200, 4, 99, 180];

#[inline(never)]
pub fn largest<T: Element>(list: &[T]) -> T {
    let (base, n) = unsafe { Parts { s: list }.raw };
    let mut best = T::read(base);
    let mut i = 1;
    while i < n {
        let v = T::read(base + i * T::SIZE);
        if v.above(best) {
            best = v;
        }
        i = i + 1;
    }
    best
}

pub mod geo {
    pub struct Pair<T> {
        pub a: T,
        pub b: T,
    }

    impl<T: super::Add<Output = T> + super::Copy> Pair<T> {
        #[inline(never)]
        pub fn sum(&self) -> T {
            self.a + self.b
        }
    }
}

#[no_mangle]
#[inline(never)]
pub fn r5entry(w: i32) -> i32 {
    let p = geo::Pair { a: w, b: 5 };
    let q = geo::Pair { a: 7u8, b: 8u8 };
    let t = p.sum() + (q.sum() as i32);
    t + largest(GWORDS) + (largest(GBYTES) as i32)
}

#[no_mangle]
pub fn main() -> i32 {
    r5entry(2)
}
