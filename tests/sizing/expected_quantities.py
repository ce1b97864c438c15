#!/usr/bin/env python3
"""The expected numbers of the tests that check what the formulas give.

Run by hand when a test's inputs or a formula change, never by the build:

    python3 tests/sizing/expected_quantities.py

The formulas are written here once more from their written form (the grouping of every
operation as the engine documents it), not translated from the C++ code, and each is computed
twice:

- in Python floats, which are IEEE doubles rounded after every operation, without fused
  multiply-add; this is the number the engine must give to the last bit, printed as a C++
  hex-float literal;
- in decimal arithmetic with 50 significant digits from the same inputs and constants taken
  as the exact numbers written down; this is the true value of the formula, printed beside the
  literal, and the script stops if the double lies more than MAX_ULPS units in the last place
  away from it.

sin and cos are the C library's, as in the engine; the decimal ones are their Taylor series.
"""

import math
from decimal import Context, Decimal, getcontext

getcontext().prec = 50

# Every double below comes out within this many units in the last place of the exact value,
# but for those in WIDER_ULPS.
MAX_ULPS = 4

# Pr subtracts EC = 3.3 from 0.9 · ER ≈ 4.26: the few units in the last place that ER is off
# by become some twenty of Pr's, whose last place is eight times finer.
WIDER_ULPS = {"MotorSelection, per-motor values Pr": 32}


def decimal_sin(x):
    getcontext().prec += 5
    term, total, n = x, x, 1
    while True:
        term = -term * x * x / ((2 * n) * (2 * n + 1))
        if abs(term) < Decimal(10) ** -(getcontext().prec + 2):
            break
        total += term
        n += 1
    getcontext().prec -= 5
    return +total


def decimal_cos(x):
    getcontext().prec += 5
    term, total, n = Decimal(1), Decimal(1), 1
    while True:
        term = -term * x * x / ((2 * n - 1) * (2 * n))
        if abs(term) < Decimal(10) ** -(getcontext().prec + 2):
            break
        total += term
        n += 1
    getcontext().prec -= 5
    return +total


class Doubles:
    """IEEE double arithmetic, as the engine computes."""

    of = staticmethod(float)
    sin = staticmethod(math.sin)
    cos = staticmethod(math.cos)
    sqrt = staticmethod(math.sqrt)


class Exact:
    """Decimal arithmetic of 50 digits: the written numbers taken as exact."""

    of = staticmethod(Decimal)
    sin = staticmethod(decimal_sin)
    cos = staticmethod(decimal_cos)

    @staticmethod
    def sqrt(x):
        return x.sqrt()


class Inputs:
    """Named inputs in one arithmetic, from their decimal texts."""

    def __init__(self, n, texts):
        for name, text in texts.items():
            setattr(self, name, n.of(text))


# Formulas, one step per line in the grouping of the engine; n is the arithmetic, i the inputs.
# Each returns the fields it computes, in order.

def constant_speed_time(n, i):
    return i.S / i.V - (i.tD + i.tA) * n.of("0.5")


def solid_cylinder_inertia(n, diameter, length, rho):
    # π · L · ρ · D⁴ / 32
    pi = n.of("3.1415926")
    return (((diameter * diameter) * diameter) * diameter) * ((length * pi) * rho) * n.of("0.03125")


def ball_screw(n, i):
    f = {}
    f["dS"] = i.PB * i.invRN
    f["dP"] = f["dS"] / n.of("10000")
    f["tR"] = n.of("0.01875")
    f["tE"] = constant_speed_time(n, i)
    f["NV"] = (i.V * n.of("60")) / f["dS"]
    f["tM"] = ((f["tE"] + i.tA) + i.tD) + n.of("0.01875")
    f["tP"] = f["tM"] + i.tS
    f["JB"] = solid_cylinder_inertia(n, i.DB, i.LB, i.rho)
    r = f["dS"] / n.of("6.2831852")
    f["JF"] = (r * (i.MT + i.ML)) * r
    f["JL"] = (((i.JS + i.JR) + i.JC) + (f["JB"] * i.invRN) * i.invRN) + f["JF"]
    f["TL"] = (((i.MT + i.ML) * i.mu) * n.of("9.8") + i.F) * r * (n.of("1.0") / i.eta)
    return f


