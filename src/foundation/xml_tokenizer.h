#pragma once

#include <forward_list>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_codec.h"
#include "platform/xml_document.h"

namespace tabrix {

/// Its views are valid until the next token is read.
struct CXmlToken {
    /// An empty-element tag arrives as a start tag and an end tag.
    enum class Kind { StartTag, EndTag, Text };
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    Kind kind = Kind::Text;
    /// 1 for the root's tags, 2 for its children and its text, and so on.
    int level = 0;
    std::string_view name;
    /// Comments and CDATA sections may split an element's text into several tokens.
    std::string_view text;
    std::vector<Attribute> attributes;

    bool IsTag() const { return kind == Kind::StartTag; }
};

/// A pull tokenizer that scans the bytes of an XML part in place. It checks that they are well-formed,
/// and takes a document type declaration or a depth beyond kMaxDepth for ill-formed.
class CKesXml {
public:
    static constexpr std::size_t kMaxDepth = 256;
    /// Appends the next piece of a document; false, with nothing appended, at its end.
    using Source = std::function<bool(std::string& bytes)>;

    /// Borrows the bytes. False when they are not XML text in an encoding that we read.
    bool SetBuffer(std::string_view bytes);
    /// The same for bytes that arrive piece by piece. Of those in UTF-8 it holds only a piece or two at a
    /// time.
    bool SetSource(Source source);
    /// After SetBuffer: the part's text in UTF-8.
    std::string_view Document() const { return m_document; }

    /// Goes to the root's start tag.
    bool Start();
    /// False at the end of the document, and at a fault: SkipToEnd tells which.
    bool Next();
    /// Goes to the next start tag or text at `level`; false at the end of their parent.
    bool NextChild(int level) {
        while (Next() && m_token.level >= level) {
            if (m_token.level == level && m_token.kind != CXmlToken::Kind::EndTag) return true;
        }
        return false;
    }
    /// A short cut for the bulk of a book. At a start tag: when all that the element holds is one bare
    /// `child` element with text that needs no decoding, goes to the element's end tag and gives that text.
    /// Otherwise, and where the element runs on into the next piece of a source, stays where it is.
    std::optional<std::string_view> TakeOnlyChildText(char child);
    /// Reads what is left; true when the whole document was well-formed.
    bool SkipToEnd();

    const CXmlToken& Token() const { return m_token; }

private:
    bool TakeWhole(std::string_view bytes);
    /// Lets go of what was read and takes in more of the source; false when there is no more.
    bool MoveWindow();
    void KeepOpenNames();
    /// As Rest().find, but moves the window as far as it takes.
    std::size_t FindAhead(std::string_view text, std::size_t from);

    bool ParseStartTag();
    bool ParseAttribute();
    bool ParseEndTag();
    bool ParseText();
    bool ParseCData();
    bool SkipComment();
    bool SkipInstruction();
    bool CloseElement();
    bool HasDuplicateAttribute() const;
    bool Decode(std::string_view& raw, XmlContent content);
    std::string_view ScanName();
    void SkipSpace();
    std::string_view Rest() const { return {m_at, m_end}; }
    bool Refuse();

    Source m_source;
    std::string m_buffer;
    std::string m_converted;
    std::string_view m_document;
    const char* m_at = nullptr;
    const char* m_end = nullptr;
    CXmlToken m_token;
    std::vector<std::string_view> m_open;
    /// By level, the names in m_open that the window has left behind.
    std::vector<std::string> m_keptNames;
    std::forward_list<std::string> m_decoded;
    bool m_endTagDue = false;
    bool m_rootSeen = false;
    bool m_failed = false;
};

/// The document tree of an XML part that the tokenizer finds well-formed, or null. Every tree of outside
/// bytes is made here, because the XML library lets much through that is not: a document type declaration,
/// a depth beyond CKesXml::kMaxDepth.
std::unique_ptr<XmlDocument> ParseWellFormed(std::string_view bytes);

}  // namespace tabrix
