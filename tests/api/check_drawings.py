"""check_drawings.py TOOLS (ORIGINAL SAVED)...

SAVED is ORIGINAL with four objects added to each worksheet. Checks that it is sound, and that all that the
drawings of ORIGINAL had is still there, unchanged and in its order.
"""
import re
import sys
import zipfile

sys.dont_write_bytecode = True
from judges import judge
from lxml import etree

ADDED_ANCHORS, ADDED_RELATIONSHIPS = 4, 1


def children(xml):
    root = etree.fromstring(xml, etree.XMLParser(remove_blank_text=True, remove_comments=True))
    return [etree.tostring(child, method="c14n") for child in root]


def is_kept(name, before, after):
    if before == after or not name.endswith((".xml", ".rels")):
        return before == after
    added = ADDED_RELATIONSHIPS if name.endswith(".rels") else ADDED_ANCHORS
    return children(before) == children(after)[:-added]


def main(paths):
    sound = True
    for original, saved in zip(paths[::2], paths[1::2]):
        sound &= judge("check-package", saved, "--baseline", original)
        before, after = zipfile.ZipFile(original), zipfile.ZipFile(saved)
        for name in filter(re.compile(r"xl/(drawings|media|charts)/.*[^/]$").match, before.namelist()):
            if not is_kept(name, before.read(name), after.read(name)):
                print(f"{saved}: {name} has changed")
                sound = False
    return 0 if sound else 1


sys.exit(main(sys.argv[2:]))
