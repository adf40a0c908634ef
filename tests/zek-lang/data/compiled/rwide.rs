// A 64-bit argument at opt-level 2, held in a register pair past the calls.
#![feature(no_core, lang_items, rustc_attrs)]
#![no_core]
#![allow(internal_features)]
#[lang = "pointee_sized"]
pub trait PointeeSized {}
#[lang = "meta_sized"]
pub trait MetaSized: PointeeSized {}
#[lang = "sized"]
pub trait Sized: MetaSized {}
#[lang = "copy"]
pub trait Copy {}
impl Copy for i64 {}
impl Copy for i32 {}
extern "C" {
    fn sink(v: i64);
    fn sink2(v: i64, k: i32);
}
#[no_mangle]
pub extern "C" fn wide(x: i64, k: i32) -> i64 {
    unsafe {
        sink(x);
        sink2(x, k);
    }
    x
}
