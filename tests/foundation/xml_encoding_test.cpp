// Parts in the encodings that XML allows besides UTF-8.
#include "foundation/xml_encoding.h"

#include "foundation/xml_tokenizer.h"
#include "platform/little_endian.h"
#include "platform/text.h"

namespace tabrix {
namespace {

std::string ReadAll(CKesXml& xml) {
    std::string tokens;
    while (xml.Next()) {
        const CXmlToken& token = xml.Token();
        if (token.IsTag()) {
            tokens.append("(").append(token.name);
            for (const auto& [name, value] : token.attributes)
                tokens.append(" ").append(name).append("=").append(value);
            tokens += '|';
        } else {
            tokens += token.kind == CXmlToken::Kind::Text ? token.text : ")";
        }
    }
    return xml.SkipToEnd() ? tokens : "refused";
}

/// What the tokenizer reads, or "refused"; the same whether the bytes come whole or in pieces, and what the
/// document tree holds.
std::string Read(std::string_view bytes) {
    CKesXml whole;
    std::string tokens = whole.SetBuffer(bytes) ? ReadAll(whole) : "refused";

    CKesXml pieces;
    std::string_view rest = bytes;
    pieces.SetSource([&](std::string& buffer) {
        const std::string_view piece = rest.substr(0, 7);
        buffer += piece;
        rest.remove_prefix(piece.size());
        return !piece.empty();
    });
    EXPECT_EQ(ReadAll(pieces), tokens) << "in pieces";

    const auto document = ParseWellFormed(bytes);
    EXPECT_EQ(document != nullptr, tokens != "refused");
    if (document) {
        EXPECT_EQ("(a|" + document->Root().Text() + ")", ReplaceAll(tokens, " b=日本", "")) << tokens;
    }
    return tokens;
}

std::string Declared(std::string_view encoding, std::string_view rest) {
    return "<?xml version=\"1.0\" encoding=\"" + std::string(encoding) + "\" standalone=\"yes\"?>\r\n" +
           std::string(rest);
}

TEST(XmlEncoding, ReadsEveryEncodingThatTheCLibraryKnows) {
    const std::pair<std::string, std::string> cases[] = {
        // Shift_JIS as the C library and XML parsers read it, with a yen sign and an overline where ASCII has
        // a
        // backslash and a tilde; the Windows code page by its own name, with a circled digit.
        {Declared("Shift_JIS",
                  "<a b=\"\x93\xFA\x96{\">\x83"
                  "e\x83L\x83X\x83g\\~\xB1</a>"),
         "(a b=日本|テキスト¥‾ｱ)"},
        {Declared("windows-31j", "<a>\\~\x87@</a>"), "(a|\\~①)"},
        {Declared("windows-1252", "<a>\x80 \x93\xE9\x94</a>"), "(a|€ “é”)"},
        {Declared("euc-jp", "<a>\xA4\xA2</a>"), "(a|あ)"},
        // Shift states: each byte is ASCII, and the text is not.
        {Declared("ISO-2022-JP", "<a>\x1B$B$\"\x1B(B</a>"), "(a|あ)"},
        {Declared("US-ASCII", "<a>x</a>"), "(a|x)"},
        // A byte-order mark wins over the declaration.
        {"\xEF\xBB\xBF" + Declared("Shift_JIS", "<a>あ</a>"), "(a|あ)"},
        {"\xFF\xFE" + ToUtf16Le(Declared("windows-1252", "<a>あ</a>")), "(a|あ)"},
        // Read as they have always been.
        {Declared("UTF-16", "<a>あ</a>"), "(a|あ)"},
        {Declared("ISO-8859-1", "<a>\xE9</a>"), "(a|é)"},
    };
    for (const auto& [bytes, tokens] : cases) EXPECT_EQ(Read(bytes), tokens) << bytes;
}

TEST(XmlEncoding, RefusesWhatIsNotInTheDeclaredEncoding) {
    const std::string cases[] = {
        Declared("x-no-such-set", "<a>x</a>"),
        // The name is only a name: no options, no paths.
        Declared("windows-1252//IGNORE", "<a>\x81</a>"),
        Declared("windows-1252//TRANSLIT", "<a>x</a>"),
        Declared("../../tmp/set", "<a>x</a>"),
        Declared(std::string(41, 'A'), "<a>x</a>"),
        // Bytes that are no character of the set, or that end within one.
        Declared("windows-1252", "<a>\x81</a>"),
        Declared("Shift_JIS", "<a>\x82</a>"),
        Declared("Shift_JIS", "<a>x</a>\x82"),
        Declared("EUC-JP", "<a>\xA4</a>"),
        // A character that XML doesn't allow, once decoded.
        Declared("windows-1252", "<a>\x01</a>"),
    };
    for (const std::string& bytes : cases) EXPECT_EQ(Read(bytes), "refused") << bytes;
}

TEST(XmlEncoding, KeepsTheDecodedTextInProportionToItsBytes) {
    // In this set the byte 0x82 is four characters, twelve bytes of UTF-8.
    EXPECT_EQ(Read(Declared("TSCII", "<a>\x82</a>")), "(a|ஸ்ரீ)");
    EXPECT_EQ(Read(Declared("TSCII", "<a>" + std::string(1000, '\x82') + "</a>")), "refused");
}

}  // namespace
}  // namespace tabrix
