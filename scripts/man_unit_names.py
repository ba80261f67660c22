#!/usr/bin/env python3
"""Prints the man page's list of units and their names from `kestconv --units`, for
doc/kestconv.1 between its ".SS Units and their names" heading and ".SS Examples".

Usage: scripts/man_unit_names.py [build/kestconv]

tests/app/unit_names_documented_test.cpp holds the man page to the units model, so a unit added
to the model fails that test until this list is pasted in again.
"""

import subprocess
import sys


def roff(text):
    # As the test compares: "-" as "\-" and the degree sign as "\[de]".
    return text.replace("-", "\\-").replace("\u00b0", "\\[de]")


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/kestconv"
    listing = subprocess.run([program, "--units"], check=True, capture_output=True,
                             text=True).stdout
    quantity = None
    for line in listing.splitlines():
        name, names, unit_quantity = line.split("\t")
        if unit_quantity != quantity:
            quantity = unit_quantity
            print(".PP\n.I " + roff(quantity) + ":")
        print(".TP\n.B " + roff(name))
        print(roff(", ".join(names.split("; "))))


if __name__ == "__main__":
    main()
