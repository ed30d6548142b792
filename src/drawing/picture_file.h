#pragma once

#include <string>
#include <string_view>

#include "platform/whole_file.h"

namespace tabrix {

/// A picture file on its way into a package. Its bytes are stored as they are.
class PictureFile {
public:
    /// False for a file that is missing or empty, or whose extension is not that of a picture.
    bool Load(const std::string& path);

    /// Without its folder.
    const std::string& FileName() const { return m_fileName; }
    std::string_view Bytes() const { return m_file.Data(); }
    /// With its dot.
    std::string_view PartExtension() const { return m_partExtension; }
    std::string_view ContentType() const { return m_contentType; }

private:
    CLoadMemoryFile m_file;
    std::string m_fileName;
    std::string_view m_partExtension;
    std::string_view m_contentType;
};

}  // namespace tabrix
