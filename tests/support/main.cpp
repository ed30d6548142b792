#include <gtest/gtest.h>

#include <string_view>

#include "support/files.h"

// The main of both test programs. A test whose suite's name holds "Judged" runs an outside judge, or reads
// the shared folder, so it is skipped, with the reason, wherever TABRIX_SHARED is not set. The rule goes by
// the name alone, which is also what keeps those tests out of the runs under a sanitizer: no test has to
// remember a check of its own.
namespace {

class SkipJudgedTestsWithoutTheSharedFolder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        // A skip recorded here, before the fixture is made, keeps the test from running at all.
        if (std::string_view(test.test_suite_name()).find("Judged") != std::string_view::npos &&
            tabrix::test::SharedFolder().empty())
            GTEST_SKIP()
                << "a judged test needs TABRIX_SHARED, the folder of the judges and the real workbooks";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SkipJudgedTestsWithoutTheSharedFolder);
    return RUN_ALL_TESTS();
}