def rack_pinion(n, i):
    f = {}
    f["tR"] = n.of("0.01875")
    f["dS"] = (i.DG * n.of("3.1415926")) * i.invRN
    f["dP"] = f["dS"] / n.of("10000")
    f["tE"] = constant_speed_time(n, i)
    f["tM"] = ((f["tE"] + i.tA) + i.tD) + n.of("0.01875")
    f["NV"] = (i.V / f["dS"]) * n.of("60")
    f["tP"] = f["tM"] + i.tS
    f["JG"] = solid_cylinder_inertia(n, i.DG, i.LG, i.rho)
    r = f["dS"] / n.of("6.2831852")
    f["JF"] = (r * (i.MT + i.ML)) * r
    # The rack gear once, referred to the motor, and the reducer like in the other kinds.
    f["JL"] = (((i.JS + i.JR) + i.JC) + (f["JG"] * i.invRN) * i.invRN) + f["JF"]
    f["TL"] = (((i.MT + i.ML) * i.mu) * n.of("9.8") + i.F) * r * (n.of("1.0") / i.eta)
    return f


def roller(n, i):
    # tR = 3 / KP with KP = 70; the engine holds the double nearest it.
    settling = n.of("3") / n.of("70")
    f = {}
    f["tR"] = settling
    f["dS"] = (i.DR * n.of("3.1415926")) * i.invRN
    f["dP"] = f["dS"] / n.of("10000")
    f["tE"] = constant_speed_time(n, i)
    f["NV"] = (i.V * n.of("60")) / f["dS"]
    f["tM"] = ((f["tE"] + i.tA) + i.tD) + settling
    f["tP"] = i.tS + f["tM"]
    f["JL"] = (i.invRN * i.invRN) * (i.JRO * n.of("2.0")) + ((i.JS + i.JR) + i.JC)
    f["TF"] = (((i.DR * n.of("0.5")) * i.F) * i.invRN) * (n.of("1.0") / i.eta)
    f["TRO"] = ((((((i.JRO * n.of("8.0")) / (i.DR * i.DR)) * n.of("9.8")) + i.FP) * i.DS) * n.of("0.5")) * i.mu
    f["TL"] = ((((i.F * i.DR) * n.of("0.5")) + f["TRO"]) * i.invRN) * (n.of("1.0") / i.eta)
    return f


def conveyor(n, i):
    f = {}
    f["tR"] = n.of("0.01875")
    f["dS"] = (i.DR * n.of("3.1415926")) * i.invRN
    f["dP"] = f["dS"] / n.of("10000")
    f["tE"] = constant_speed_time(n, i)
    f["tM"] = ((i.tA + f["tE"]) + i.tD) + n.of("0.01875")
    f["tP"] = i.tS + f["tM"]
    r = f["dS"] / n.of("6.2831852")
    f["JF"] = (r * (i.MB + i.ML)) * r
    f["JL"] = ((((i.WRN * i.JRO) * i.invRN) * i.invRN) + ((i.JS + i.JR) + i.JC)) + f["JF"]
    a = (i.theta * n.of("3.1415926")) / n.of("180")
    f["TW"] = (((i.ML * n.of("9.8")) * n.sin(a)) * r) * (n.of("1.0") / i.eta)
    f["TF"] = ((n.cos(a) * ((i.mu * (i.MB + i.ML)) * n.of("9.8"))) * r) * (n.of("1.0") / i.eta)
    f["TL"] = f["TF"] + f["TW"]
    f["NV"] = (i.V * n.of("60")) / f["dS"]
    return f


