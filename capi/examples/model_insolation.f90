! The daily insolation field a model's radiation code needs at one date, over latitude x
! true longitude, from the berger1978 series installed with the library:
!
!     model_insolation DATE_KYR
!
! prints the field at latitudes -90 to 90 by 30 degrees (outermost) and true longitudes
! 0 to 330 by 30 degrees, one value per line (ES25.17: every digit of the double).
program model_insolation
  use, intrinsic :: iso_c_binding, only: c_double
  use kerbonix
  implicit none
  integer, parameter :: n_latitudes = 7, n_longitudes = 12
  type(kerbonix_source) :: series
  character(64) :: argument
  real(c_double) :: date, latitudes(n_latitudes), longitudes(n_longitudes)
  real(c_double) :: insolation(n_longitudes, n_latitudes, 1)
  integer :: i

  call get_command_argument(1, argument)
  read (argument, *) date
  latitudes = [(-90 + 30 * i, i = 0, n_latitudes - 1)]
  longitudes = [(30 * i, i = 0, n_longitudes - 1)]
  if (kerbonix_series_source(series) /= kerbonix_ok) call fail()
  if (kerbonix_quantity_grid(series, 'daily-true', date, insolation, latitudes, longitudes) /= kerbonix_ok) call fail()
  write (*, '(ES25.17)') insolation
  call kerbonix_free_source(series)

contains

  subroutine fail()
    write (0, '(a)') 'model_insolation: ' // kerbonix_last_error()
    error stop 1
  end subroutine fail

end program model_insolation
