#!/usr/bin/env python3
"""Fits the polynomials of src/engine/core/portable_math.cpp and prints them as C++.

Each kernel is a polynomial in z = t * t on a short interval, chosen by the Remez exchange to make the largest
relative error as small as it can be for its degree, then rounded to double. Needs only python3-mpmath, which
scripts/fit-portable-math installs before it runs this. Run it again after changing an interval or a degree, and paste
what it prints.
"""

import mpmath as mp

mp.mp.dps = 50
GRID = 4000


def remez(f, a, b, degree, rounds=30):
    """Coefficients c0..cn of the polynomial with the least largest relative error against f on [a, b]."""
    n = degree + 2
    # Chebyshev extrema as the first reference points.
    points = [(a + b) / 2 - (b - a) / 2 * mp.cos(mp.pi * i / (n - 1)) for i in range(n)]
    grid = [a + (b - a) * mp.mpf(i) / GRID for i in range(GRID + 1)]
    coefficients, level = None, None
    for _ in range(rounds):
        rows = [[p**j for j in range(degree + 1)] + [(-1) ** i * abs(f(p))] for i, p in enumerate(points)]
        solution = mp.lu_solve(mp.matrix(rows), mp.matrix([f(p) for p in points]))
        coefficients = [solution[j] for j in range(degree + 1)]
        level = abs(solution[degree + 1])
        error = [(mp.polyval(coefficients[::-1], z) - f(z)) / f(z) for z in grid]
        # The new reference: the largest error in each run of one sign.
        runs, start = [], 0
        for i in range(1, len(grid) + 1):
            if i == len(grid) or mp.sign(error[i]) != mp.sign(error[start]):
                runs.append(max(range(start, i), key=lambda k: abs(error[k])))
                start = i
        while len(runs) > n:
            # Drop the weaker end until the count fits.
            runs.pop(0 if abs(error[runs[0]]) < abs(error[runs[-1]]) else -1)
        if len(runs) < n:
            break
        points = [grid[k] for k in runs]
        worst = max(abs(e) for e in error)
        if worst - level < level * mp.mpf("1e-6"):
            break
    return coefficients, max(abs(e) for e in error)


def rounded_error(f, a, b, coefficients):
    """The largest relative error once the coefficients are rounded to double."""
    as_double = [mp.mpf(float(c)) for c in coefficients]
    return max(
        abs((mp.polyval(as_double[::-1], z) - f(z)) / f(z))
        for z in (a + (b - a) * mp.mpf(i) / GRID for i in range(GRID + 1))
    )


def sinc_like(g):
    """g(sqrt(z)) / sqrt(z), with its limit at z = 0."""
    return lambda z: mp.mpf(1) if z == 0 else g(mp.sqrt(z)) / mp.sqrt(z)


KERNELS = [
    # atan(t) / t for |t| <= tan(pi / 8).
    ("kAtan", sinc_like(mp.atan), mp.tan(mp.pi / 8) ** 2, 6),
    # asin(s) / s for |s| <= 1 / 2.
    ("kAsin", sinc_like(mp.asin), mp.mpf(1) / 4, 7),
    # tan(h) / h for |h| <= pi / 8, half of the reduced tangent's argument.
    ("kTanHalf", sinc_like(mp.tan), (mp.pi / 8) ** 2, 5),
]


def expm1_kernel(r):
    """(expm1(r) - r) / r^2, fitted in r itself over |r| <= ln 2 / 2 (an even degree: odd ones stall)."""
    return mp.mpf(1) / 2 if r == 0 else (mp.expm1(r) - r) / (r * r)


def main():
    for name, f, end, degree in KERNELS:
        coefficients, worst = remez(f, mp.mpf(0), end, degree)
        print(f"// largest relative error {mp.nstr(rounded_error(f, 0, end, coefficients), 3)}")
        print(f"constexpr double {name}[] = {{" + ", ".join(float(c).hex() for c in coefficients) + "};")
    half = mp.log(2) / 2
    coefficients, worst = remez(expm1_kernel, -half, half, 6)
    print(f"// largest relative error {mp.nstr(rounded_error(expm1_kernel, -half, half, coefficients), 3)}")
    print("constexpr double kExpm1[] = {" + ", ".join(float(c).hex() for c in coefficients) + "};")


if __name__ == "__main__":
    main()
