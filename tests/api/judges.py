"""Runs the judges inside the importing script, whose first argument is their folder.

One process does it all, because the judges take longer to load their schemas than to judge a book.
"""
import runpy
import sys

sys.path.insert(0, sys.argv[1])
TOOLS = {name: runpy.run_path(f"{sys.argv[1]}/{name}")["main"] for name in ("compare-books", "check-package")}


def judge(tool, *arguments):
    sys.argv = [tool, *arguments]
    return TOOLS[tool]() == 0
