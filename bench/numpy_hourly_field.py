#!/usr/bin/python3
"""The hourly field as a numpy user computes it, for bench/run-batch-bench.

  numpy_hourly_field.py ORBITS.CSV INSTANTS.txt OUTPUT.nc

The field of `Kerbonix-batch instant --time @INSTANTS.txt --latitude -90:90:1
--east-longitude 0:359:1`, so = 1365, for the orbit of the one date of ORBITS.CSV (a
CSV file of Kerbonix-batch orbit): the Sun's place once per instant by Kepler's
equation, then insolation and cos Z by broadcasting instants x latitudes x longitudes.
Written with the netCDF4 module into the layout of Kerbonix-batch's file: dimensions
time, time_utc, latitude and east_longitude, double variables insolation and cos_zenith.
"""

import datetime
import sys

import netCDF4
import numpy as np

YEAR = 365.2422  # days of the orbit's year
EQUINOX_2000 = 79 + (7 + 35 / 60) / 24  # 2000-03-20T07:35Z, days after 2000-01-01T00:00Z
EPOCH = datetime.datetime(2000, 1, 1, tzinfo=datetime.timezone.utc)


def read_instants(path):
    instants = []
    with open(path) as f:
        for line in f:
            text = line.split("#")[0].strip()
            if text:
                instants.append(datetime.datetime.fromisoformat(text.replace("Z", "+00:00")))
    return instants


def main():
    date, e, obliquity, varpi = np.loadtxt(sys.argv[1], delimiter=",", skiprows=1, usecols=(0, 1, 2, 3))
    so = 1365.0
    instants = read_instants(sys.argv[2])
    seconds = np.array([(t - EPOCH).total_seconds() for t in instants])
    days = seconds / 86400
    years = np.array([t.year for t in instants])
    utc_hours = np.array([t.hour + (t.minute + t.second / 60) / 60 for t in instants])

    # The Sun's true longitude from the March equinox of the year, by Kepler's equation.
    eps = np.radians(obliquity)
    perihelion = np.radians(varpi + 180)  # the Sun's
    v0 = -perihelion
    e0 = 2 * np.arctan2(np.sqrt(1 - e) * np.sin(v0 / 2), np.sqrt(1 + e) * np.cos(v0 / 2))
    m0 = e0 - e * np.sin(e0)
    m = m0 + 2 * np.pi * (days - (EQUINOX_2000 + (years - 2000) * YEAR)) / YEAR
    ecc = m + e * np.sin(m)
    for _ in range(8):
        ecc -= (ecc - e * np.sin(ecc) - m) / (1 - e * np.cos(ecc))
    v = 2 * np.arctan2(np.sqrt(1 + e) * np.sin(ecc / 2), np.sqrt(1 - e) * np.cos(ecc / 2))
    lam = v + perihelion
    declination = np.arcsin(np.sin(eps) * np.sin(lam))
    rho = (1 - e * e) / (1 + e * np.cos(v))
    right_ascension = np.arctan2(np.cos(eps) * np.sin(lam), np.cos(lam))
    mean_longitude = perihelion + m
    equation = np.remainder(mean_longitude - right_ascension + np.pi, 2 * np.pi) - np.pi
    eot_minutes = equation * 720 / np.pi

    latitudes = np.arange(-90.0, 91.0)
    longitudes = np.arange(0.0, 360.0)
    phi = latitudes * np.pi / 180
    hours = np.mod(utc_hours[:, None] + longitudes[None, :] / 15 + eot_minutes[:, None] / 60, 24)
    cos_h = np.cos((hours - 12) * np.pi / 12)  # instants x longitudes
    cos_z = (np.sin(phi)[None, :, None] * np.sin(declination)[:, None, None] +
             np.cos(phi)[None, :, None] * np.cos(declination)[:, None, None] * cos_h[:, None, :])
    flux = (so / rho ** 2)[:, None, None]
    insolation = np.where(cos_z > 0, flux * cos_z, 0.0)

    with netCDF4.Dataset(sys.argv[3], "w", format="NETCDF4") as out:
        out.Conventions = "CF-1.8"
        for name, values in (("time", [date]), ("time_utc", seconds), ("latitude", latitudes),
                             ("east_longitude", longitudes)):
            out.createDimension(name, len(values))
            out.createVariable(name, "f8", (name,))[:] = values
        out["time"].units = "kyr"
        out["time_utc"].units = "seconds since 2000-01-01 00:00:00"
        out["time_utc"].calendar = "proleptic_gregorian"
        out["latitude"].units = "degrees_north"
        out["east_longitude"].units = "degrees_east"
        dims = ("time", "time_utc", "latitude", "east_longitude")
        for name, values, unit in (("insolation", insolation, "W m-2"), ("cos_zenith", cos_z, "1")):
            variable = out.createVariable(name, "f8", dims, fill_value=np.nan)
            variable.units = unit
            variable[:] = values[None]


if __name__ == "__main__":
    main()