def per_motor_values(n, i):
    """The second stage of the motor selection for one motor."""
    f = {}
    w = ((i.JL + i.JM / n.of("10000")) * n.of("0.1047")) * i.NV
    f["TA"] = (w / i.tA) + i.TL
    f["TD"] = i.TL - (w / i.tD)
    f["Trms"] = n.sqrt(
        (((f["TD"] * f["TD"]) * i.tD) + (((f["TA"] * f["TA"]) * i.tA) + ((i.TL * i.TL) * i.tE))) / i.tP)
    f["EA"] = (((i.NV * n.of("0.1047")) * n.of("0.5")) * f["TA"]) * i.tA
    f["ED"] = (((i.NV * n.of("0.1047")) * n.of("0.5")) * f["TD"]) * i.tD
    f["EE"] = ((i.NV * n.of("0.1047")) * i.TL) * i.tE
    regenerative = n.of("0")
    for energy in (f["EA"], f["ED"], f["EE"]):
        if energy < n.of("-1e-7"):
            regenerative = abs(energy) + regenerative
    f["ER"] = regenerative
    f["Pr"] = ((f["ER"] * n.of("0.9")) - i.EC) / i.tP
    return f


def with_reciprocal_ratio(texts):
    """Inputs whose invRN is 1.0 / RN, as the tests set it."""
    def build(n):
        i = Inputs(n, texts)
        i.invRN = n.of("1.0") / i.RN
        return i
    return build


def plain(texts):
    return lambda n: Inputs(n, texts)


# The inputs of ComputeQuantitiesBits: no round numbers, so that a changed constant shows in
# the last bits, and so does many a changed grouping (not every one: two groupings of the
# same terms round alike now and then).
UNEVEN = with_reciprocal_ratio({
    "RN": "7.3", "V": "0.37", "S": "0.83", "F": "12.5", "rho": "7850", "mu": "0.13", "eta": "0.87",
    "tA": "0.07", "tD": "0.09", "tS": "0.31", "ML": "23.4", "MT": "6.1", "PB": "0.012", "LB": "0.77",
    "DB": "0.025", "LG": "1.3", "DG": "0.041", "FP": "33.3", "DR": "0.067", "DS": "0.019",
    "JRO": "0.00023", "theta": "17.5", "MB": "2.9", "WRN": "3", "JR": "3.3e-5", "JC": "1.7e-5",
    "JS": "2.2e-6",
})

# smallBallScrewSet() of the tests' support, as CalculationRunTest runs it, in SI units: RN 1, V 0.5 m/sec, S 500 mm, F 0,
# ρ 7800 kg/m^3, μ 0.1, η 0.9, tA = tD = 0.1 s, tS 0.2 s, ML 10 kg, MT 5 kg, PB 10 mm,
# LB 500 mm, DB 20 mm, no reducer, coupling or shaft inertia.
RUN_SET = with_reciprocal_ratio({
    "RN": "1", "V": "0.5", "S": "0.5", "F": "0", "rho": "7800", "mu": "0.1", "eta": "0.9",
    "tA": "0.1", "tD": "0.1", "tS": "0.2", "ML": "10", "MT": "5", "PB": "0.01", "LB": "0.5",
    "DB": "0.02", "JR": "0", "JC": "0", "JS": "0",
})

# MotorSelection.PerMotorValuesKeepTheirGrouping: the run and the motor (JM in 10^-4 kg·m²).
MOTOR_RUN = plain({
    "JL": "0.000173", "TL": "0.37", "NV": "2718.3", "tE": "0.61", "tP": "0.97", "tA": "0.07",
    "tD": "0.11", "JM": "0.87", "EC": "3.3",
})


