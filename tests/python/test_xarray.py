"""Datasets of to_xarray against the batch program's NetCDF file of the same grid, and the
functions under dask over chunked arrays."""

import subprocess

import numpy as np
import xarray

import kerbonix
from batch_values import BUILD


def test_a_dataset_has_the_coordinates_attributes_and_values_of_the_netcdf_file(tmp_path):
    path = tmp_path / "monthly.nc"
    subprocess.run([str(BUILD / "Kerbonix-batch"), "monthly-calendar", "--solution", "berger1978", "--dates", "-21,0",
                    "--latitude", "-90:90:45", "--month", "1:12:1", "--calendar", "360_day", "--format", "netcdf",
                    "-o", str(path)], check=True)
    dataset = kerbonix.to_xarray("monthly-calendar", dates=[-21, 0], latitude=range(-90, 91, 45),
                                 calendar_month=range(1, 13), calendar="360_day")
    with xarray.open_dataset(path) as written:
        assert list(dataset.dims) == list(written.dims)
        for name in written.variables:
            np.testing.assert_array_equal(dataset[name].values, written[name].values, err_msg=name)
            assert dataset[name].dtype == written[name].dtype, name
            for key in ("units", "long_name", "standard_name", "axis"):
                assert dataset[name].attrs.get(key) == written[name].attrs.get(key), (name, key)
        for key, value in written.attrs.items():
            if key not in ("title", "program", "history"):
                np.testing.assert_array_equal(dataset.attrs[key], value, err_msg=key)


def test_a_single_orbit_has_no_time():
    dataset = kerbonix.to_xarray("annual", latitude=[0, 65], source=kerbonix.Orbit(0.0167, 23.44, 102.04))
    assert list(dataset.dims) == ["latitude"]
    assert dataset.attrs["solution"] == "the orbit given: 0.0167,23.44,102.04"


def test_apply_ufunc_over_chunked_arrays_under_dask():
    latitude = xarray.DataArray(np.linspace(-90, 90, 19), dims="latitude").chunk(5)
    longitude = xarray.DataArray(np.arange(0.0, 360.0, 30.0), dims="true_longitude").chunk(4)
    dates = xarray.DataArray(np.array([-21.0, -6.0, 0.0]), dims="time").chunk(2)
    lazy = xarray.apply_ufunc(lambda a, b, t: kerbonix.daily_insolation(a, b, dates=t, threads=1), latitude, longitude,
                              dates, dask="parallelized", output_dtypes=[float])
    computed = lazy.compute()
    direct = kerbonix.daily_insolation(latitude.values[:, None, None], longitude.values[None, :, None],
                                       dates=dates.values[None, None, :])
    np.testing.assert_array_equal(computed.transpose("latitude", "true_longitude", "time").values, direct)
