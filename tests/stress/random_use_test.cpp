// Random sequences of public calls. A longer run, or one sequence again:
//
//     TABRIX_FIRST_SEED=1000 TABRIX_SEEDS=5000 ./dev test -R RandomUse
#include <filesystem>

#include "foundation/number_text.h"
#include "stress/caller.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

constexpr int kSteps = 80;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ToInt(value) : fallback;
}

/// One seed of three starts from a new book, one from an unusual book of our own, and one from a real
/// workbook where there are any, else from an unusual book too.
std::string TemplateFor(int seed) {
    static const Scratch made;
    static const std::vector<std::string> unusual = MakeUnusualBooks(made.Folder());
    static const std::vector<std::string> books =
        SharedFolder().empty() ? std::vector<std::string>() : Corpus("books");
    if (seed % 3 == 0) return "";
    const std::vector<std::string>& from = seed % 3 == 2 || books.empty() ? unusual : books;
    return from.empty() ? "" : from[seed / 3 % from.size()];
}

/// Gives the numbers of the calls that were refused.
std::set<int> MakeCalls(int seed, const std::string& folder, const Caller::Options& options = {}) {
    Caller caller(seed, folder, TemplateFor(seed), options);
    for (int step = 0; step < kSteps; ++step) caller.Step();
    caller.Finish();
    return caller.Refused();
}

/// Every part of every book that was saved into the folder.
Parts SavedParts(const std::string& folder) {
    Parts parts;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".xlsx" || file.file_size() == 0) continue;
        EXPECT_EQ(DavoVodu().ReadBook(file.path().string()), 0) << file.path();
        for (const auto& [name, bytes] : ReadParts(file.path()))
            parts[FileName(file.path()) + '/' + name] = bytes;
    }
    return parts;
}

/// Calls `check(seed, folder)` for each seed of the run, with a folder in `scratch` that a crash leaves
/// there.
template <class Check>
void ForEachSeed(const Scratch& scratch, int count, const Check& check) {
    const int first = FromEnvironment("TABRIX_FIRST_SEED", 0);
    for (int seed = first; seed < first + FromEnvironment("TABRIX_SEEDS", count); ++seed) {
        const std::string folder = scratch.Path(std::to_string(seed));
        std::cout << "seed " << seed << ": " << folder << "/calls" << std::endl;
        EXPECT_NO_THROW(check(seed, folder));
        ASSERT_FALSE(testing::Test::HasFailure()) << ReadFile(folder + "/calls");
    }
}

TEST(RandomUse, SavesBooksThatOpenAgainAndThatRefusedCallsLeftAlone) {
    ForEachSeed(Scratch(), 60, [](int seed, const std::string& folder) {
        const Scratch again;
        MakeCalls(seed, again.Folder(), {.leftOut = MakeCalls(seed, folder)});
        const Parts withRefused = SavedParts(folder);
        Parts without = SavedParts(again.Folder());
        EXPECT_EQ(withRefused.size(), without.size());
        for (const auto& [name, bytes] : withRefused) {
            const bool hasRandomIds = name.find("omments") != std::string::npos;  // on a copied sheet
            EXPECT_TRUE(hasRandomIds || bytes == without[name]) << name;
        }
    });
}

TEST(RandomUseJudged, SavesSoundPackages) {
    const Scratch scratch;
    ForEachSeed(scratch, 150, [](int seed, const std::string& folder) {
        MakeCalls(seed, folder, {.shortOfMemory = seed % 4 == 1});
    });
    const Output output = RunProgram(
        {"/usr/bin/python3", TestFile("stress/check_books.py"), SharedFolder() + "/tools", scratch.Folder()});
    EXPECT_EQ(output.status, 0) << output.text;
}

}  // namespace
}  // namespace tabrix::test
