#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml_document.h"
#include "platform/zip_member.h"

namespace tabrix {

class CKesXml;

/// One part of a package. A part that nobody changes keeps its compressed bytes and is saved from them.
class CXmlsEntry {
public:
    explicit CXmlsEntry(std::string_view fullName) : m_fullName(fullName) {}

    /// As in the zip, without a leading "/".
    const std::string& FullName() const { return m_fullName; }
    std::string_view FileName() const;
    /// Whether the name ends with ".xml" or ".rels".
    bool HasXmlName() const;

    const ZipMemberInfo& MemberInfo() const { return m_member.info; }
    /// The compression method and the date of `info` hold from the next save on.
    void SetMemberInfo(const ZipMemberInfo& info);

    /// The present content, inflated when needed. Valid until the part changes or Release.
    std::string_view Bytes();
    /// Replaces the content, which is then dated at the save, as one that a stream commits is.
    void SetBytes(std::string bytes);
    /// Gives the content to a tokenizer, as SetBuffer does, but inflates it only as that reads on. The part
    /// must stay as it is meanwhile.
    bool Feed(CKesXml& xml);
    /// Inflates nothing.
    bool IsEmpty() { return m_isPacked ? m_member.info.size == 0 : Bytes().empty(); }
    /// Frees what can be had again from the compressed bytes: the plain bytes and the document.
    void Release();

    /// The document tree, parsed on first use; null when the content is not well-formed XML.
    /// An edit of the tree reaches the part only through SetBytes.
    XmlDocument* Document();

private:
    friend class CXlsxZip;
    friend class PartStream;

    /// The present content as a zip holds it, packed when needed.
    const ZipMember& Member();
    void SetMember(ZipMember member);
    void DropMember();
    void ClearDate();

    std::string m_fullName;
    // The content is there packed, plain or both.
    ZipMember m_member;
    bool m_isPacked = false;
    bool m_isUnverified = false;  ///< it came from an archive, and has not been inflated to its end yet
    std::optional<std::string> m_bytes{std::in_place};
    std::optional<std::unique_ptr<XmlDocument>> m_document;  ///< holds null once parsing has failed
};

/// Replaces a part's content piece by piece, compressing as it goes. Nothing changes without Commit.
class PartStream {
public:
    explicit PartStream(CXmlsEntry& entry) : m_entry(entry), m_packer(entry.MemberInfo()) {}
    void Write(std::string_view bytes) { m_packer.Write(bytes); }
    void Commit() {
        m_entry.SetMember(m_packer.Finish());
        m_entry.ClearDate();
    }

private:
    CXmlsEntry& m_entry;
    ZipMemberPacker m_packer;
};

}  // namespace tabrix
