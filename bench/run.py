"""run.py PROGRAM [--peers FOLDER] [--quick] [WORKLOAD...]: times each workload as a whole process."""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import zipfile

# name: (size, the workload that makes its input)
WORKLOADS = {
    "write": (100_000, None),
    "read": (100_000, "write"),
    "edit": (100_000, "write"),
    "style": (20_000, None),
    "style-cells": (20_000, None),
    "distinct-styles": (40_000, None),
    "report": (500, "invoice"),
    "insert": (10_000, "formulas"),
    "details": (50_000, None),
    "pictures": (8_000, None),
    "sheets": (500, "invoice"),
}


def measure(command, runs):
    """The median CPU seconds and peak MiB."""
    times, peaks = [], []
    for _ in range(runs):
        _, status, usage = os.wait4(os.posix_spawn(command[0], command, os.environ), 0)
        if status:
            sys.exit(f"failed: {' '.join(command)}")
        times.append(usage.ru_utime + usage.ru_stime)
        peaks.append(usage.ru_maxrss / 1024)
    return statistics.median(times), statistics.median(peaks)


def check_moved_formula(path, rows):
    """The API doesn't read formulas back, so the saved sheet is searched."""
    last = rows + 200
    if f"<f>SUM(A{last}:I{last})</f>".encode() not in zipfile.ZipFile(path).read("xl/worksheets/sheet1.xml"):
        sys.exit("wrong: a moved formula")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--peers", help="the folder of peer_writer and zip_floor")
    parser.add_argument("--quick", action="store_true", help="once and small, only to see that it runs")
    parser.add_argument("workloads", nargs="*", default=list(WORKLOADS))
    options = parser.parse_intermixed_args()
    runs, divisor = (1, 50) if options.quick else (5, 1)

    with tempfile.TemporaryDirectory() as folder:
        source, result = f"{folder}/input.xlsx", f"{folder}/output.xlsx"
        peer = options.peers and f"{options.peers}/peer_writer"
        if peer:
            yardstick, _ = measure([peer, "write", result, str(100_000 // divisor)], runs)
            print(f"W = {yardstick:.3f} s")
        for name in options.workloads:
            size, maker = WORKLOADS[name]
            size = str(size // divisor)
            if maker:
                subprocess.run([peer, maker, source, size] if peer else [options.program, maker, size, "", source], check=True)
            seconds, peak = measure([options.program, name, size, source, result], runs)
            if name == "insert":
                check_moved_formula(result, int(size))
            print(f"{name:16} {seconds:7.3f} s {peak:6.1f} MiB" + (f" {seconds / yardstick:6.3f} W" if peer else ""))


main()
