#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/package_entry.h"

namespace tabrix {

/// Streams an XML document in UTF-8 into a part. Where an element uses one of the standard prefixes and no
/// declaration is in scope, it adds one. A declaration that says again what is in scope is left out, and so
/// is an entry of an "mc:Ignorable" list that such a declaration came with, for a namespace that may be
/// ignored there already: a copy brings what its names mean from where it was, and needs it only where that
/// differs. Names must stay valid until their element ends.
class XmlWriter {
public:
    explicit XmlWriter(CXmlsEntry& part);

    void StartElement(std::string_view name);
    void Attribute(std::string_view name, std::string_view value);
    void Text(std::string_view text);
    /// Content that is XML already.
    void Raw(std::string_view xml) {
        if (m_inStartTag) CloseStartTag(">");
        m_buffer += xml;
        if (m_buffer.size() >= kFlushSize) Flush();
    }
    void EndElement(std::string_view name);

    /// Makes what was written the content of the part.
    void Finish();

private:
    static constexpr std::size_t kFlushSize = 64 * 1024;
    struct Declaration {
        std::string_view prefix;
        std::string uri;
        int depth;
    };
    struct Ignorable {
        std::string uri;
        int depth;
    };
    /// An attribute of the open start tag, where it stands in the buffer.
    struct Written {
        std::size_t begin, end;
        std::string_view name;
        std::string value;
    };

    std::string_view Resolve(std::string_view prefix) const;
    bool IsIgnorable(std::string_view uri) const;
    void NotePrefix(std::string_view name);
    /// Takes the start tag's declarations into the scope, and leaves out those that are in it already.
    void SettleDeclarations();
    void CloseStartTag(std::string_view ending);
    void Flush();

    PartStream m_stream;
    std::string m_buffer;
    std::vector<Declaration> m_declared;
    std::vector<Ignorable> m_ignorable;
    std::vector<std::string_view> m_usedInTag;
    std::vector<Written> m_declarationsInTag;
    std::vector<Written> m_ignorableInTag;
    int m_depth = 0;
    bool m_inStartTag = false;
    /// Told by the namespaces that the root declares.
    bool m_strict = false;
};

}  // namespace tabrix
