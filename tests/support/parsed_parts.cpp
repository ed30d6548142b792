/*
 * Checks a book's XML with a parser that isn't the library's own, by running a short Python script
 * over the zip.
 */
#include "support/parsed_parts.h"

#include "support/files.h"
#include "support/judges.h"

namespace tabrix::test {

std::string UnparsedParts(const std::string& path) {
    constexpr const char* kScript = R"(
import sys, zipfile
from lxml import etree
with zipfile.ZipFile(sys.argv[1]) as book:
    for name in book.namelist():
        if name.endswith(('.xml', '.rels')):
            try:
                etree.fromstring(book.read(name))
            except etree.XMLSyntaxError as error:
                print(name, error)
)";
    if (!HasSharedFolder("python3-lxml, which ./dev installs with the judges")) return "lxml is not at hand";
    const Output output = RunProgram({"/usr/bin/python3", "-c", kScript, path});
    // The script catches syntax errors alone. Anything else, such as a file that is no zip, ends
    // it with a traceback and a status that isn't 0, so the result isn't empty then either.
    return output.status == 0 ? output.text : output.text + "exit status " + std::to_string(output.status);
}

}  // namespace tabrix::test
