/*
 * Checks that password-protected workbooks open with their own password and with no other. The
 * same files go through the decryption functions directly, through opening a book, and through the
 * class that writes the decrypted package to a file. Fixtures made from one plain workbook allow a
 * comparison byte by byte, and a corpus table gives digests for files from elsewhere. The
 * remaining tests damage a sound file, in its description or in its bytes, and expect a refusal or
 * a result of bounded size.
 */
#include <filesystem>
#include <sstream>

#include "api/books/agile_decryption.h"
#include "foundation/encryption/encrypted_package.h"
#include "foundation/number_text.h"
#include "platform/crypto.h"
#include "platform/little_endian.h"
#include "platform/text.h"
#include "support/book_test.h"

namespace tabrix::test {
namespace {

namespace fs = std::filesystem;

// Has letters outside ASCII and a last character that takes a surrogate pair in UTF-16, so a
// conversion that handles only single units would derive another key.
constexpr std::string_view kPassword = "pässwört🔑";
constexpr std::string_view kFixtures[] = {
    "agile-sha1",    "agile-sha256-sha384", "agile-sha512-large-sectors", "binary-aes128",
    "binary-aes256", "binary-rc4",          "binary-rc4-cryptoapi-40",    "binary-rc4-cryptoapi-128"};

std::string Fixture(std::string_view name) {
    return TestFile("fixtures/encrypted/" + std::string(name) + ".xlsx");
}

/// The package, by either road, cut to its stated size.
std::optional<std::string> Decrypt(std::string_view file, std::string_view password) {
    const std::optional<EncryptedPackage> streams = EncryptedPackage::Read(file);
    if (!streams) return std::nullopt;
    // The agile road is tried first, and whatever it refuses, a wrong password included, goes on
    // to the binary one. Only the binary result still needs cutting: the size is the 32-bit number
    // at the start of the package stream, and substr stops at the end of the text if that number
    // is larger.
    if (const auto package = DecryptAgile(*streams, password)) return std::string(AsChars(*package));
    const std::optional<std::string> zip = DecryptBinaryDescribed(*streams, password);
    if (!zip) return std::nullopt;
    return zip->substr(0, ReadAt<std::uint32_t>(streams->package, 0));
}

std::string Sha256(std::string_view bytes) {
    const Secret digest = Hasher(HashKind::Sha256).Digest(bytes);
    std::string hex;
    // Two digits for each byte, so 0x0a gives "0a" and the 32 bytes give 64 digits, as in the
    // corpus table.
    for (const unsigned char byte : std::string_view(digest)) hex += FormatBstr("%02x", byte);
    return hex;
}

class ProtectedTemplates : public BookTest {
protected:
    // Temporary files go to the scratch folder, where Try can see whether opening left one behind.
    ProtectedTemplates() { report.set_TemporaryPath(scratch.Folder()); }

    /// Opens and closes, and gives the error number of the open.
    int Try(const std::string& path, Text password) {
        // The two are initialized from left to right, so the error number read is that of this
        // open. The folder is looked at before the book is closed, because a decrypted copy must
        // not lie there even while the book is open.
        const int result = report.OpenBook(saved, path, password), error = Error();
        EXPECT_EQ(result, error == 0 ? 0 : -1);
        EXPECT_TRUE(scratch.IsEmpty()) << path;
        report.CloseBook(false);
        return error;
    }
};

TEST_F(ProtectedTemplates, OfEveryFormOpenWithTheirPasswordAlone) {
    const std::string plain = ReadFile(Fixture("plain"));
    for (const std::string_view name : kFixtures) {
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole binary files.
        EXPECT_TRUE(Decrypt(ReadFile(Fixture(name)), kPassword) == plain) << name;
        EXPECT_EQ(Try(Fixture(name), kPassword), 0) << name;
        // This is the right password without its last character.
        EXPECT_EQ(Try(Fixture(name), "pässwört"), 1) << name;
        EXPECT_EQ(Try(Fixture(name), nullptr), 1) << name;
    }
    EXPECT_EQ(Try(Fixture("plain"), "not needed"), 0);
}

TEST_F(ProtectedTemplates, AreFilledAndSavedWithoutProtection) {
    ASSERT_EQ(report.OpenBook(saved, Fixture("agile-sha1"), kPassword), 0);
    EXPECT_EQ(report.Cell("A1").get_Str(), "secret");
    report.Cell("**Name").set_Str("filled");
    EXPECT_TRUE(Holds(Saved(kStringsPart), "filled"));
}

TEST_F(ProtectedTemplates, OfTheCorpusOpenUnlessTheCipherOrHashIsAnother) {
    SKIP_WITHOUT_SHARED();
    const std::string folder = SharedFolder() + "/corpus/encrypted/";
    std::istringstream table(ReadFile(folder + "passwords.tsv"));
    std::string name, password, scheme, digest;
    std::getline(table, name);
    std::size_t count = 0;
    for (; std::getline(table, name, '\t'); ++count) {
        // The innermost call runs first, so the fields are read in the order password, scheme,
        // digest. The digest has no tab after it and runs to the end of the line.
        std::getline(std::getline(std::getline(table, password, '\t'), scheme, '\t'), digest);
        const bool supported =
            scheme.find(" AES") != std::string::npos && scheme.find("SHA") != std::string::npos;
        const std::optional<std::string> package = Decrypt(ReadFile(folder + name), password);
        EXPECT_EQ(package ? Sha256(*package) : "refused", supported ? digest : "refused") << name;
        EXPECT_EQ(Try(folder + name, password), supported ? 0 : 1) << name;
        EXPECT_EQ(Try(folder + name, password + '!'), 1) << name;
    }
    // Catches a file that has no row in the table, and a table that was read only in part.
    EXPECT_EQ(count, Corpus("encrypted").size());
}

TEST(Decryption, RefusesAnAgileDescriptionThatItCannotFollow) {
    const EncryptedPackage sound = EncryptedPackage::Read(ReadFile(Fixture("agile-sha1"))).value();
    std::string deep;
    // Gives 300 nested elements, opened and closed again, in front of the keyData tag. The markup
    // stays well formed, so only its depth can be the reason for the refusal.
    for (int depth = 0; depth < 300; ++depth) deep = "<d>" + deep + "</d>";
    deep += "<keyData";
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"<encryption", "<!DOCTYPE encryption><encryption"},
        {"<keyData", deep},
        {R"(spinCount="100")", R"(spinCount="2000000000")"},
        {R"(saltSize="16")", R"(saltSize="99")"},
        {R"(keyBits="128")", R"(keyBits="120")"},
        {"ChainingModeCBC", "ChainingModeCFB"},
        {R"("AES")", R"("RC2")"},
        {R"("SHA1")", R"("MD5")"},
        {"<keyData", "<keyDate"},
        {"==", "*="},
        {"</encryption>", "</encryption "},
    };
    for (const auto& [from, to] : edits) {
        // The package and the password stay right, so the edit alone must cause the refusal. An
        // edit whose text did not occur would leave a description that decrypts, and would fail
        // here.
        EXPECT_FALSE(DecryptAgile({ReplaceAll(sound.info, from, to), sound.package}, kPassword)) << to;
    }
}

