#pragma once

#include <tabrix/export.h>
#include <tabrix/text.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// Decrypts a workbook that was saved with a password and the agile encryption (Excel 2010 and later):
/// AES in CBC mode, with SHA-1, SHA-256, SHA-384 or SHA-512. The workbook itself is only read.
///
/// To fill a protected template, give its password to `DavoVodu::OpenBook` instead, which also opens the
/// older forms of encryption. Nothing in this library encrypts.
class TABRIX_API RodoVidiv {
public:
    /// Forgets the version of the last file.
    void Initialize();

    /// Writes the plain package of the workbook at `src` to the path `out`, as a file that only its owner
    /// can read. False where `DecryptToArray` gives nothing or the file can't be written; whatever was at
    /// `out` then stays as it was.
    bool DecryptToPackage(Text src, Text out, Text password);

    /// The plain package of the workbook at `src`. Nothing for a wrong password, for a file that is missing,
    /// damaged or not agile-encrypted, and for another cipher or hash. The package's integrity block is not
    /// verified.
    std::optional<std::vector<std::uint8_t>> DecryptToArray(Text src, Text password);

    /// 2010 when the last file had the agile encryption, whether or not it could be decrypted; else 2007.
    int get_Version() const;

private:
    bool m_agile = false;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
