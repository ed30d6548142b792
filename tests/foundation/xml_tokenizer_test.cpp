#include "foundation/xml_tokenizer.h"

#include <utility>

#include "foundation/package.h"
#include "foundation/xml_encoding.h"
#include "platform/little_endian.h"
#include "platform/text.h"
#include "platform/xml_escape.h"
#include "support/files.h"

namespace tabrix {
namespace {

using namespace std::string_literals;

/// The document in a notation that keeps only what a parser delivers, or "refused".
std::string ReadTokens(CKesXml& xml) {
    std::string tokens;
    while (xml.Next()) {
        const CXmlToken& token = xml.Token();
        if (token.IsTag()) {
            tokens.append("(").append(token.name);
            for (const auto& [name, value] : token.attributes) {
                tokens.append(" ").append(name).append("=").append(value);
            }
            tokens += '|';
        } else {
            tokens += token.kind == CXmlToken::Kind::Text ? token.text : ")";
        }
    }
    return xml.SkipToEnd() ? tokens : "refused";
}

/// They must be the same when all that follows the first tag arrives in tiny pieces.
std::string Tokens(std::string_view bytes) {
    CKesXml xml;
    xml.SetBuffer(bytes);
    std::string tokens = ReadTokens(xml);
    std::size_t size = std::min(bytes.find('>'), bytes.size()) + 1;
    xml.SetSource([&](std::string& buffer) {
        const std::string_view piece = bytes.substr(0, std::exchange(size, 1 + bytes.size() / 1000));
        buffer += piece;
        bytes.remove_prefix(piece.size());
        return !piece.empty();
    });
    EXPECT_TRUE(ReadTokens(xml) == tokens) << "in pieces: " << tokens.substr(0, 200);
    return tokens;
}

void AppendTokens(const CXlsxNode& node, std::string& tokens) {
    if (node.IsText()) tokens += node.Text();
    if (!node.IsElement()) return;
    tokens.append("(").append(node.Name());
    for (const CXlsxAttribute a : CXlsxAttributeNodeMap(node)) {
        tokens.append(" ").append(a.Name()).append("=").append(a.Value());
    }
    tokens += '|';
    for (const CXlsxNode child : CXlsxNodeList(node)) AppendTokens(child, tokens);
    tokens += ')';
}

std::string Nested(int depth) {
    return ReplaceAll(std::string(depth, 'x'), "x", "<a>") + ReplaceAll(std::string(depth, 'x'), "x", "</a>");
}

TEST(Tokenizer, ReadsWhatAParserReads) {
    const std::pair<std::string, std::string> cases[] = {
        {"<a\tb='1>\"'\n c = \"&amp;lt;\"/>", "(a b=1>\" c=&lt;|)"},
        {"\xEF\xBB\xBF<?xml version='1.0'?><!-- <b> --><a>x<?p ?>y<![CDATA[<&>]]></a ><!---->\n",
         "(a|xy<&>)"},
        {"<a><bb><!--<<<<<<-->あ<?p <<<<?><![CDATA[<<<<<<]]></bb><c>1</c></a>", "(a|(bb|あ<<<<<<)(c|1))"},
        {"<a b='1\r\n2&#10;'>1\r\n2\r3&#13;&#x1F600;</a>", "(a b=1 2\n|1\n2\n3\r😀)"},
        {"\xFF\xFE<\0a\0>\0\x42\x30<\0/\0a\0>\0"s, "(a|あ)"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", "(a|é)"},
    };
    for (const auto& [xml, tokens] : cases) EXPECT_EQ(Tokens(xml), tokens);

    std::string many;
    for (int i = 0; i < 40; ++i) many += " a" + std::to_string(i) + "='" + std::string(70000, 'v') + "'";
    EXPECT_EQ(Tokens("<a" + many + "/>"), "(a" + ReplaceAll(many, "'", "") + "|)");
    EXPECT_EQ(Tokens("<a" + many + " a7=''/>"), "refused");
    EXPECT_NE(Tokens(Nested(256)), "refused");
    EXPECT_EQ(Tokens(Nested(257)), "refused");
}

TEST(Tokenizer, ReportsIllFormedInput) {
    for (const char* xml : {"",
                            "<a>",
                            "<a></b>",
                            "<a/><a/>",
                            "<a/>x",
                            "<a b=1/>",
                            "<a b='1' b='2'/>",
                            "<a b='1'c='2'/>",
                            "<a b='<'/>",
                            "<a>&nbsp;</a>",
                            "<a>&#0;</a>",
                            "<a>&#xD800;</a>",
                            "<a>&amp</a>",
                            "<a>\x01</a>",
                            "<a>\xC3</a>",
                            "<a>]]></a>",
                            "<a><!-- </a>",
                            "<a><![CDATA[</a>",
                            "<a b='1",
                            "<?p$ ?><a/>",
                            "<a><?xml version='1.0'?></a>",
                            "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"}) {
        EXPECT_EQ(Tokens(xml), "refused") << xml;
    }
}

TEST(Tokenizer, AgreesWithTheDocumentTreeOnTheCorpus) {
    SKIP_WITHOUT_SHARED();
    int compared = 0;
    for (const std::string& path : test::Corpus("books")) {
        CXlsxZip package;
        ASSERT_TRUE(package.LoadXmlx(path)) << path;
        for (const auto& part : package.Entries()) {
            if (!part->FileName().starts_with("sh") || !part->FileName().ends_with(".xml")) continue;
            ASSERT_TRUE(part->Document()) << path << ' ' << part->FullName();
            std::string expected;
            AppendTokens(part->Document()->Root(), expected);
            EXPECT_TRUE(Tokens(part->Bytes()) == expected) << path << ' ' << part->FullName();
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(TextCodec, EveryTextSurvivesTheFile) {
    EXPECT_EQ(ConvertCtrlChars("_x3042__xD83D__xDE00__x00G0_", CtrlChars::Decode), "あ😀_x00G0_");
    EXPECT_EQ(ConvertCtrlChars("\t\a\u0085_x0041_", CtrlChars::Encode), "\t_x0007__x0085__x005F_x0041_");
    for (const std::string& text : {"a\r\nb\t<&>\"'"s, "\0\x1F\uFFFF"s, "_x005F_x0041_"s, "_x0041\x01"s}) {
        const std::string encoded = ConvertCtrlChars(text, CtrlChars::Encode);
        EXPECT_EQ(ConvertCtrlChars(encoded, CtrlChars::Decode), text);
        std::string xml = "<a b=\"";
        EscapeToUtf8(xml, encoded, XmlPlace::Attribute);
        EscapeToUtf8(xml += "\">", encoded, XmlPlace::Text);
        EXPECT_EQ(Tokens(xml + "</a>"), "(a b=" + encoded + "|" + encoded + ")");
    }
}

// Parts in the encodings that XML allows besides UTF-8.

/// What the tokenizer reads, or "refused"; the same whether the bytes come whole or in pieces, and what the
/// document tree holds.
std::string Read(std::string_view bytes) {
    CKesXml whole;
    std::string tokens = whole.SetBuffer(bytes) ? ReadTokens(whole) : "refused";

    CKesXml pieces;
    std::string_view rest = bytes;
    pieces.SetSource([&](std::string& buffer) {
        const std::string_view piece = rest.substr(0, 7);
        buffer += piece;
        rest.remove_prefix(piece.size());
        return !piece.empty();
    });
    EXPECT_EQ(ReadTokens(pieces), tokens) << "in pieces";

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
