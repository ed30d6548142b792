/*
 * Keeps a part's content compressed, plain or both, and makes the missing form when it is asked
 * for. New plain bytes drop the compressed form, a new member drops the plain bytes, and both drop
 * the parsed tree, so no form outlives its content. At least one of the two forms must exist at
 * any time.
 */
#include "foundation/package_entry.h"

#include "foundation/xml_tokenizer.h"
#include "platform/error.h"

namespace tabrix {
namespace {

constexpr std::size_t kPieceSize = 64 << 10;

}  // namespace

std::string_view CXmlsEntry::FileName() const {
    return std::string_view(m_fullName).substr(m_fullName.rfind('/') + 1);
}

bool CXmlsEntry::HasXmlName() const {
    return m_fullName.ends_with(".xml") || m_fullName.ends_with(".rels");
}

void CXmlsEntry::SetMemberInfo(const ZipMemberInfo& info) {
    // Must come before DropMember, which frees what the bytes are inflated from.
    Bytes();
    DropMember();
    m_member.info = info;
}

std::string_view CXmlsEntry::Bytes() {
    if (m_bytes) return *m_bytes;
    std::string bytes;
    if (!m_member.Unpack(&bytes)) Fail("A part can't be inflated");
    m_isUnverified = false;
    return m_bytes.emplace(std::move(bytes));
}

bool CXmlsEntry::Feed(CKesXml& xml) {
    if (m_bytes || !m_isPacked || m_member.info.size <= kPieceSize) return xml.SetBuffer(Bytes());
    return xml.SetSource(
        [this, unpacker = std::make_shared<ZipMemberUnpacker>(m_member)](std::string& bytes) {
            if (unpacker->Remaining() == 0) return false;
            if (!unpacker->Append(bytes, kPieceSize)) Fail("A part can't be inflated");
            // Cleared only at the very end, so a reader that stops early leaves the part to
            // VerifyUnreadParts.
            if (unpacker->Remaining() == 0) m_isUnverified = false;
            return true;
        });
}

void CXmlsEntry::SetBytes(std::string bytes) {
    m_bytes = std::move(bytes);
    m_document.reset();
    DropMember();
    ClearDate();
}

void CXmlsEntry::Release() {
    // Without the compressed form the plain bytes are the only copy.
    if (!m_isPacked) return;
    m_bytes.reset();
    m_document.reset();
}

XmlDocument* CXmlsEntry::Document() {
    if (!m_document) m_document = ParseWellFormed(Bytes());
    return m_document->get();
}

const ZipMember& CXmlsEntry::Member() {
    if (!m_isPacked) {
        ZipMemberPacker packer(m_member.info);
        packer.Write(Bytes());
        m_member = packer.Finish();
        m_isPacked = true;
    }
    return m_member;
}

void CXmlsEntry::SetMember(ZipMember member) {
    m_member = std::move(member);
    m_isPacked = true;
    // Release does nothing unless the part counts as packed, so the flag is set first.
    Release();
}

void CXmlsEntry::ClearDate() {
    m_member.info.dosDate = 0;
    m_member.info.date = {};
}

void CXmlsEntry::DropMember() {
    std::string().swap(m_member.packed);
    m_isPacked = m_isUnverified = false;
}

}  // namespace tabrix
