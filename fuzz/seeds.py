"""What the targets start from: our own seeds, and with TABRIX_SHARED what the real workbooks hold."""
import html
import os
import re
import struct
import zipfile
from functools import cache
from pathlib import Path

HERE = Path(__file__).parent
MOST_PIECES = 1000


def shared(folder):
    root = os.environ.get("TABRIX_SHARED")
    return sorted(Path(root, "corpus", folder).glob("*.xls?")) if root else []


@cache
def parts_of(path):
    """Of a picture or a printer's record, only the beginning matters."""
    with zipfile.ZipFile(path) as book:
        return {name: book.read(name)[:None if name.endswith((".xml", ".rels", ".vml")) else 256]
                for name in book.namelist()}


def pieces(pattern):
    found = {html.unescape(piece.decode(errors="replace")).encode()
             for path in shared("books") for part in parts_of(path).values() for piece in re.findall(pattern, part)}
    return sorted(found, key=lambda piece: (-len(set(piece)), piece))[:MOST_PIECES]


def lines(target):
    """One seed a line, in which "\\n" stands for a line feed."""
    return [line.replace(b"\\n", b"\n") for line in (HERE / "seeds" / f"{target}.txt").read_bytes().splitlines()]


def part_list(parts):
    return b"\f".join(name.encode() + b"\n" + content for name, content in parts.items()
                      if not name.startswith(("docProps/", "xl/theme/", "xl/charts/")))


def page(parts):
    def record(kind, data):
        return struct.pack("<HHiI", 0x41, kind, -1, len(data)) + data

    return b"".join(record(3, bytes(80) + struct.pack("<I", len(content))) +
                    record(4, f"{name}\0".encode("utf-16-le")) + record(6, content)
                    for name, content in parts.items() if "theme" not in name)


def picture():
    header = struct.pack("<II32x4sII36x", 1, 88, b" EMF", 0x10000, 108)
    return struct.pack("<I", 108) + header + struct.pack("<II12x", 14, 20)


def seeds_of(target):
    fixtures = HERE.parent / "tests" / "fixtures" / "encrypted"
    match target:
        case "book":
            return [(HERE / "seeds" / "book.txt").read_bytes()] + [part_list(parts_of(p)) for p in shared("books")]
        case "encrypted":
            return [path.read_bytes() for path in [*fixtures.glob("*.xlsx"), *shared("encrypted"), *shared("hostile")]]
        case "report":
            return [picture() * 2] + [page(parts_of(p)) for p in [fixtures / "plain.xlsx", *shared("books")[::10]]]
        case "tokenizer":
            return lines(target) + [part for path in shared("books")[::10] for part in parts_of(path).values()]
        case "formula":
            return lines(target) + [b"2\n-1\n" + p for p in pieces(rb"<(?:f|definedName)(?: [^>]*)?>([^<]+)</")]
        case "number_format":
            return lines(target) + [b"43210.765\n" + p for p in pieces(rb'formatCode="([^"]*)"')]
        case "header":
            return lines(target) + [b"1\nSheet1\n" + p for p in pieces(rb"<[a-z]+(?:Header|Footer)>([^<]+)</")]
    return lines(target)
