/*
 * Checks how pictures are read from a document file, drawn on a surface and put on the clipboard.
 * Host plays both the surface and the clipboard and logs the calls it gets as text, so one string
 * comparison covers their order and arguments. The last test lets LibreOffice draw the clipboard's
 * metafile and compares pixels.
 */
#include "foundation/number_text.h"
#include "platform/little_endian.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

/// Notes the calls that it gets.
struct Host : Surface, Clipboard {
    void Save() override { calls += "save "; }
    void Restore() override { calls += "restore"; }
    void SetOrigin(Point origin) override { calls += FormatBstr("origin(%d,%d) ", origin.X, origin.Y); }
    void IntersectClip(Rectangle clip) override { Note("clip", clip); }
    void Play(const Metafile&, Rectangle destination) override {
        // One flag makes playing throw and opening the clipboard fail, so each test can reach its
        // failure path.
        if (!works) throw std::runtime_error("out of paper");
        Note("play", destination);
    }

    bool Open() override { return works; }
    void Empty() override { calls += "empty "; }
    void SetMetafile(Metafile metafile) override {
        calls += "set ";
        // Kept as a string of its own, because the metafile parameter is gone once the call
        // returns.
        bytes = AsChars(metafile.get_Bytes());
    }
    void Close() override { calls += "close"; }

    void Note(const char* call, Rectangle r) {
        calls += FormatBstr("%s(%d,%d,%d,%d) ", call, r.X, r.Y, r.Width, r.Height);
    }

    bool works = true;
    std::string calls, bytes;
};

Metafile Dot() {
    return Metafile::FromBitmap({1, 1, {{255, 0, 0}}}).value();
}

using Previews = BookTest;

TEST_F(Previews, AreReadOneAfterAnotherAndCheckedAgainstTheFile) {
    const std::string picture(AsChars(Dot().get_Bytes()));
    // Puts the length before the bytes, as a 32-bit number with its lowest byte first.
    const auto framed = [](const std::string& bytes) {
        return LittleEndian<std::uint32_t>(bytes.size()) + bytes;
    };
    EXPECT_FALSE(report.ReadObjectData());
    WriteFile(saved,
              framed(picture) + framed("no metafile") + framed(picture) + "\xFF\xFF\xFF\xFF" + picture);
    ASSERT_TRUE(report.OpenDocument(saved));
    // The second entry is no metafile and yields nothing, yet the third is still found, since its
    // place follows from the stated length. The last entry claims 0xFFFFFFFF bytes, far more than
    // remain, and is turned down.
    for (const std::string& expected : {picture, std::string(), picture, std::string()}) {
        const std::optional<Metafile> metafile = report.ReadObjectData();
        EXPECT_EQ(metafile ? AsChars(metafile->get_Bytes()) : "", expected);
    }
}

TEST_F(Previews, AreDrawnClippedAndLeaveTheSurfaceAsItWas) {
    Host host;
    report.DrawMetafile(host, Dot(), {1, 2, 30, 40}, {5, 6}, {10, 10, 100, 50});
    // The clip is moved by the origin, 10 + 5 and 10 + 6, while the destination is passed on
    // unmoved because the surface's origin already shifts it.
    EXPECT_EQ(host.calls, "save origin(5,6) clip(15,16,100,50) play(1,2,30,40) restore");
    Host failing;
    failing.works = false;
    // Moving this clip would exceed the range of int, and playing fails too. The exception must
    // reach the caller, but only after the surface is restored.
    EXPECT_THROW(report.DrawMetafile(failing, Dot(), {}, {INT32_MAX, 0}, {1, 0, 1, 1}), std::runtime_error);
    EXPECT_TRUE(failing.calls.ends_with("restore"));
}

TEST_F(Previews, ReplaceTheClipboardOnlyWhenThereIsAPicture) {
    Host host;
    // Four pixels are promised and none supplied, so no metafile can be made.
    report.SetClipboard(host, Bitmap{2, 2, {}});
    EXPECT_EQ(Error(), 34);
    host.works = false;
    report.SetClipboard(host, Dot());
    EXPECT_EQ(Error(), 5);
    host.works = true;
    report.SetClipboard(host, Dot());
    // This is the whole log of three attempts, so the two that failed did not empty the clipboard.
    EXPECT_EQ(host.calls, "empty set close");
    EXPECT_EQ(host.bytes, AsChars(Dot().get_Bytes()));
}

using PreviewsJudged = BookTest;

TEST_F(PreviewsJudged, LibreOfficeDrawsTheClipboardsMetafile) {
    constexpr Color kQuarters[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {0, 0, 0}}};
    Bitmap bitmap{200, 100, {}};
    // Pixel 10150 lies in row 50, column 150, which gives 50 / 50 = 1 and 150 / 100 = 1, the black
    // quarter.
    for (int i = 0; i < 200 * 100; ++i) bitmap.Pixels.push_back(kQuarters[i / 200 / 50][i % 200 / 100]);
    Host host;
    report.SetClipboard(host, bitmap);
    WriteFile(scratch.Path("picture.emf"), host.bytes);
    ConvertWithLibreOffice({scratch.Path("picture.emf")}, "bmp", scratch.Folder());

    // The picture lies in the middle of a page. A bitmap file has its bottom row first, and blue before red.
    const std::string page = ReadFile(scratch.Path("picture.bmp"));
    // Offsets 18, 22, 28 and 10 in a bitmap file hold the width, the height, the bits per pixel
    // and the start of the pixels.
    const int width = ReadAt<std::int32_t>(page, 18), height = ReadAt<std::int32_t>(page, 22);
    ASSERT_EQ(ReadAt<std::uint16_t>(page, 28), 24);
    for (const int row : {0, 1}) {
        for (const int column : {0, 1}) {
            // Takes one point in each quarter, 90 pixels beside and 40 above or below the middle.
            // The lower quarters have the smaller y.
            const int x = width / 2 + (column ? 90 : -90), y = height / 2 + (row ? -40 : 40);
            // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
            // 16.
            const auto pixel = AsBytes(page).subspan(ReadAt<std::uint32_t>(page, 10) +
                                                     y * ((3 * width + 3) / 4 * 4) + 3 * x);
            EXPECT_EQ((Color{pixel[2], pixel[1], pixel[0]}), kQuarters[row][column]) << row << ' ' << column;
        }
    }
}

}  // namespace
}  // namespace tabrix::test
