/*
 * Turns a package into snapshot records and back. BackupZip writes the options, and then for each
 * part its member record, its names and its bytes, in that order. RestoreZip relies on the order:
 * it gathers what lies between one member record and the next into one part, and adds parts to the
 * package only after the whole list has been gathered. Damage is reported by an exception, and
 * parts added before it stay in the package.
 */
#include "engine/snapshot/package_records.h"

#include <array>
#include <bit>

#include "foundation/xml_tokenizer.h"
#include "platform/error.h"
#include "platform/little_endian.h"

// A member record is the part's ZipMemberInfo and then its raw size: the length of the content, or 0 for a
// part that is an XML document.
namespace tabrix {
namespace {

using MemberFields = std::array<std::uint32_t, sizeof(ZipMemberInfo) / sizeof(std::uint32_t)>;

bool IsWellFormed(std::string_view content) {
    CKesXml xml;
    return xml.SetBuffer(content) && xml.SkipToEnd();
}

std::string MemberRecord(CXmlsEntry& part) {
    std::string data;
    for (const std::uint32_t field : std::bit_cast<MemberFields>(part.MemberInfo())) {
        data += LittleEndian(field);
    }
    // The name alone doesn't decide: a part with an XML name whose content doesn't parse keeps its
    // real size, so that RestoreEntryData can accept it by length. An image of 120 bytes stores
    // 120, a well-formed document of 120 bytes stores 0.
    const bool isDocument = part.HasXmlName() && IsWellFormed(part.Bytes());
    return data + LittleEndian(static_cast<std::uint32_t>(isDocument ? 0 : part.Bytes().size()));
}

std::string NameRecord(std::string_view name) {
    return ToUtf16Le(name) + LittleEndian(u'\0');
}

/// A snapshot has no record for an empty name.
void AddNameRecord(CSerializer& records, RecordId id, std::string_view name) {
    if (!name.empty()) records.AddRecordData(id, NameRecord(name));
}

std::string NameOf(std::string_view record) {
    std::string name = FromUtf16Le(record);
    // The terminator must be the only NUL, with at least one byte before it. An empty name, a lost
    // terminator and a NUL within the name all fail.
    if (name.size() < 2 || name.find('\0') != name.size() - 1) Fail("A part of the snapshot has a bad name");
    name.pop_back();
    return name;
}

/// The data of the records of one part.
struct PartRecords {
    // These are views into the serializer's records, which have to stay unchanged until the part
    // is restored.
    std::string_view member;
    std::string_view fullName;
    std::optional<std::string_view> content;
};

void RestoreEntryData(const PartRecords& records, CXlsxZip& package) {
    ByteReader member(records.member);
    MemberFields fields;
    // Reads in the order in which MemberRecord wrote: the info's fields, then the raw size.
    for (std::uint32_t& field : fields) field = member.Read<std::uint32_t>();
    const auto rawSize = member.Read<std::uint32_t>();
    const std::string name = NameOf(records.fullName);
    if (!records.content || package.FindPart(name)) Fail("A part of the snapshot is missing or there twice");
    const std::string_view content = *records.content;
    // A stored 120 has to match the length exactly. A stored 0 says nothing about 120 bytes of
    // content, so these must parse; empty content matches 0 without a parse.
    if (content.size() != rawSize && (rawSize != 0 || !IsWellFormed(content))) {
        Fail("A part of the snapshot is damaged");
    }
    package.AddBinaryEntry(name, content).SetMemberInfo(std::bit_cast<ZipMemberInfo>(fields));
}

}  // namespace

void BackupZip(CXlsxZip& package, CSerializer& records) {
    records.AddRecordData(RecordId::PackageOptions, LittleEndian(package.m_options));
    for (const auto& part : package.Entries()) {
        records.AddRecordData(RecordId::Member, MemberRecord(*part));
        AddNameRecord(records, RecordId::FullName, part->FullName());
        AddNameRecord(records, RecordId::FileName, part->FileName());
        records.AddRecordData(RecordId::Content, std::string(part->Bytes()));
    }
}

void RestoreZip(const CSerializer& records, CXlsxZip& package) {
    package.m_options = records.GetRecordValue(RecordId::PackageOptions).value_or(0);
    package.m_tempFolder = records.TempPath();
    std::vector<PartRecords> parts;
    for (const SnapshotRecord& record : records.Records()) {
        if (record.id == RecordId::Member) parts.push_back({.member = record.data});
        // FileName records are passed over here, so only the full name decides where a part goes.
        if (record.id != RecordId::FullName && record.id != RecordId::Content) continue;
        // Content closes a part: a name or a second content after it fails, as does either one
        // before the first member record.
        if (parts.empty() || parts.back().content) Fail("A record of the snapshot belongs to no part");
        if (record.id == RecordId::FullName) parts.back().fullName = record.data;
        if (record.id == RecordId::Content) parts.back().content = record.data;
    }
    for (const PartRecords& part : parts) RestoreEntryData(part, package);
}

}  // namespace tabrix
