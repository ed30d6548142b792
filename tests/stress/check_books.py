"""check_books.py TOOLS FOLDER

Judges the books in each subfolder against the template that its file "calls" names first, and prints that file
after findings.
"""
import contextlib
import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parents[1] / "api"))
from judges import judge

CALLERS_OWN = ": table: the header cell does not hold", ": table: and "


def findings(folder, template):
    books = [str(book) for book in folder.glob("*.xlsx") if book.stat().st_size]
    with contextlib.redirect_stdout(io.TextIOWrapper(io.BytesIO())) as output:
        if books:
            judge("check-package", *books, *(["--baseline", template] if template else []))
    output.seek(0)
    return [line for line in output if not any(own in line for own in CALLERS_OWN)]


def main(root):
    sound = True
    for folder in root.iterdir():
        calls = (folder / "calls").read_text(errors="replace")
        if lines := findings(folder, calls.split('"')[1]):
            print(*lines, calls, sep="")
            sound = False
    return 0 if sound else 1


sys.exit(main(Path(sys.argv[2])))
