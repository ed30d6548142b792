/*
 * Turns XML that is laid out for reading into a compact document. Placeholders are filled first,
 * then namespaces, and the lines are joined last. So the text of a placeholder may itself hold
 * "$ns[r]" or line breaks.
 */
#include "foundation/template_text.h"

#include "platform/text.h"
#include "platform/xml_escape.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

constexpr int kLastEdited2010 = 5;
constexpr int kLastEdited2013 = 6;

std::string FillNamespaces(std::string xml, bool strict) {
    constexpr std::string_view kOpening = "$ns[";
    for (std::size_t at = xml.find(kOpening); at != std::string::npos; at = xml.find(kOpening, at)) {
        const std::size_t start = at + kOpening.size();
        const std::size_t end = xml.find(']', start);
        const std::string prefix = xml.substr(start, end - start);
        xml.replace(at, end + 1 - at,
                    prefix.empty() ? SpreadsheetNamespace(strict) : NamespaceOfPrefix(prefix, strict));
    }
    return xml;
}

void AppendAsOneLine(std::string& out, std::string_view xml) {
    while (!xml.empty()) {
        // What is left begins with the break that ended the line before. A search from 0 would
        // find that one, take an empty line and never move on.
        const std::string_view line = xml.substr(0, xml.find('\n', 1));
        xml.remove_prefix(line.size());
        const std::string_view text = Trim(line);
        // Trimming took the white space that parted an attribute from what precedes it, so one
        // space is put back.
        const bool beginsWithAttribute = !text.empty() && IsLetter(text.front());
        if (beginsWithAttribute) out += ' ';
        out += text;
    }
}

}  // namespace

Edition EditionOf(int lastEdited, bool strict) {
    if (strict) return Edition::Strict;
    if (lastEdited == kLastEdited2013) return Edition::Of2013;
    return lastEdited == kLastEdited2010 ? Edition::Of2010 : Edition::Of2007;
}

std::string ExpandTemplate(std::string_view xml, bool strict,
                           std::initializer_list<Placeholder> placeholders) {
    std::string filled(xml);
    // A placeholder whose text holds another must stand before that one in the list.
    for (const auto& [name, text] : placeholders) filled = ReplaceAll(filled, name, text);
    std::string document(kXmlDeclaration);
    AppendAsOneLine(document, FillNamespaces(std::move(filled), strict));
    return document;
}

}  // namespace tabrix