# How each field reads in the comments beside its expected number.
READABLE = {
    "ball screw": {
        "dS": "PB / RN", "dP": "ΔS / 10000", "tR": "3 / 160", "tE": "S / V - (tA + tD) / 2",
        "NV": "60 V / ΔS", "tM": "tE + tA + tD + tR", "tP": "tM + tS", "JB": "π LB ρ DB^4 / 32",
        "JF": "(MT + ML) (ΔS / 2π)^2", "JL": "JS + JR + JC + JB / RN^2 + JF",
        "TL": "((MT + ML) μ g + F) (ΔS / 2π) / η",
    },
    "rack and pinion": {
        "tR": "3 / 160", "dS": "π DG / RN", "dP": "ΔS / 10000", "tE": "S / V - (tA + tD) / 2",
        "tM": "tE + tA + tD + tR", "NV": "60 V / ΔS", "tP": "tM + tS", "JG": "π LG ρ DG^4 / 32",
        "JF": "(MT + ML) (ΔS / 2π)^2", "JL": "JS + JR + JC + JG / RN^2 + JF",
        "TL": "((MT + ML) μ g + F) (ΔS / 2π) / η",
    },
    "roller": {
        "tR": "3 / 70", "dS": "π DR / RN", "dP": "ΔS / 10000", "tE": "S / V - (tA + tD) / 2",
        "NV": "60 V / ΔS", "tM": "tE + tA + tD + tR", "tP": "tS + tM", "JL": "2 JRO / RN^2 + JS + JR + JC",
        "TF": "F DR / 2 / RN / η", "TRO": "(8 JRO g / DR^2 + FP) DS μ / 2", "TL": "(F DR / 2 + TRO) / RN / η",
    },
    "conveyor": {
        "tR": "3 / 160", "dS": "π DR / RN", "dP": "ΔS / 10000", "tE": "S / V - (tA + tD) / 2",
        "tM": "tA + tE + tD + tR", "tP": "tS + tM", "JF": "(MB + ML) (ΔS / 2π)^2",
        "JL": "WRN JRO / RN^2 + JS + JR + JC + JF", "TW": "ML g sin θ (ΔS / 2π) / η",
        "TF": "μ (MB + ML) g cos θ (ΔS / 2π) / η", "TL": "TF + TW", "NV": "60 V / ΔS",
    },
    "per-motor values": {
        "TA": "w / tA + TL", "TD": "TL - w / tD",
        "Trms": "sqrt((TD^2 tD + TA^2 tA + TL^2 tE) / tP)", "EA": "0.1047 NV TA tA / 2",
        "ED": "0.1047 NV TD tD / 2", "EE": "0.1047 NV TL tE", "ER": "|ED|, the only energy below -1e-7",
        "Pr": "(0.9 ER - EC) / tP",
    },
}


def ulps_apart(double, exact):
    if exact == 0:
        return 0 if double == 0 else math.inf
    return float(abs(Decimal(double) - exact) / Decimal(math.ulp(double)))


def exact_text(value):
    """The exact value to 17 significant digits, without trailing zeros."""
    value = Context(prec=17).plus(value).normalize()
    if value == 0:
        return "0"
    return format(value, "f") if -4 <= value.adjusted() < 16 else format(value, "e")


def check(name, double, exact):
    """The distance of the double from the exact value, in units of its last place."""
    ulps = ulps_apart(double, exact)
    assert ulps <= WIDER_ULPS.get(name, MAX_ULPS), f"{name}: {double!r} is {ulps:.2f} ulps from {exact}"
    return ulps


def print_fields(title, formulas, inputs, readable, target):
    """One C++ assignment per field: the double as a hex literal, the exact value beside it."""
    print(f"// {title}")
    doubles = formulas(Doubles, inputs(Doubles))
    exacts = formulas(Exact, inputs(Exact))
    for name, double in doubles.items():
        ulps = check(f"{title} {name}", double, exacts[name])
        print(f"    {target}{name} = {double.hex()}; // {readable[name]}; exact {exact_text(exacts[name])}"
              f" ({ulps:.2f} ulp)")
    print()


def print_value(title, double, exact):
    ulps = check(title, double, exact)
    print(f"//   {title} = {double.hex()}, shown {double:.6g}; exact {exact_text(exact)} ({ulps:.2f} ulp)")


