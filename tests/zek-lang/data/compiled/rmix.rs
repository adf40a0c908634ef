// A Rust fixture linked with a C main: a C frame under a Rust frame and
// a Rust frame under a C one, each passed a record of the other's kind; a
// generic over slices made for i32 and u8; a function holding a closure.
#![feature(no_core, lang_items, rustc_attrs, auto_traits, unboxed_closures)]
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
impl Copy for Pt {}
impl<T: PointeeSized> Copy for &T {}
#[lang = "sync"]
pub unsafe trait Sync {}
unsafe impl Sync for i32 {}
unsafe impl Sync for u8 {}
unsafe impl<T> Sync for [T] {}
unsafe impl<T, const N: usize> Sync for [T; N] {}
unsafe impl<T: PointeeSized> Sync for &T {}
#[lang = "legacy_receiver"]
pub trait LegacyReceiver {}
impl<T: PointeeSized> LegacyReceiver for &T {}
impl<T: PointeeSized> LegacyReceiver for &mut T {}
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
#[lang = "fn_once"]
#[rustc_paren_sugar]
pub trait FnOnce<Args: Tuple> {
    #[lang = "fn_once_output"]
    type Output;
    extern "rust-call" fn call_once(self, args: Args) -> Self::Output;
}
#[lang = "fn_mut"]
#[rustc_paren_sugar]
pub trait FnMut<Args: Tuple>: FnOnce<Args> {
    extern "rust-call" fn call_mut(&mut self, args: Args) -> Self::Output;
}
#[lang = "fn"]
#[rustc_paren_sugar]
pub trait Fn<Args: Tuple>: FnMut<Args> {
    extern "rust-call" fn call(&self, args: Args) -> Self::Output;
}
#[lang = "tuple_trait"]
pub trait Tuple {}

#[repr(C)]
pub struct Pt {
    pub x: i32,
    pub y: i32,
}

// C's record, with a member of Rust's.
#[repr(C)]
pub struct Seg {
    pub a: Pt,
    pub b: Pt,
}

pub enum Shape {
    Dot(Pt),
    Line { from: Pt, to: Pt },
}

extern "C" {
    fn c_mid(s: *const Seg) -> i32;
}

union Parts<'a, T> {
    s: &'a [T],
    raw: (usize, usize),
}

// Arrays, which an expression slices.
pub static GNUMS: [i32; 4] = [5, 17, 2, 9];
pub static GBYTES: [u8; 3] = [200, 7, 1];

#[inline(never)]
pub fn slen<T>(list: &[T]) -> usize {
    unsafe { Parts { s: list }.raw.1 }
}

// Private: its namespace, which names the closure, is global where the
// function is file-local.
#[inline(never)]
fn make_adder(n: i32) -> impl Fn(i32) -> i32 {
    move |v: i32| v + n
}

#[inline(never)]
pub fn draw(s: Shape) -> i32 {
    match s {
        Shape::Dot(p) => p.x,
        Shape::Line { from, to } => {
            let seg = Seg { a: from, b: to };
            unsafe { c_mid(&seg) }
        }
    }
}

// Called from C; calls back into C through draw.
#[no_mangle]
#[inline(never)]
pub extern "C" fn r_front(k: i32) -> i32 {
    let words: &[i32] = &GNUMS;
    let bytes: &[u8] = &GBYTES;
    let n = slen(words) as i32 + slen(bytes) as i32;
    let shape = Shape::Line { from: Pt { x: k, y: 2 }, to: Pt { x: 3, y: 4 } };
    draw(shape) + n + make_adder(n)(1)
}
