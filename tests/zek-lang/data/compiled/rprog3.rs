// A Rust fixture: statics of one struct type, a function holding a
// closure and a function of its own, and a call into the C run time, read
// offline and on qemu.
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
#[lang = "freeze"]
pub unsafe auto trait Freeze {}
#[lang = "copy"]
pub trait Copy {}
impl Copy for i32 {}
#[lang = "sync"]
pub unsafe trait Sync {}
unsafe impl Sync for Msg {}

pub struct Msg {
    pub code: i32,
    pub len: i32,
}

pub static HELLO: Msg = Msg { code: 1, len: 5 };
pub static WORLD: Msg = Msg { code: 2, len: 6 };
pub static mut LAST: Msg = Msg { code: 3, len: 0 };

extern "C" {
    fn __uart_init();
    fn keep_add(x: i32) -> i32;
}

#[no_mangle]
#[inline(never)]
pub fn r3entry(w: i32) -> i32 {
    #[inline(never)]
    fn inner(v: i32) -> i32 {
        v
    }
    let scale = |x: i32| (x, w);
    let _keep = &scale;
    unsafe { LAST.len = inner(w); }
    HELLO.len
}

#[no_mangle]
pub fn main() -> i32 {
    unsafe { __uart_init(); }
    unsafe { keep_add(r3entry(WORLD.code)) }
}
