#pragma once

#include <tabrix/export.h>
#include <tabrix/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// One record of a metafile. It borrows its bytes from the metafile.
struct MetafileRecord {
    /// The record type of [MS-EMF]: 1 is the header, 14 the end.
    std::uint32_t Type = 0;
    /// What follows the record's type and size.
    std::span<const std::uint8_t> Data;
};

/// A picture of pixels.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    /// Width × Height colours, row by row from the top left.
    std::vector<Color> Pixels;
};

/// A picture in the enhanced-metafile format ([MS-EMF]). Its header and the framing of its records are sound;
/// what is inside a record is for whoever plays it to check.
class TABRIX_API Metafile {
public:
    /// Nothing for bytes that are not a whole enhanced metafile.
    static std::optional<Metafile> FromBytes(std::span<const std::uint8_t> bytes);
    /// A metafile that draws the bitmap at 0, 0, at 96 pixels to the inch and on white. Nothing for a bitmap
    /// that is empty, whose pixels don't match its size, or that is too large for the format.
    static std::optional<Metafile> FromBitmap(const Bitmap& bitmap);

    /// The content of an .emf file.
    std::span<const std::uint8_t> get_Bytes() const { return m_bytes; }
    /// From the header to the end record.
    std::vector<MetafileRecord> get_Records() const;

private:
    explicit Metafile(std::span<const std::uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    std::vector<std::uint8_t> m_bytes;
};

using Image = std::variant<Bitmap, Metafile>;

/// What the host draws on: a window, a printer page. Coordinates are the surface's own pixels.
class TABRIX_API Surface {
public:
    virtual ~Surface() = default;

    /// Remembers the origin and the clipping region.
    virtual void Save() = 0;
    /// Puts back what `Save` remembered.
    virtual void Restore() = 0;
    /// Makes `origin` the place at which the point 0, 0 is drawn.
    virtual void SetOrigin(Point origin) = 0;
    /// Narrows the clipping region to `clip`, which is measured from the surface's corner, not its origin.
    virtual void IntersectClip(Rectangle clip) = 0;
    /// Draws the metafile stretched to `destination`, which is measured from the origin.
    virtual void Play(const Metafile& metafile, Rectangle destination) = 0;
};

/// The host's clipboard, as one of its windows sees it.
class TABRIX_API Clipboard {
public:
    virtual ~Clipboard() = default;

    /// False when the clipboard can't be had; nothing else is then called.
    virtual bool Open() = 0;
    virtual void Empty() = 0;
    /// Hands the metafile over, in the enhanced-metafile format.
    virtual void SetMetafile(Metafile metafile) = 0;
    virtual void Close() = 0;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
