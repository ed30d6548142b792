#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/snapshot/serializer.h"
#include "platform/file_io.h"

namespace tabrix {

/// A file of snapshots and length-prefixed pictures. It has no index: the caller keeps offsets and sizes.
class ReportDocument {
public:
    /// Closes any earlier file, and creates this one when it is missing.
    bool Open(const std::string& path) { return m_file.Open(path); }
    bool Close() { return m_file.Close(); }

    /// Where the next snapshot goes, whatever was read since the last one.
    std::int64_t End() const { return m_file.Size(); }
    /// A failure leaves the document as it was.
    bool Append(const CSerializer& snapshot);
    /// False unless those bytes are records, and reach to the end of their snapshot.
    bool Load(std::int64_t offset, std::int64_t size, CSerializer& snapshot);
    /// The picture that follows what was last read or written.
    std::optional<std::string> ReadPicture();

private:
    CFileIO m_file;
};

}  // namespace tabrix
