/*
 * Appends snapshots at the end of one file and loads them by offset and size, after which the
 * position is just behind the snapshot, where a picture may follow.
 */
#include "engine/snapshot/report_document.h"

#include "platform/little_endian.h"

namespace tabrix {

bool ReportDocument::Append(const CSerializer& snapshot) {
    const std::int64_t start = m_file.Seek(End());
    if (snapshot.SaveFile(m_file)) return true;
    m_file.RollBack(start);
    return false;
}

bool ReportDocument::Load(std::int64_t offset, std::int64_t size, CSerializer& snapshot) {
    if (m_file.Seek(offset) != offset || snapshot.LoadFile(m_file, size) != CSerializer::LoadResult::Loaded) {
        return false;
    }
    // A Member record here means that the size ended between two parts, which RestoreZip couldn't
    // notice.
    return PeekRecordId(m_file) != RecordId::Member;
}

std::optional<std::string> ReportDocument::ReadPicture() {
    const std::optional<std::string> length = ReadExactly(m_file, sizeof(std::uint32_t));
    return length ? ReadExactly(m_file, ReadAt<std::uint32_t>(*length, 0)) : std::nullopt;
}

}  // namespace tabrix
