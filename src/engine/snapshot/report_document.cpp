#include "engine/snapshot/report_document.h"

#include "platform/little_endian.h"

namespace tabrix {

bool ReportDocument::Open(const std::string& path) {
    const bool opened = m_file.Open(path);
    m_end = m_file.Size();
    return opened;
}

bool ReportDocument::Close() {
    m_end = 0;
    return m_file.Close();
}

bool ReportDocument::Append(const CSerializer& snapshot) {
    m_file.Seek(m_end);
    if (!snapshot.SaveFile(m_file)) return false;
    m_end += snapshot.TotalSize();
    return true;
}

bool ReportDocument::Load(std::int64_t offset, std::int64_t size, CSerializer& snapshot) {
    return m_file.Seek(offset) == offset &&
           snapshot.LoadFile(m_file, size) == CSerializer::LoadResult::Loaded;
}

std::optional<std::string> ReportDocument::ReadPicture() {
    const std::optional<std::string> length = ReadExactly(m_file, sizeof(std::uint32_t));
    return length ? ReadExactly(m_file, ReadAt<std::uint32_t>(*length, 0)) : std::nullopt;
}

}  // namespace tabrix
