// A Rust fixture: a crate without core, built for SPARC; its module's
// static is read by bare name inside the module's function.
#![feature(no_core, lang_items, rustc_attrs)]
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
#[lang = "sync"]
pub unsafe trait Sync {}
unsafe impl Sync for i32 {}
unsafe impl Sync for (i32, (i32, i32)) {}

pub static mut GCOUNT: i32 = 42;
pub static PAIR: (i32, (i32, i32)) = (1, (2, 3));

#[no_mangle]
#[inline(never)]
pub fn area(w: i32) -> i32 {
    unsafe { GCOUNT = w; }
    w
}

#[no_mangle]
pub fn main() -> i32 {
    area(6)
}
