// What the tokenizer accepts, the XML library must read alike, before and after it is written out again.
#include <utility>

#include "foundation/xml_tokenizer.h"
#include "platform/xml_document.h"
#include "support.h"

namespace tabrix::fuzz {
namespace {

// A transcript marks the structure with control characters, which no XML holds.
void NoteStart(std::string& transcript, std::string_view name) {
    transcript.append("\1").append(name).append("\2");
}

void NoteAttribute(std::string& transcript, std::string_view name, std::string_view value) {
    transcript.append(name).append("\3").append(value).append("\4");
}

constexpr const char* kEnd = "\5";

// Writes the document as one string: `<a b="c">d</a>` becomes \1a\2b\3c\4d\5. Text gets no mark of
// its own, so it doesn't matter into how many tokens a reader splits it.
std::optional<std::string> FromTokens(CKesXml& xml, bool withShortCut) {
    std::string transcript;
    while (xml.Next()) {
        const CXmlToken& token = xml.Token();
        if (!token.IsTag()) {
            transcript += token.kind == CXmlToken::Kind::Text ? token.text : kEnd;
            continue;
        }
        NoteStart(transcript, token.name);
        for (const auto& [name, value] : token.attributes) NoteAttribute(transcript, name, value);
        // The short cut consumes the child and both end tags, hence two ends: for
        // `<c><v>7</v></c>` it adds the start of v, 7, the end of v and the end of c.
        if (const auto text = withShortCut ? xml.TakeOnlyChildText('v') : std::nullopt) {
            NoteStart(transcript, "v");
            transcript.append(*text).append(kEnd).append(kEnd);
        }
    }
    // That the loop stopped doesn't tell whether the document was whole. `SkipToEnd` decides, and
    // without it the transcript is dropped.
    return xml.SkipToEnd() ? std::optional(transcript) : std::nullopt;
}

std::optional<std::string> FromWhole(std::string_view bytes, bool withShortCut = false) {
    CKesXml xml;
    xml.SetBuffer(bytes);
    return FromTokens(xml, withShortCut);
}

/// The first piece holds a whole tag, without which the tokenizer would take in all the rest at once.
std::optional<std::string> FromPieces(std::string_view bytes) {
    // From 1 to 13 bytes, taken from the length so that an input always splits the same way.
    const std::size_t pieceSize = 1 + bytes.size() % 13;
    // For the 13 bytes of `<a>123456</a>` the piece size is 1 and the first piece is 2 + 1 bytes,
    // `<a>`; single bytes follow. Without a ">" the `min` replaces npos by the length.
    std::size_t size = std::min(bytes.find('>'), bytes.size()) + pieceSize;
    CKesXml xml;
    xml.SetSource([&](std::string& buffer) {
        const std::string_view piece = bytes.substr(0, std::exchange(size, pieceSize));
        bytes.remove_prefix(piece.size());
        buffer += piece;
        return !piece.empty();
    });
    return FromTokens(xml, true);
}

// Must produce the same marks as `FromTokens`. An empty element also gets its end, and nodes that
// are neither element nor text, such as comments, add nothing.
std::string FromTree(CXlsxNode node) {
    if (!node.IsElement()) return node.IsText() ? node.Text() : "";
    std::string transcript;
    NoteStart(transcript, node.Name());
    for (const CXlsxAttribute attribute : CXlsxAttributeNodeMap(node))
        NoteAttribute(transcript, attribute.Name(), attribute.Value());
    for (const CXlsxNode child : CXlsxNodeList(node)) transcript += FromTree(child);
    return transcript + kEnd;
}

}  // namespace

void Run(std::string_view input) {
    const std::optional<std::string> tokens = FromWhole(input);
    // Two empty optionals are equal, so each way of reading must also refuse exactly what the
    // others refuse.
    Require(FromWhole(input, true) == tokens, "the short cut reads what the long way does");
    Require(FromPieces(input) == tokens, "pieces read as the whole does");
    // Only one direction is checked: the library may accept what the tokenizer refuses.
    if (!tokens) return;
    CKesXml xml;
    xml.SetBuffer(input);
    const auto document = XmlDocument::Parse(xml.Document());
    Require(document && FromTree(document->Root()) == *tokens, "the tree holds what the tokens do");
    Require(FromWhole(document->Serialize()) == tokens, "a document survives being written");
}

}  // namespace tabrix::fuzz