TEST(Decryption, SurvivesTruncationAndFlippedBits) {
    const std::size_t plainSize = ReadFile(Fixture("plain")).size();
    // The other forms share their parsing with these, and spin for too long to try every byte.
    for (const std::string_view name : {"agile-sha1", "binary-rc4", "binary-rc4-cryptoapi-40"}) {
        std::string file = ReadFile(Fixture(name));
        for (std::size_t at = 0; at < file.size(); ++at) {
            // Walks through the lower seven bits, so the mask is at most 64 and fits a char of
            // either sign. At offset 9, for example, 9 % 7 is 2 and the mask is 4.
            const auto bit = static_cast<char>(1 << at % 7);
            file[at] ^= bit;
            EXPECT_LE(Decrypt(file, kPassword).value_or("").size(), file.size());
            // The same exclusive or restores the byte, so there is one damaged byte at a time and
            // the cut below starts from the sound file.
            file[at] ^= bit;
            // A cut file may be refused, but if it decrypts, the package must have its full length
            // and not be shortened in silence.
            if (const auto cut = Decrypt(file.substr(0, at), kPassword)) {
                EXPECT_EQ(cut->size(), plainSize) << name << ' ' << at;
            }
        }
    }
}

TEST(RodoVidiv, WritesAPrivateFileAndOnlyReadsItsSource) {
    const Scratch scratch;
    const std::string source = scratch.Path("source.xlsx"), out = scratch.Path("out.xlsx");
    const std::string encrypted = ReadFile(Fixture("agile-sha1"));
    WriteFile(source, encrypted);
    fs::permissions(source, fs::perms::owner_read);
    // The output exists beforehand, so the permissions checked below cannot come merely from
    // creating a new file.
    WriteFile(out, "an older file that everyone may read");

    RodoVidiv decryptor;
    EXPECT_EQ(decryptor.get_Version(), 2007);
    ASSERT_TRUE(decryptor.DecryptToPackage(source, out, kPassword));
    EXPECT_EQ(decryptor.get_Version(), 2010);
    EXPECT_TRUE(ReadFile(out) == ReadFile(Fixture("plain")));
    EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadFile(source) == encrypted);
    decryptor.Initialize();
    EXPECT_EQ(decryptor.get_Version(), 2007);
}

TEST(RodoVidiv, LeavesNoFileOnFailureAndTellsWhetherTheFormWasAgile) {
    const Scratch scratch;
    const std::string out = scratch.Path("out.xlsx");
    const struct {
        std::string source, out;
        Text password;
        int version;
    } cases[] = {
        {Fixture("agile-sha1"), out, "wrong", 2010},
        {Fixture("binary-aes128"), out, kPassword, 2007},
        {Fixture("agile-sha1"), scratch.Path("missing/out.xlsx"), kPassword, 2010},
        {Fixture("plain"), out, kPassword, 2007},
        {Fixture("agile-sha1"), out, nullptr, 2010},
        {Fixture("missing"), out, kPassword, 2007},
    };
    // One object serves all cases, so the 2010 left by an agile file has to go back to 2007 for
    // the next file that is not agile. A wrong or absent password still gives 2010, because the
    // form is known before the password is tried.
    RodoVidiv decryptor;
    for (const auto& each : cases) {
        EXPECT_FALSE(decryptor.DecryptToPackage(each.source, each.out, each.password)) << each.source;
        EXPECT_EQ(decryptor.get_Version(), each.version) << each.source;
    }
    EXPECT_TRUE(scratch.IsEmpty());
}

}  // namespace
}  // namespace tabrix::test
