#!/usr/bin/env python3
"""Writes the reference values of the special functions for the numeric tests.

Used offline: python3 tools/tables/make_special_function_tables.py > tests/fixtures/numeric/special_functions.txt

The lines have the form of make_function_tables.py (arguments and value as exact extended reals, each
argument rounded to an extended real before the function is evaluated with 256-bit precision). "hyp1f1" and
"hyp2f1" stand for the hypergeometric series with one numerator and one or two denominator parameters.
"""

import mpmath

from make_function_tables import print_table

FUNCTIONS = {
    "gamma": mpmath.gamma,
    "lnGamma": mpmath.loggamma,
    "lowerGamma": lambda s, x: mpmath.gammainc(s, 0, x),
    "upperGamma": lambda s, x: mpmath.gammainc(s, x),
    "erf": mpmath.erf,
    "erfc": mpmath.erfc,
    "erfcx": lambda x: mpmath.exp(x * x) * mpmath.erfc(x),
    "jacobiSn": lambda u, m: mpmath.ellipfun("sn", u, m=m),
    "jacobiCn": lambda u, m: mpmath.ellipfun("cn", u, m=m),
    "jacobiDn": lambda u, m: mpmath.ellipfun("dn", u, m=m),
    "ellipticK": mpmath.ellipk,
    "ellipticE": mpmath.ellipe,
    "ellipticKc": lambda m: mpmath.ellipk(mpmath.sqrt(1 - m * m)),
    "ellipticEc": lambda m: mpmath.ellipe(mpmath.sqrt(1 - m * m)),
    "hyp1f1": mpmath.hyp1f1,
    "hyp2f1": mpmath.hyp2f1,
}

JACOBI_POINTS = [("0.5", "0.5"), ("1", "0.3"), ("2", "0.9"), ("-3", "0.1"), ("10", "0.99"), ("0.2", "1e-10"),
                 ("1000", "0.7")]

ARGUMENTS = {
    "gamma": ["1e-10", "0.001", "0.5", "1", "1.5", "2", "2.5", "5", "10", "20.3", "100", "170.5", "1000.5",
              "1750", "-1e-10", "-0.5", "-1.5", "-2.5", "-10.3", "-150.7"],
    "lnGamma": ["1e-20", "1e-10", "0.1", "0.5", "0.6", "0.68", "0.9", "1.2", "1.5", "2.5", "3.9", "4", "7",
                "12", "13", "100", "1e5", "1e10", "1e300", "1e2000"],
    "lowerGamma": [("1", "0.5"), ("0.5", "0.1"), ("2.5", "3"), ("5", "10"), ("10", "2"), ("0.1", "20"),
                   ("3", "30")],
    "upperGamma": [("1", "3"), ("0.5", "0.1"), ("2.5", "3"), ("5", "50"), ("0.5", "40"), ("3.3", "25"),
                   ("10", "2")],
    "erf": ["1e-10", "0.1", "-0.3", "0.47", "0.48", "0.5", "1", "-1", "2", "3.5", "4", "4.5", "6", "10", "25"],
    "erfc": ["0.1", "0.47", "0.48", "1", "-1", "2", "4", "5", "10", "20", "25", "-3"],
    "erfcx": ["0.1", "0.47", "0.5", "1", "3", "5", "30", "100", "1e5", "-0.3", "-1", "-5", "-8.9"],
    "jacobiSn": JACOBI_POINTS,
    "jacobiCn": JACOBI_POINTS,
    "jacobiDn": JACOBI_POINTS,
    "ellipticK": ["1e-10", "0.1", "0.5", "0.9", "0.99", "0.9999999999"],
    "ellipticE": ["1e-10", "0.1", "0.5", "0.9", "0.99", "0.9999999999"],
    "ellipticKc": ["0.3", "0.6", "0.99"],
    "ellipticEc": ["0.3", "0.6", "0.99"],
    "hyp1f1": [("1", "2", "0.5"), ("0.5", "1.5", "-2"), ("2", "3", "10")],
    "hyp2f1": [("1", "1", "2", "0.5"), ("0.5", "0.5", "1.5", "0.25"), ("1.5", "2", "3", "-0.5")],
}


if __name__ == "__main__":
    print_table("make_special_function_tables.py", FUNCTIONS, ARGUMENTS)
