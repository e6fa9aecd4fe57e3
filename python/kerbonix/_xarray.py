"""A row's values over a grid of axes as an xarray Dataset, with the coordinates and
attributes of the batch program's NetCDF files."""

import numpy as np

from . import _core
from ._rows import FUNCTIONS, axis_values, default_source, function_name, parameter_name, row_named


def to_xarray(quantity, dates=None, *, source=None, solar_constant=None, threads=None, **axes_and_settings):
    """to_xarray(quantity, dates=None, *, source=None, solar_constant=None, threads=None, **axes_and_settings)

The quantity (its Kerbonix-batch name, such as "monthly", or its function's name)
over the grid of its axes as an xarray Dataset: the dates outermost (no time with an
Orbit), then the axes in the quantity's order, each a coordinate given as a 1-D list
or array by its parameter name (latitude=..., month=...); its settings by the same
names as its function takes them. Coordinates, variables and global attributes are
those of Kerbonix-batch's NetCDF files, the values its doubles.

    kerbonix.to_xarray("monthly", latitude=range(-90, 91, 5), month=range(1, 13), dates=[-21])
"""
    import xarray

    row = row_named(quantity)
    source = default_source() if source is None else source
    function = FUNCTIONS[function_name(row["key"])]
    coordinates, dimensions, arguments = {}, [], {}
    if source.dated:
        if dates is None:
            raise ValueError("dates are needed with this source (thousands of years after 1950)")
        time = row["time"]
        values = np.asarray(dates, dtype=np.float64).reshape(-1)
        coordinates[time["name"]] = (time["name"], values, dict(time["attributes"]))
        dimensions.append(time["name"])
        arguments["dates"] = values.reshape((-1,) + (1,) * len(row["axes"]))
    else:
        arguments["dates"] = dates
    for i, axis in enumerate(row["axes"]):
        name = parameter_name(axis["name"])
        if name not in axes_and_settings:
            raise ValueError(f"{row['name']} needs {name}=, the values of its {axis['name']} axis")
        values = axis_values(axis, axes_and_settings.pop(name)).reshape(-1)
        coordinate = values.astype(np.int32) if axis["whole_numbers"] else values
        coordinates[axis["name"]] = (axis["name"], coordinate, dict(axis["attributes"]))
        dimensions.append(axis["name"])
        arguments[name] = values.reshape((-1,) + (1,) * (len(row["axes"]) - 1 - i))
    fields = function(**arguments, **axes_and_settings, source=source, solar_constant=solar_constant, threads=threads)
    fields = [fields] if len(row["fields"]) == 1 else list(fields)
    variables = {
        field["name"]: (dimensions, np.broadcast_to(values, [len(coordinates[d][1]) for d in dimensions]).copy(),
                        dict(field["attributes"]))
        for field, values in zip(row["fields"], fields)
    }
    so = source.solar_constant if solar_constant is None else float(solar_constant)
    attributes = {
        "Conventions": "CF-1.8",
        "title": f"{row['name']} from kerbonix",
        "program": "kerbonix (Python)",
        "program_version": _core.__version__,
    }
    settings = []
    for setting in row["settings"]:
        value = axes_and_settings.get(parameter_name(setting["name"]))
        if setting["calendar"]:
            value = _core.calendar_kind("noleap" if value is None else value)
        elif value is None:
            value = setting["default"]
        settings.append(float(np.nan if value is None else value))
    history = f"kerbonix.to_xarray({row['name']!r}) in Python"
    for name, value in _core.file_attributes(row["id"], source, settings, so, history):
        attributes[name] = value
    return xarray.Dataset(variables, coords=coordinates, attrs=attributes)
