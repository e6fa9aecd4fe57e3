"""One function per quantity's row of the core, made from the row itself: its axes and
settings are the parameters, its fields the results, its help the docstring."""

import collections
import keyword
import warnings

import numpy as np

from . import _core

# The names that read best in Python; any other row is called by its own name in the
# list of quantities (the batch program's name with underscores, or the name of its
# form where several forms share one, such as instant_at_utc).
FUNCTION_NAMES = {
    "daily_true": "daily_insolation",
    "daily_mean": "daily_insolation_mean_longitude",
    "monthly": "monthly_insolation",
    "annual": "annual_insolation",
    "integrated": "integrated_insolation",
    "threshold": "threshold_insolation",
}

# The rows by their own names.
ROWS = {row["key"]: row for row in _core.rows()}

_series = {}

EPOCH = np.datetime64("2000-01-01T00:00:00", "ns")


def function_name(key):
    return FUNCTION_NAMES.get(key, key)


def parameter_name(name):
    """A row's axis or setting name as a Python parameter: from_ for from."""
    name = name.replace("-", "_")
    return name + "_" if keyword.iskeyword(name) else name


def row_named(name):
    """The row of a quantity, by its function's name, its own or its name in Kerbonix-batch
    (the first of its forms)."""
    for key, row in ROWS.items():
        if name in (key, function_name(key)):
            return row
    for row in ROWS.values():
        if name == row["name"]:
            return row
    raise ValueError(f'unknown quantity "{name}"; choose {", ".join(FUNCTIONS)}')


def axis_values(axis, values):
    """An axis' values as float64: instants of UTC, given as ISO 8601 text or numpy
    datetime64, as seconds since 2000-01-01T00:00:00Z (numbers are taken as those)."""
    if not axis["utc"]:
        return np.asarray(values, dtype=np.float64, order="C")
    array = np.asarray(values)
    if array.dtype.kind in "USO":
        return np.vectorize(lambda text: _core.utc_seconds(str(text)), otypes=[np.float64])(array)
    if array.dtype.kind == "M":
        return np.asarray((array.astype("datetime64[ns]") - EPOCH) / np.timedelta64(1, "s"), order="C")
    return np.asarray(array, dtype=np.float64, order="C")


def default_source():
    """The Berger (1978) series, made once."""
    if "berger1978" not in _series:
        _series["berger1978"] = _core.Berger1978()
    return _series["berger1978"]


def thread_count(threads):
    if threads is None:
        return 0
    if int(threads) != threads or threads < 1:
        raise ValueError("threads must be at least 1 (or None for every core)")
    return int(threads)


def setting_values(row, given):
    """The settings as arrays, in the row's order: a calendar by its name, None for a
    setting's default."""
    values = []
    for setting in row["settings"]:
        value = given[parameter_name(setting["name"])]
        if setting["calendar"]:
            value = _core.calendar_kind("noleap" if value is None else value)
        elif value is None:
            value = np.nan
        values.append(np.asarray(value, dtype=np.float64, order="C"))
    return values


def evaluate(row, source, dates, places, settings, solar_constant, threads, stacklevel):
    """The row's fields over the inputs broadcast against each other, and how many
    monthly integrations did not converge."""
    source = default_source() if source is None else source
    if any(axis["utc"] for axis in row["axes"]) and source.dated:
        dates = 0.0 if dates is None else dates
        if np.size(dates) != 1:
            raise ValueError(f"{row['name']} at instants of UTC takes the orbit of one date; give one")
    if not source.dated:
        if dates is not None:
            raise ValueError("an Orbit has no dates: call without dates")
        all_dates = np.zeros(1)
        date_input = all_dates.reshape(())
    else:
        if dates is None:
            raise ValueError("dates are needed with this source (thousands of years after 1950)")
        all_dates = np.asarray(dates, dtype=np.float64, order="C")
        date_input = all_dates
        warning = source._date_warning(all_dates)
        if warning:
            warnings.warn(warning, UserWarning, stacklevel=stacklevel)
    inputs = [axis_values(axis, place) for axis, place in zip(row["axes"], places)] + settings
    try:
        views = np.broadcast_arrays(date_input, *inputs)
    except ValueError as error:
        raise ValueError(f"the arguments do not broadcast to one shape: {error}") from None
    so = source.solar_constant if solar_constant is None else float(solar_constant)
    fields, unconverged = _core.evaluate(row["id"], source, all_dates, views, so, thread_count(threads))
    if unconverged:
        values = "value" if unconverged == 1 else "values"
        warnings.warn(f"{unconverged} monthly {values} did not converge", UserWarning, stacklevel=stacklevel)
    return [field[()] if field.ndim == 0 else field for field in fields]