def main():
    assert float("0.04285714285714286") == 3 / 70, "the roller's settling time is the double nearest 3/70"

    for kind, formulas in (("ball screw", ball_screw), ("rack and pinion", rack_pinion), ("roller", roller),
                           ("conveyor", conveyor)):
        print_fields(f"ComputeQuantitiesBits, {kind}", formulas, UNEVEN, READABLE[kind], "e.")

    print_fields("CalculationRun, the ball-screw set", ball_screw, RUN_SET, READABLE["ball screw"], "expected.")

    print_fields("MotorSelection, per-motor values", per_motor_values, MOTOR_RUN, READABLE["per-motor values"],
                 "m.")

    # 23 cm/min: divided by 100, then by 60; dividing by 6000 at once rounds differently.
    print("// ExtractInputs")
    speed = (23.0 / 100) / 60
    assert speed != 23.0 / 6000
    print_value("23 cm/min: (23 / 100) / 60", speed, Decimal(23) / 6000)
    print()

    # Margins of a motor: JL / (JM · 0.0001), (Trms / rated) · 100, (peak / max) · 100,
    # (NV / max speed) · 100.
    print("// SuggestionMargins")
    margins = (
        ("0.0002 / (1 * 0.0001)", (0.0002 / (1 * 0.0001)), Decimal("0.0002") / (1 * Decimal("0.0001"))),
        ("(0.58583 / 1.27) * 100", (0.58583 / 1.27) * 100, (Decimal("0.58583") / Decimal("1.27")) * 100),
        ("(1.4423 / 3.8) * 100", (1.4423 / 3.8) * 100, (Decimal("1.4423") / Decimal("3.8")) * 100),
        ("(3000 / 5000) * 100", (3000.0 / 5000) * 100, (Decimal(3000) / 5000) * 100),
        ("(2.5 / 3.8) * 100", (2.5 / 3.8) * 100, (Decimal("2.5") / Decimal("3.8")) * 100),
        ("(0.5 / 1.27) * 100", (0.5 / 1.27) * 100, (Decimal("0.5") / Decimal("1.27")) * 100),
        ("(1 / 3.8) * 100", (1 / 3.8) * 100, (1 / Decimal("3.8")) * 100),
        ("(0.5 / 1) * 100", (0.5 / 1) * 100, (Decimal("0.5") / 1) * 100),
        ("(1 / 2.39) * 100", (1 / 2.39) * 100, (1 / Decimal("2.39")) * 100),
        ("(3 / 7.16) * 100", (3 / 7.16) * 100, (3 / Decimal("7.16")) * 100),
    )
    for text, double, exact in margins:
        print_value(text, double, exact)
    print()

    # The phase ends of one stroke, each the sum of the phases before it, and tM, tP as the
    # engine sums them: tA = tD = 0.1 s, tE = 0.9 s, tR = 0.01875 s, tS = 0.2 s.
    print("// MotionCurves")
    end, exact_end = 0.0, Decimal(0)
    for phase in ("0.1", "0.9", "0.1", "0.01875", "0.2"):
        end += float(phase)
        exact_end += Decimal(phase)
        print_value(f"phase end after + {phase}", end, exact_end)
    tM = ((0.9 + 0.1) + 0.1) + 0.01875
    print_value("tM = ((tE + tA) + tD) + tR", tM, Decimal("1.11875"))
    print_value("tP = tM + tS", tM + 0.2, Decimal("1.31875"))
    print()

    # The gear pair by diameters with typed masses: D1 = 0.04 m, D2 = 0.12 m, m1 = 1 kg,
    # m2 = 2 kg; I1 = d1·m1·d1/8, I2 = d2·m2·d2/8, I = (d1²/d2²)·I2 + I1.
    print("// CliInertia, gear pair")
    values = {}
    for n in (Doubles, Exact):
        d1, d2, m1, m2, eighth = n.of("0.04"), n.of("0.12"), n.of("1"), n.of("2"), n.of("0.125")
        i1 = d1 * m1 * d1 * eighth
        i2 = d2 * m2 * d2 * eighth
        values[n] = (i1, i2, (d1 * d1 / (d2 * d2)) * i2 + i1)
    for name, double, exact in zip(("I1", "I2", "I"), values[Doubles], values[Exact]):
        print_value(name, double, exact)


if __name__ == "__main__":
    main()
