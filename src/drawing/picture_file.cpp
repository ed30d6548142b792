/*
 * Loads a picture file and picks its part extension and content type from its file extension,
 * ignoring case: photo.JPG gives .jpeg and image/jpeg.
 */
#include "drawing/picture_file.h"

#include <algorithm>

#include "platform/text.h"

namespace tabrix {
namespace {

struct PictureKind {
    // Unused places are empty and never match, since the text compared with them starts with a
    // dot.
    std::string_view fileExtensions[3];
    std::string_view partExtension;
    std::string_view contentType;
};

constexpr PictureKind kPictureKinds[] = {
    {{".jpeg", ".jpg", ".jpe"}, ".jpeg", "image/jpeg"}, {{".gif"}, ".gif", "image/gif"},
    {{".png", ".bmp", ".dib"}, ".png", "image/png"},    {{".wmf"}, ".wmf", "image/x-wmf"},
    {{".emf", ".pct"}, ".emf", "image/x-emf"},          {{".tif", ".tiff"}, ".tiff", "image/tiff"},
};

const PictureKind* KindOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return nullptr;
    const auto matches = [&](std::string_view extension) {
        return EqualsNoCase(extension, path.substr(dot));
    };
    for (const PictureKind& kind : kPictureKinds) {
        if (std::ranges::any_of(kind.fileExtensions, matches)) return &kind;
    }
    return nullptr;
}

}  // namespace

bool PictureFile::Load(const std::string& path) {
    const PictureKind* kind = KindOf(path);
    // The extension is checked first, so a file of another kind is not read.
    if (!kind || !m_file.Load(path) || m_file.Data().empty()) return false;
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    m_fileName = path.substr(path.find_last_of("\\/") + 1);
    m_partExtension = kind->partExtension;
    m_contentType = kind->contentType;
    return true;
}

}  // namespace tabrix
