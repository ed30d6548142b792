/*
 * Holds the XML namespace names of spreadsheet documents in their transitional and strict forms,
 * and picks one by prefix or by conformance class. Everything is a compile-time constant, and the
 * views point at string literals, so they stay valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>

namespace tabrix {

/// A namespace name in both conformance classes, with the prefix that it usually has.
struct XmlNamespace {
    std::string_view prefix;
    std::string_view transitional;
    // Defaults to the transitional name for namespaces that are the same in both classes, such as
    // "mc" and "a14" below. It must stay declared after `transitional`, which it is initialized
    // from.
    std::string_view strict = transitional;

    constexpr std::string_view Name(bool isStrict) const { return isStrict ? strict : transitional; }
};

// Kept out of the prefix table, so looking up an empty prefix there finds nothing.
inline constexpr XmlNamespace kSpreadsheetNamespace{
    "", "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "http://purl.oclc.org/ooxml/spreadsheetml/main"};

inline constexpr std::string_view kMarkupCompatibility =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

// The array size must match the number of entries: a larger one would add entries with an empty
// prefix, which a lookup for no prefix would then match.
inline constexpr std::array<XmlNamespace, 7> kPrefixedNamespaces{{
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main",
     "http://purl.oclc.org/ooxml/drawingml/main"},
    {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart",
     "http://purl.oclc.org/ooxml/drawingml/chart"},
    {"xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
     "http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
     "http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {"vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes",
     "http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes"},
    {"mc", kMarkupCompatibility},
    {"a14", "http://schemas.microsoft.com/office/drawing/2010/main"},
}};

constexpr std::string_view SpreadsheetNamespace(bool strict) {
    return kSpreadsheetNamespace.Name(strict);
}

/// Empty for a prefix that has no customary namespace.
constexpr std::string_view NamespaceOfPrefix(std::string_view prefix, bool strict) {
    for (const XmlNamespace& space : kPrefixedNamespaces) {
        if (space.prefix == prefix) return space.Name(strict);
    }
    return {};
}

/// What the types of a document's relationships begin with, up to and including the last "/".
constexpr std::string_view RelationshipTypeBase(bool strict) {
    // Both are the "r" namespace names above plus a slash. Appending "worksheet" gives the full
    // type of a worksheet relationship.
    return strict ? "http://purl.oclc.org/ooxml/officeDocument/relationships/"
                  : "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
}

}  // namespace tabrix
