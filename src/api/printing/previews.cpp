// Pictures for a preview: read from the report document, drawn on a surface, or put on the clipboard.
#include <algorithm>
#include <limits>

#include "api/state.h"
#include "platform/little_endian.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

/// Runs `use` and then `finish`, also when `use` throws. Either may be the host's code.
template <class Use, class Finish>
void UseAndFinish(const Use& use, const Finish& finish) {
    try {
        use();
    } catch (...) {
        finish();
        throw;
    }
    // Outside the try block, so that finish isn't run a second time when it throws itself.
    finish();
}

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, where two ints can't overflow, and then cut to the range of int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

std::optional<Metafile> MetafileOf(const Image& image) {
    const Bitmap* bitmap = std::get_if<Bitmap>(&image);
    // What isn't a Bitmap has to be a Metafile, or std::get throws.
    return bitmap ? Metafile::FromBitmap(*bitmap) : std::get<Metafile>(image);
}

}  // namespace

std::optional<Metafile> DavoVodu::ReadObjectData() {
    const std::optional<std::string> picture = m_state->m_document.ReadPicture();
    return picture ? Metafile::FromBytes(AsBytes(*picture)) : std::nullopt;
}

void DavoVodu::WriteObjectData(std::int32_t, std::int32_t, std::int32_t, bool, std::int32_t&) {
    m_state->IsValid();
}

void DavoVodu::DrawMetafile(Surface& surface, const Metafile& metafile, Rectangle destination, Point origin,
                            Rectangle clip) {
    // Comes before UseAndFinish, so that Restore runs just after a Save that didn't throw.
    surface.Save();
    UseAndFinish(
        [&] {
            surface.SetOrigin(origin);
            // The clip is given relative to the origin: origin 10, 20 and clip corner 5, 5 start
            // it at 15, 25.
            surface.IntersectClip(
                {SaturatingSum(origin.X, clip.X), SaturatingSum(origin.Y, clip.Y), clip.Width, clip.Height});
            surface.Play(metafile, destination);
        },
        [&] { surface.Restore(); });
}

void DavoVodu::SetClipboard(Clipboard& clipboard, const Image& image) {
    // Converted before the clipboard is opened, so an image that can't be converted leaves its
    // contents alone.
    std::optional<Metafile> metafile = MetafileOf(image);
    if (!m_state->Require(metafile.has_value(), xlErrorNo::InvalidArgument)) return;
    // A clipboard that didn't open must not be closed, so this comes before UseAndFinish.
    if (!m_state->Require(clipboard.Open(), xlErrorNo::WriteFailed)) return;
    UseAndFinish(
        [&] {
            clipboard.Empty();
            clipboard.SetMetafile(std::move(*metafile));
        },
        [&] { clipboard.Close(); });
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
