/*
 * Checks reading and replacing whole files, and temporary files that go away with their object, on
 * a real file system. Each test works in a Scratch folder of its own, with links, loops and pipes
 * where plain files are expected. Loading is to refuse whatever is no regular file, while
 * replacing is to go through links and write into a pipe.
 */
#include "platform/whole_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/temporary_file.h"
#include "support/files.h"

namespace tabrix::test {
namespace {

namespace fs = std::filesystem;

TEST(WholeFile, LoadsOnlyRegularFiles) {
    const Scratch scratch;
    WriteFile(scratch.Path("file"), "content");
    // Opening a pipe that has no writer would block, and /dev/zero has no end, so a loader that
    // merely opens and reads would hang on them.
    ASSERT_EQ(mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
    CLoadMemoryFile file;
    for (const std::string& path :
         {scratch.Path("missing"), scratch.Folder(), scratch.Path("pipe"), std::string("/dev/zero")}) {
        // Loaded anew in each round, so that the failed load has old content to drop.
        ASSERT_TRUE(file.Load(scratch.Path("file")));
        EXPECT_EQ(file.Data(), "content");
        EXPECT_FALSE(file.Load(path)) << path;
        EXPECT_EQ(file.Data(), "");
    }
}

TEST(WholeFile, ReplacingFollowsLinksAndKeepsPermissions) {
    const Scratch scratch;
    fs::create_directory(scratch.Path("folder"));
    fs::create_symlink("folder/inner", scratch.Path("link"));
    // A link's target is relative to the folder of the link, so this one leads out of "folder" to
    // "file" beside it, which does not exist yet.
    fs::create_symlink("../file", scratch.Path("folder/inner"));
    ASSERT_TRUE(ReplaceFile(scratch.Path("link"), "through a dangling link"));
    // With the usual umask of 022 a new file would get 0644, so 0664 shows that the old
    // permissions were carried over.
    fs::permissions(scratch.Path("file"), fs::perms{0664});

    ASSERT_TRUE(ReplaceFile(scratch.Path("link"), "new"));
    EXPECT_EQ(ReadFile(scratch.Path("file")), "new");
    EXPECT_EQ(fs::status(scratch.Path("file")).permissions(), fs::perms{0664});
    EXPECT_TRUE(fs::is_symlink(scratch.Path("link")));

    fs::create_symlink("loop", scratch.Path("loop"));
    for (const std::string& path :
         {scratch.Path("loop"), scratch.Path("missing/file"), scratch.Folder(), std::string()}) {
        EXPECT_FALSE(ReplaceFile(path, "x")) << path;
    }
}

TEST(WholeFile, APipeIsWrittenDirectlyAndMayLoseItsReader) {
    const Scratch scratch;
    const std::string pipe = scratch.Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // At 2 MiB this is more than a pipe holds by default, so the writer depends on the reader to
    // finish.
    const std::string bytes(1 << 21, 'x');

    // A thread, since opening a pipe for writing waits for a reader.
    std::thread reader([&] { EXPECT_TRUE(ReadFile(pipe) == bytes); });
    EXPECT_TRUE(ReplaceFile(pipe, bytes));
    reader.join();

    // This reader leaves without reading. The write must then fail with an error, and the signal
    // for a broken pipe must not end the process.
    std::thread quitter([&] { std::ifstream(pipe).close(); });
    EXPECT_FALSE(ReplaceFile(pipe, bytes));
    quitter.join();
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(TemporaryFile, IsPrivateKeepsOrderAndLeavesNothingBehind) {
    const Scratch scratch;
    {
        CXlsTemporaryFile file(scratch.Folder());
        EXPECT_FALSE(file.Write("no file yet"));
        // Create starts an empty file: nothing of "replaced" is in the content compared below.
        ASSERT_TRUE(file.WriteAll("replaced") && file.Create());
        const std::string large(20000, 'x');
        EXPECT_TRUE(file.Write("a") && file.Write(large) && file.Write("b") && file.Close());
        EXPECT_TRUE(ReadFile(file.Name()) == 'a' + large + 'b');
        EXPECT_EQ(fs::status(file.Name()).permissions(), fs::perms{0600});
    }
    // The destructor at the end of the block has removed the file.
    EXPECT_TRUE(scratch.IsEmpty());
    EXPECT_FALSE(CXlsTemporaryFile(scratch.Path("missing")).Create());
}

}  // namespace
}  // namespace tabrix::test
