// A Rust fixture for a generic struct's method made for a plain type, a
// tuple and a closure: a call h.get() names the method by the receiver's
// type name, whose generic arguments hold ( ) { } and #.
#![feature(no_core, lang_items, rustc_attrs, auto_traits, unboxed_closures, fundamental)]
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
impl<T: PointeeSized> Copy for &T {}
#[lang = "legacy_receiver"]
pub trait LegacyReceiver {}
impl<T: PointeeSized> LegacyReceiver for &T {}
impl<T: PointeeSized> LegacyReceiver for &mut T {}
#[lang = "freeze"]
pub unsafe auto trait Freeze {}
#[lang = "tuple_trait"]
pub trait Tuple {}
#[lang = "fn_once"]
#[rustc_paren_sugar]
#[fundamental]
pub trait FnOnce<Args: Tuple> {
    #[lang = "fn_once_output"]
    type Output;
    extern "rust-call" fn call_once(self, args: Args) -> Self::Output;
}
#[lang = "fn_mut"]
#[rustc_paren_sugar]
#[fundamental]
pub trait FnMut<Args: Tuple>: FnOnce<Args> {
    extern "rust-call" fn call_mut(&mut self, args: Args) -> Self::Output;
}
#[lang = "fn"]
#[rustc_paren_sugar]
#[fundamental]
pub trait Fn<Args: Tuple>: FnMut<Args> {
    extern "rust-call" fn call(&self, args: Args) -> Self::Output;
}
#[lang = "add"]
pub trait Add<Rhs = Self> {
    type Output;
    fn add(self, rhs: Rhs) -> Self::Output;
}
impl Add for i32 {
    type Output = i32;
    fn add(self, rhs: i32) -> i32 { self + rhs }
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

pub struct Holder<T> {
    pub item: T,
    pub tag: i32,
}

impl<T> Holder<T> {
    #[inline(never)]
    pub fn get(&self) -> i32 {
        self.tag * 10
    }
}

#[no_mangle]
#[inline(never)]
pub fn rhentry(k: i32) -> i32 {
    let plain = Holder { item: 5i16, tag: 1 };
    let tup = Holder { item: (k, 7u8), tag: 2 };
    let clo = Holder { item: |v: i32| v + k, tag: 3 };
    let s = plain.get() + tup.get() + clo.get();
    s + (clo.item)(1)
}

#[no_mangle]
pub fn main() -> i32 {
    rhentry(4)
}
