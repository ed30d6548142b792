#pragma once

#include <optional>

#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

/// What a caller asked for with one of the many members that create, read and open.
struct OpenRequest {
    /// Created, Read, or FromTemplate; that becomes InPlace when there is no template.
    OpenMode mode = OpenMode::FromTemplate;
    /// Without one, the book is saved into a temporary file.
    std::optional<Text> savePath;

    Text templatePath;
    Text password;
    std::istream* templateStream = nullptr;
    std::optional<std::span<const std::uint8_t>> templateBytes;

    int sheets = 0;
    xlVersion version = xlVersion::Version2007;
};

/// Opens the default book, or with `handle` a further one. Gives the result of the public member.
int Open(DavoVoduState& state, const OpenRequest& request, std::uint32_t* handle = nullptr);

}  // namespace Quillmark::Tabrix7::Xlsx::IO
