! A Fortran fixture: a recursive module function whose argument a
! breakpoint's condition tests with the language's relational operators.
module fleet
  implicit none
contains
  recursive integer function fact(k) result(r)
    integer, intent(in) :: k
    if (k <= 1) then
      r = 1
    else
      r = k * fact(k - 1)
    end if
  end function fact
end module fleet

integer(c_int) function drive() bind(c, name='main')
  use iso_c_binding, only: c_int
  use fleet
  drive = fact(5)
end function drive
