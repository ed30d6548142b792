/*
 * Writes numbers with fixed decimals, and gathers what an element's schema doesn't know into one
 * string that can be compared.
 */
#include "model/styles/keyed_element.h"

#include <charconv>
#include <limits>

namespace tabrix {

std::string FixedText(double value, int decimals) {
    // Without decimals, the sign, 309 digits and the point make 311 characters at most; the buffer
    // has 308 + 0 + 4 = 312.
    std::string text(std::numeric_limits<double>::max_exponent10 + decimals + sizeof("-0."), '\0');
    char* const first = text.data();
    text.resize(std::to_chars(first, first + text.size(), value, std::chars_format::fixed, decimals).ptr -
                first);
    return text;
}

std::string UnknownContent(CXlsxBase& element) {
    const Schema schema(element);
    std::string content = element.Text();
    // Control characters delimit the pieces, because XML can't hold them.
    for (const auto& [name, value] : element.AttributeRecords()) {
        if (!schema.FindAttribute(name)) content += '\1' + name + '=' + value;
    }
    for (const auto& child : element.GetChildren()) {
        const std::string inside = UnknownContent(*child);
        // A known child counts only for what is unknown inside it, an unknown one even when empty.
        if (!inside.empty() || !schema.FindChild(child->Name())) {
            content += '\2' + child->Name() + '\3' + inside + '\4';
        }
    }
    return content;
}

}  // namespace tabrix
