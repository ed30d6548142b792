#pragma once

#include <string>
#include <string_view>

namespace tabrix {

/// A whole file in memory.
class CLoadMemoryFile {
public:
    /// False, and no data, unless all of a regular file of less than 2 GiB was read.
    bool Load(const std::string& path);
    std::string_view Data() const { return m_data; }

private:
    std::string m_data;
};

enum class Readers { AsBefore, OwnerAlone };

/// Makes `bytes` the content of the file at `path`. The old file stays whole until the new one is complete,
/// and hands on its permissions; symbolic links are followed. A device or a pipe is written directly.
bool ReplaceFile(const std::string& path, std::string_view bytes, Readers readers = Readers::AsBefore);

}  // namespace tabrix
