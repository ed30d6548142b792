"""Times workloads as whole processes, and checks their results outside the timed process.

W is the time that the yardstick takes for "write". A workload's floor is the time that zlib alone takes to
inflate its input and to deflate its output.
"""
import argparse
import re
import resource
import statistics
import subprocess
import sys
import tempfile
import zipfile
from functools import cache

SIZES = {"write": 100_000, "read": 100_000, "edit": 100_000, "style": 20_000, "report": 500, "insert": 10_000}
# The same work done another way, and the workload to compare it with.
VARIANTS = {"write-columns": "write", "write-upwards": "write", "write-a1": "write", "read-cells": "read",
            "style-cells": "style", "read-descending": "read-rows", "chained-rows": "copied-rows"}
# The usual way of those that are only measured against another way. "read-rows" reads 24 rows of this width.
VARIANT_SIZES = SIZES | {"read-rows": 16_384, "copied-rows": 16_000}
# Run at this size and at four times it.
GROWTH = {"write": 100_000, "strings": 250_000, "distinct-styles": 15_000, "formulas": 50_000, "merges": 50_000,
          "variables": 50_000, "details": 25_000, "pictures": 4_000, "sheets": 500, "read-descending": 4_096}
# The workload that makes another's input. The yardstick makes those that it can.
INPUTS = {"read": "write", "read-cells": "write", "edit": "write", "report": "invoice", "sheets": "invoice",
          "insert": "formulas", "variables": "markers", "read-rows": "full-rows", "read-descending": "full-rows",
          "copied-rows": "detail-row", "chained-rows": "detail-row"}
# Those whose input gives the cells of each row from right to left, as some writers do.
DESCENDING = {"read-descending"}
# Marks the rows and cells of a sheet with an attribute of a namespace that its root lets a reader ignore.
IGNORABLE = ('xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
             'xmlns:q="urn:example:q" mc:Ignorable="q"')
MARKED = re.compile(r"<(row|c)\b")
FULL_ROWS = 24
PEER_INPUTS = {"write", "invoice", "formulas"}
INSERTED_ROWS = 200


def expect(condition, what):
    if not condition:
        sys.exit(f"wrong: {what}")


def run(*command):
    """The figures that the command prints, by their labels, and its CPU seconds as "cpu"."""
    def cpu():
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        return usage.ru_utime + usage.ru_stime

    before = cpu()
    lines = subprocess.run(map(str, command), check=True, stdout=subprocess.PIPE, text=True).stdout.splitlines()
    return {label: float(figure) for label, figure, *_ in map(str.split, lines)} | {"cpu": cpu() - before}


@cache
def written_sums(rows):
    """The sum of the numbers that "write" writes, and the bytes of its texts."""
    numbers = sum((row * 40 + 6) + (row * 30 + 15) * 0.37 for row in range(rows))
    return numbers, sum(len(f"item-{row}category-{row % 100}東京都-{row % 1000}".encode()) for row in range(rows))


ROW = re.compile(r"(<row\b[^>]*>)(.*?)(</row>)", re.S)
CELL = re.compile(r"<c\b[^>]*/>|<c\b[^>]*>.*?</c>", re.S)


def rezip(path, out, descending):
    """Writes the book again, with the cells of each row of its sheets in reverse order when `descending`."""
    def reverse(row):
        return row[1] + "".join(reversed(CELL.findall(row[2]))) + row[3]

    with zipfile.ZipFile(path) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as target:
        for item in source.infolist():
            data = source.read(item)
            if descending and item.filename.startswith("xl/worksheets/sheet"):
                data = ROW.sub(reverse, data.decode()).encode()
            target.writestr(item.filename, data)


def mark_ignorable(path, out):
    """Writes the book again, its sheets' rows and cells marked in a namespace that a reader may ignore."""
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as target:
        for item in source.infolist():
            data = source.read(item)
            if item.filename.startswith("xl/worksheets/sheet"):
                text = data.decode().replace("<worksheet ", f"<worksheet {IGNORABLE} ", 1)
                data = MARKED.sub(r'<\1 q:mark="kept"', text).encode()
            target.writestr(item.filename, data)


def check_sums(figures, rows, added_text=""):
    numbers, text = written_sums(rows)
    expect(abs(figures["numbers"] - numbers) < 1e-9 * numbers + 1, "the sum of the numbers")
    expect(figures["text"] == text + len(added_text), "the length of the texts")


