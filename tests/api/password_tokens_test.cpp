/*
 * Turns passwords into tokens and back through the report object, checking that tokens vary,
 * depend on the key and fail quietly. No book is opened, as the calls need none.
 */
#include <set>

#include "support/book_test.h"

namespace tabrix::test {
namespace {

/// "secret", under the default key.
constexpr const char* kStoredToken = "Uz4F4OEzJwHvE1uOrLFfDGPx";

TEST(PasswordTokens, DifferAndAllGiveThePasswordBack) {
    // Two objects are used, so a token can't depend on anything that its writer remembers.
    DavoVodu writer, reader;
    // 254 bytes is the longest password accepted; 255 is refused further down.
    for (const std::string& password : {std::string("x"), std::string("пароль 🔑"), std::string(254, 'a')}) {
        std::set<std::string> tokens;
        for (int i = 0; i < 50; ++i) tokens.insert(writer.GetEncodePassword(password));
        // Repeats among the 50 tokens are tolerated, but more than half must differ.
        EXPECT_GT(tokens.size(), 25u);
        for (const std::string& token : tokens) EXPECT_EQ(reader.GetDecodePassword(token), password) << token;
    }
}

TEST(PasswordTokens, ThatCallersHaveStoredStayReadable) {
    EXPECT_EQ(DavoVodu().GetDecodePassword(kStoredToken), "secret");
}

TEST(PasswordTokens, AreReadOnlyUnderTheirOwnKey) {
    DavoVodu report;
    const std::string underDefault = report.GetEncodePassword("one");
    report.set_PasswordTokenKey("our own key");
    const std::string underOwn = report.GetEncodePassword("two");
    EXPECT_EQ(report.GetDecodePassword(underOwn), "two");
    EXPECT_EQ(report.GetDecodePassword(underDefault), "");
    EXPECT_EQ(DavoVodu().GetDecodePassword(underOwn), "");
    // Null brings the default key back, and the earlier token can be read again.
    report.set_PasswordTokenKey(nullptr);
    EXPECT_EQ(report.GetDecodePassword(underDefault), "one");
}

TEST(PasswordTokens, FailAsEmptyTextWithoutAnErrorNumber) {
    DavoVodu report;
    for (const std::string& password : {std::string(), std::string(255, 'a'), std::string("\xFF")}) {
        EXPECT_EQ(report.GetEncodePassword(password), "");
    }
    const std::string token = kStoredToken;
    // These cover an empty token, one cut short, one without its first character, foreign
    // characters at the end and at the start, and one of 12 + 1020 = 1032 characters.
    for (const std::string& damaged : {std::string(), token.substr(0, 4), token.substr(1), token + "!!!!",
                                       "=" + token.substr(1), token.substr(0, 12) + std::string(1020, 'q')}) {
        EXPECT_EQ(report.GetDecodePassword(damaged), "") << damaged;
    }
    // Failure shows only as empty text, so callers must test the result and not the error number.
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::None);
}

}  // namespace
}  // namespace tabrix::test
