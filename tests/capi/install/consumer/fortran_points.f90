! The threshold quantity point by point from the installed Fortran module: latitudes
! 40, 65 and 80 at the dates -21, -6 and 0, the level 300 W/m2, the berger1978 series,
! the integrals to their default tolerance, then to 1e-6; prints the energy and the days
! of each point, one per line (ES25.17).
program fortran_points
  use, intrinsic :: iso_c_binding, only: c_double
  use kerbonix
  implicit none
  type(kerbonix_source) :: series
  real(c_double) :: dates(3), latitudes(3), level(1), coarse(2), values(3, 2)
  integer :: i

  dates = [-21.0_c_double, -6.0_c_double, 0.0_c_double]
  latitudes = [40.0_c_double, 65.0_c_double, 80.0_c_double]
  level = [300.0_c_double]
  coarse = [300.0_c_double, 1.0e-6_c_double]
  if (kerbonix_series_source(series, 'berger1978') /= kerbonix_ok) call fail()
  if (kerbonix_quantity(series, 'threshold', values, dates, latitudes, settings=level) /= kerbonix_ok) call fail()
  do i = 1, 3
    write (*, '(ES25.17)') values(i, 1), values(i, 2)
  end do
  if (kerbonix_quantity(series, 'threshold', values, dates, latitudes, settings=coarse) /= kerbonix_ok) call fail()
  do i = 1, 3
    write (*, '(ES25.17)') values(i, 1), values(i, 2)
  end do
  ! A bad argument is a status and a message, not the end of the program.
  if (kerbonix_quantity(series, 'threshold', values, dates, latitudes) /= kerbonix_bad_argument) call fail()
  if (index(kerbonix_last_error(), 'threshold needs its settings') /= 1) call fail()
  coarse(2) = 1.0e-2_c_double
  if (kerbonix_quantity(series, 'threshold', values, dates, latitudes, settings=coarse) /= kerbonix_bad_argument) &
    call fail()
  if (kerbonix_last_error() /= '--tolerance 0.01: the relative tolerance lies between 1e-14 and 1e-3') call fail()
  if (kerbonix_quantity(series, 'threshold', values, dates, latitudes, settings=[coarse, 1.0_c_double]) /= &
      kerbonix_bad_argument) call fail()
  call kerbonix_free_source(series)

contains

  subroutine fail()
    write (0, '(a)') 'fortran_points: ' // kerbonix_last_error()
    error stop 1
  end subroutine fail

end program fortran_points