class Bench:
    def __init__(self, program, peers, runs, folder):
        self.program, self.peers, self.runs, self.folder = program, peers, runs, folder
        self.output = f"{folder}/output.xlsx"

    def median(self, *command):
        results = [run(*command) for _ in range(self.runs)]
        return {label: statistics.median(result[label] for result in results) for label in results[0]}

    @cache
    def input(self, maker, size):
        path = f"{self.folder}/{maker}-{size}.xlsx"
        if self.peers and maker in PEER_INPUTS:
            run(f"{self.peers}/peer_writer", maker, path, size)
        elif maker:
            run(self.program, maker, size, "", path)
        return path

    @cache
    def rows_input(self, size, descending):
        path = f"{self.folder}/rows-{size}-{descending}.xlsx"
        rezip(self.input("full-rows", size), path, descending)
        return path

    @cache
    def ignorable_input(self, maker):
        path = f"{self.folder}/{maker}-ignorable.xlsx"
        mark_ignorable(self.input(maker, 1), path)
        return path

    def measure(self, name, size):
        if INPUTS.get(name) == "full-rows":
            source = self.rows_input(size, name in DESCENDING)
        elif INPUTS.get(name) == "detail-row":
            source = self.ignorable_input(INPUTS[name])
        else:
            source = self.input(INPUTS.get(name), size)
        figures = self.median(self.program, name, size, source, self.output)
        self.check(name, size, figures)
        return figures

    def check(self, name, size, figures):
        if INPUTS.get(name) == "full-rows":
            expect(figures["cells"] == figures["placed"] == FULL_ROWS * size, "the cells of the rows")
        elif name.startswith("read"):
            check_sums(figures, size)
        elif name.startswith("write") or name == "edit":
            check_sums(run(self.program, "read", size, self.output, ""), size, "edited" if name == "edit" else "")
        elif INPUTS.get(name) == "detail-row":
            sheet = zipfile.ZipFile(self.output).read("xl/worksheets/sheet1.xml").decode()
            expect(f'<c r="F{size}" q:mark="kept"><f>D{size}*E{size}</f>' in sheet, "a copied formula")
            row = zipfile.ZipFile(self.ignorable_input(INPUTS[name])).read("xl/worksheets/sheet1.xml").decode()
            marks = sheet.count('q:mark="kept"') == row.count('q:mark="kept"') * size
            expect(marks and 'Ignorable="q q' not in sheet, "the copied marks")
        elif name == "insert":
            last = size + INSERTED_ROWS
            sheet = zipfile.ZipFile(self.output).read("xl/worksheets/sheet1.xml").decode()
            expect(f'<c r="J{last}"><f>SUM(A{last}:I{last})</f>' in sheet, "a moved formula")

    def floor(self, name, size):
        """For the workload that was measured last."""
        tool = f"{self.peers}/zip_floor"
        inflate = run(tool, self.input(INPUTS[name], size))["inflate"] if name in INPUTS else 0
        deflate = run(tool, self.output)["deflate"] if name != "read" else 0
        return (inflate + deflate) * (size if name == "report" else 1)


def summary(name, figures):
    return f"{name:16}{figures['cpu']:7.3f} s {figures['peak'] / 1024:6.1f} MiB"


def print_workloads(bench, sizes):
    if bench.peers:
        w = bench.median(f"{bench.peers}/peer_writer", "write", bench.output, sizes["write"])["cpu"]
        print(f"W = {w:.3f} s")
    for name, size in sizes.items():
        figures = bench.measure(name, size)
        line = summary(name, figures)
        if bench.peers:
            line += f" {figures['cpu'] / w:6.3f} W {figures['cpu'] / bench.floor(name, size):5.1f} x floor"
        if "first-peak" in figures:
            line += f"  ({figures['first-peak'] / 1024:.1f} MiB after the first)"
        print(line, flush=True)


def print_variants(bench, sizes):
    print("\nAnother way:")
    usual = {name: bench.measure(name, sizes[name])["cpu"] for name in set(VARIANTS.values())}
    for name, other in VARIANTS.items():
        figures = bench.measure(name, sizes[other])
        print(f"{summary(name, figures)} {figures['cpu'] / usual[other]:6.2f} x {other}", flush=True)


def print_growth(bench, sizes):
    print("\nFour times the work:")
    for name, size in sizes.items():
        small, large = bench.measure(name, size), bench.measure(name, 4 * size)
        print(f"{summary(name, large)} {large['cpu'] / small['cpu']:6.2f} x the time of {size:,}", flush=True)


TABLES = {"workloads": (print_workloads, SIZES), "variants": (print_variants, VARIANT_SIZES),
          "growth": (print_growth, GROWTH)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="tabrix_bench")
    parser.add_argument("table", nargs="?", choices=TABLES, help="print only this one")
    parser.add_argument("--peers", help="the folder of peer_writer and zip_floor")
    parser.add_argument("--quick", action="store_true", help="once and small, only to see that it runs")
    options = parser.parse_intermixed_args()
    runs, divisor = (1, 50) if options.quick else (5, 1)

    with tempfile.TemporaryDirectory() as folder:
        bench = Bench(options.program, options.peers, runs, folder)
        for print_table, sizes in [TABLES[options.table]] if options.table else TABLES.values():
            print_table(bench, {name: size // divisor for name, size in sizes.items()})


main()
