"""Top-of-atmosphere insolation over numpy arrays, the values of Kerbonix-batch.

Make an orbit source -- Berger1978() or Berger1990() (the bundled series),
Tables("path/Kerbonix.par") (the tables of a parameter file) or
Orbit(eccentricity, obliquity_deg, perihelion_deg) -- and call the function of a
quantity with arrays of latitudes, longitudes, months, days and dates (thousands of
years after 1950), which broadcast against each other:

    import kerbonix
    kerbonix.daily_insolation(65, 90, dates=[-21, -6, 0])

Degrees, W/m2 and GJ/m2 throughout, as in Kerbonix-batch, with the same doubles.
to_xarray(quantity, ...) gives a grid as an xarray Dataset with the attributes of the
batch program's NetCDF files.
"""

from ._core import Berger1978, Berger1990, Orbit, Series, Source, Tables, __version__
from ._rows import FUNCTIONS, source_orbit
from ._xarray import to_xarray

Source.orbit = source_orbit
globals().update(FUNCTIONS)

__all__ = ["Berger1978", "Berger1990", "Orbit", "Series", "Source", "Tables", "__version__", "to_xarray",
           *FUNCTIONS]