def describe(attributes):
    text = attributes["long_name"]
    return f"{text} ({attributes['units']})"


def docstring(row, result_names):
    lines = [f"{row['help'][0].upper()}{row['help'][1:]}: the values of `Kerbonix-batch {row['name']}`, the same "
             "doubles.", ""]
    if any(axis["utc"] for axis in row["axes"]):
        lines += ["Instants of UTC as ISO 8601 text, numpy datetime64 or seconds since 2000-01-01T00:00:00Z;",
                  "the orbit of one date (default 0).", ""]
    for axis in row["axes"]:
        lines.append(f"{parameter_name(axis['name'])}: {describe(axis['attributes'])}")
    for setting in row["settings"]:
        default = ""
        if setting["default"] is not None or setting["calendar"]:
            default = " (None: the default)"
        lines.append(f"{parameter_name(setting['name'])}: {setting['meaning']}{default}")
    lines += [
        f"dates: {describe(row['time']['attributes'])}; none with an Orbit",
        "source: Berger1978(), Berger1990(), Tables(path) or Orbit(e, obliquity, perihelion);",
        "    None is Berger1978()",
        "solar_constant: W/m2; None takes the source's (the parameter file's so, else 1365)",
        "threads: the threads that compute (None: every core); the values are the same for any",
        "",
        "Arrays, lists and scalars broadcast against each other, the dates among them, as",
        "numpy's operators broadcast. NaN where the source holds no orbit for a date, or a",
        "value given is NaN.",
        "",
    ]
    fields = [f"{field['name']}, {describe(field['attributes'])}" for field in row["fields"]]
    if len(fields) == 1:
        lines.append(f"Returns a float64 array of the broadcast shape: {fields[0]}.")
    else:
        lines.append(f"Returns a named tuple {result_names} of float64 arrays of the broadcast shape:")
        lines += [f"    {field}" for field in fields]
    return "\n".join(lines)


def make_function(row):
    """The function of a row, written out with its parameters so that Python binds them
    at the speed of any function's."""
    name = function_name(row["key"])
    positional = [parameter_name(axis["name"]) for axis in row["axes"]]
    required = [parameter_name(s["name"]) for s in row["settings"] if s["default"] is None and not s["calendar"]]
    optional = [parameter_name(s["name"]) for s in row["settings"] if s["default"] is not None or s["calendar"]]
    parameters = positional + required + ["dates=None", "*"]
    parameters += [f"{p}=None" for p in optional + ["source", "solar_constant", "threads"]]
    settings = ", ".join(f"{p!r}: {p}" for p in required + optional)
    field_names = [field["name"] for field in row["fields"]]
    result = collections.namedtuple("".join(part.title() for part in name.split("_")), field_names)

    def call(places, given, dates, source, solar_constant, threads):
        fields = evaluate(row, source, dates, places, setting_values(row, given), solar_constant, threads,
                          stacklevel=4)
        return fields[0] if len(fields) == 1 else result(*fields)

    text = (f"def {name}({', '.join(parameters)}):\n"
            f"    return call([{', '.join(positional)}], {{{settings}}}, dates, source, solar_constant, threads)\n")
    namespace = {"call": call}
    exec(text, namespace)
    function = namespace[name]
    function.__doc__ = docstring(row, tuple(field_names))
    function.__module__ = "kerbonix"
    return function


FUNCTIONS = {function_name(key): make_function(row) for key, row in ROWS.items()}


def source_orbit(source, dates_kyr=None, *, threads=None):
    """The orbit at each date (thousands of years after 1950, negative in the past): a dict
of float64 arrays of the dates' shape, named as the batch program's CSV columns:
eccentricity, obliquity_deg, perihelion_longitude_deg (of the Earth from the moving
equinox, 0 to 360), climatic_precession (e sin of it), general_precession_deg (not
reduced). NaN where the source holds no orbit for a date. An Orbit takes no dates.
threads: how many threads compute (None: every core); results are the same for any."""
    row = ROWS["orbit"]
    fields = evaluate(row, source, dates_kyr, [], [], None, threads, stacklevel=3)
    return {field["column"]: values for field, values in zip(row["fields"], fields)}
