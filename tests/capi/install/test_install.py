"""The installed library as other programs use it: `cmake --install` into a temporary
prefix, then a C program built twice (CMake package, pkg-config) and the Fortran
example built against it. Their values, printed exactly (%a, ES25.17), must be the
doubles of Kerbonix-batch's CSV, read back."""

import os
import pathlib
import subprocess
import sys

import pytest

BUILD = pathlib.Path(os.environ["KERBONIX_BUILD"])
SOURCE = pathlib.Path(os.environ["KERBONIX_SOURCE"])
CMAKE = os.environ["KERBONIX_CMAKE"]
PARAMETERS = SOURCE / "data" / "default" / "Kerbonix.par"
DATES = ["0", "-6", "-21", "-127", "-1000", "1000"]


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def batch_orbit(*options):
    """The five value columns of Kerbonix-batch's orbit rows, one list of doubles per date."""
    lines = run(str(BUILD / "Kerbonix-batch"), "orbit", *options).splitlines()
    return [[float(field) for field in line.split(",")[1:]] for line in lines[1:]]


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    prefix = tmp_path_factory.mktemp("prefix")
    run(CMAKE, "--install", str(BUILD), "--prefix", str(prefix))
    return prefix


@pytest.fixture(scope="module")
def consumer(prefix, tmp_path_factory):
    build = tmp_path_factory.mktemp("consumer")
    run(CMAKE, "-S", str(SOURCE / "tests" / "capi" / "install" / "consumer"), "-B", str(build), "-G", "Ninja",
        f"-DCMAKE_PREFIX_PATH={prefix}", f"-DEXAMPLES={SOURCE / 'capi' / 'examples'}")
    run(CMAKE, "--build", str(build))
    return build


def library_directory(prefix):
    return next(path.parent for path in prefix.rglob("libkerbonix.so.1"))


def test_installed_files(prefix):
    library = library_directory(prefix)
    assert (prefix / "include" / "kerbonix" / "kerbonix.h").is_file()
    assert (prefix / "include" / "kerbonix" / "fortran" / "kerbonix.mod").is_file()
    assert (library / "cmake" / "Kerbonix" / "KerbonixConfig.cmake").is_file()
    assert (library / "pkgconfig" / "kerbonix.pc").is_file()
    soname = run("objdump", "-p", str(library / "libkerbonix.so.1"))
    assert "SONAME               libkerbonix.so.1" in soname
    exported = run("nm", "-D", "--defined-only", str(library / "libkerbonix.so.1")).split()
    symbols = [word for word in exported if word.startswith(("kerbonix", "_Z"))]
    assert symbols and all(symbol.startswith("kerbonix_") for symbol in symbols)


def test_c_program_from_the_cmake_package(consumer):
    printed = run(str(consumer / "orbit_values"), str(PARAMETERS), *DATES)
    values = [[float.fromhex(word) for word in line.split()] for line in printed.splitlines()]
    assert values == batch_orbit("--par", str(PARAMETERS), "--dates", ",".join(DATES))


def test_c_program_from_pkg_config(prefix, tmp_path):
    environment = dict(os.environ, PKG_CONFIG_PATH=str(library_directory(prefix) / "pkgconfig"))
    flags = run("pkg-config", "--cflags", "--libs", "kerbonix", env=environment).split()
    program = tmp_path / "orbit_values"
    run("cc", "-std=c99", "-pedantic-errors", "-Wall", "-Werror", str(SOURCE / "capi" / "examples" / "orbit_values.c"),
        "-o", str(program), *flags)
    environment["LD_LIBRARY_PATH"] = str(library_directory(prefix))
    printed = run(str(program), str(PARAMETERS), "-21", "0.5", env=environment)
    values = [[float.fromhex(word) for word in line.split()] for line in printed.splitlines()]
    expected = batch_orbit("--par", str(PARAMETERS), "--dates", "-21,0.5")
    assert values[0] == expected[0]
    assert all(value != value for value in values[1]) and all(value != value for value in expected[1])


def batch_values(quantity, *options):
    """The value columns of a Kerbonix-batch CSV run on the berger1978 series, one list per row."""
    lines = run(str(BUILD / "Kerbonix-batch"), quantity, "--solution", "berger1978", *options).splitlines()
    header = lines[0].split(",")
    axes = 1 + sum(1 for column in header[1:] if column in AXIS_COLUMNS)
    return [[float(field) for field in line.split(",")[axes:]] for line in lines[1:]]


