#!/usr/bin/python3
"""The daily field as a numpy user computes it, for bench/run-batch-bench.

  numpy_daily_field.py ORBITS.CSV OUTPUT.nc

The daily insolation at latitudes -90..90 by 1 and true longitudes 0..359 by 1 of the
dates of ORBITS.CSV (a CSV file of Kerbonix-batch orbit), so = 1365, by broadcasting:
the terms of a date and longitude over an array of (dates, 1, longitudes), those of a
latitude over (1, latitudes, 1). Written with the netCDF4 module into the layout of
Kerbonix-batch's file: dimensions time, latitude and true_longitude, one double
variable insolation.
"""

import sys

import netCDF4
import numpy as np


def main():
    orbits = np.loadtxt(sys.argv[1], delimiter=",", skiprows=1, usecols=(0, 1, 2, 3), ndmin=2)
    dates, e, obliquity, perihelion = (orbits[:, k] for k in range(4))
    so = 1365.0
    phi = np.radians(np.arange(-90.0, 91.0))[None, :, None]
    lam = np.radians(np.arange(0.0, 360.0))[None, None, :]
    e = e[:, None, None]
    sun_perihelion = np.radians(perihelion)[:, None, None] + np.pi
    delta = np.arcsin(np.sin(np.radians(obliquity))[:, None, None] * np.sin(lam))
    rho = (1 - e * e) / (1 + e * np.cos(lam - sun_perihelion))
    cos_h = np.clip(-np.tan(phi) * np.tan(delta), -1.0, 1.0)
    h = np.arccos(cos_h)
    w = so / (np.pi * rho * rho) * (h * np.sin(phi) * np.sin(delta) + np.cos(phi) * np.cos(delta) * np.sin(h))

    with netCDF4.Dataset(sys.argv[2], "w") as out:
        out.createDimension("time", len(dates))
        out.createDimension("latitude", 181)
        out.createDimension("true_longitude", 360)
        out.createVariable("time", "f8", ("time",))[:] = dates
        out.createVariable("latitude", "f8", ("latitude",))[:] = np.arange(-90.0, 91.0)
        out.createVariable("true_longitude", "f8", ("true_longitude",))[:] = np.arange(0.0, 360.0)
        insolation = out.createVariable("insolation", "f8", ("time", "latitude", "true_longitude"),
                                        chunksizes=(1, 181, 360))
        insolation[:] = w


if __name__ == "__main__":
    main()