AXIS_COLUMNS = {"latitude_deg", "true_longitude_deg", "mean_longitude_deg", "month", "day", "calendar_month",
                "angular_month", "local_solar_time_hours", "time_utc", "east_longitude_deg", "level_W_m2",
                "from_true_longitude_deg", "to_true_longitude_deg"}


def test_fortran_example_gives_the_daily_insolation_field(consumer):
    for date in ["-21", "-127"]:
        printed = run(str(consumer / "model_insolation"), date)
        values = [float(line) for line in printed.split()]
        expected = batch_values("daily-true", "--dates", date, "--latitude", "-90:90:30", "--longitude", "0:330:30")
        assert values == [row[0] for row in expected]


def test_fortran_module_point_by_point_with_a_setting(consumer):
    values = [float(line) for line in run(str(consumer / "fortran_points")).split()]
    expected = [batch_values("threshold", "--dates", date, "--latitude", latitude, "--level", "300", *tolerance)[0]
                for tolerance in [[], ["--tolerance", "1e-6"]]
                for date, latitude in [("-21", "40"), ("-6", "65"), ("0", "80")]]
    assert values == [value for row in expected for value in row]
    assert values[:6] != values[6:]


# Rows of each shape: two axes, one, none, three, two fields, settings, the tolerance of
# a year quantity's integrals, a calendar by its number, instants of UTC.
@pytest.mark.parametrize("quantity, lists, settings, options", [
    ("daily-true", ["-90,-30,65", "0,90,181.5"], [], ["--latitude", "-90,-30,65", "--longitude", "0,90,181.5"]),
    ("monthly", ["65,-65", "1,7,12"], [], ["--latitude", "65,-65", "--month", "1,7,12"]),
    ("annual", ["0,65,90"], [], ["--latitude", "0,65,90"]),
    ("orbit", [], [], []),
    ("integrated", ["65"], ["0", "180"], ["--latitude", "65", "--from", "0", "--to", "180"]),
    ("threshold", ["40,65"], ["300"], ["--latitude", "40,65", "--level", "300"]),
    ("threshold", ["40,65"], ["300", "1e-6"], ["--latitude", "40,65", "--level", "300", "--tolerance", "1e-6"]),
    ("caloric-summer", ["-65,65"], ["1e-3"], ["--latitude", "-65,65", "--tolerance", "1e-3"]),
    ("daily-calendar", ["65", "1,172"], ["1", "nan", "nan"], ["--latitude", "65", "--day", "1,172",
                                                             "--calendar", "360_day"]),
    ("instant", ["-30,65", "90,200", "6,12.5"], [], ["--latitude", "-30,65", "--longitude", "90,200",
                                                     "--hour", "6,12.5"]),
    ("instant_at_utc", ["2025-06-21T12:00:00Z,1999-12-31T23:59:59.5Z", "65", "0,139.75"], [],
     ["--time", "2025-06-21T12:00:00Z,1999-12-31T23:59:59.5Z", "--latitude", "65", "--east-longitude",
      "0,139.75"]),
])
def test_c_program_gives_every_kind_of_row(consumer, quantity, lists, settings, options):
    printed = run(str(consumer / "quantity_values"), quantity, "-21", *lists, *settings)
    values = [[float.fromhex(word) for word in line.split()] for line in printed.splitlines()]
    assert values == batch_values(quantity.split("_")[0], "--dates", "-21", *options)


def test_failures_are_statuses_with_the_message(consumer, tmp_path):
    missing = tmp_path / "missing.par"
    outcome = subprocess.run([str(consumer / "orbit_values"), str(missing), "0"], capture_output=True, text=True)
    assert outcome.returncode == 1
    assert outcome.stderr == f"orbit_values: {missing}: no such file; check --par\n"


def test_python_module_from_the_prefix(prefix):
    packages = next(prefix.rglob("dist-packages"))
    assert packages.parent.name.startswith("python3.")
    script = ("import kerbonix, sys; s = kerbonix.Berger1978(); "
              "print(kerbonix.__file__); print(*(float(v).hex() for v in s.orbit(-21).values()))")
    environment = dict(os.environ, PYTHONPATH=str(packages))
    module, values = run(sys.executable, "-c", script, env=environment, cwd=prefix).splitlines()
    assert pathlib.Path(module).is_relative_to(packages)
    assert [[float.fromhex(word) for word in values.split()]] == batch_orbit("--solution", "berger1978", "--dates",
                                                                            "-21")
