/*
 * Reads a regular file into memory in one go, and replaces a file by writing a new one in the same
 * folder and renaming it over the target. Links are resolved before the rename, since renaming
 * onto a link would replace the link itself. Permissions are settled before any content is
 * written, and a failure after creation removes the new file.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <tuple>

#include "platform/file_handle.h"

namespace tabrix {
namespace {

namespace fs = std::filesystem;
using FileStatus = struct stat;

constexpr off_t kLargestFile = std::numeric_limits<std::int32_t>::max();
constexpr int kMostLinks = 40;
constexpr int kNameAttempts = 1000;

bool WriteAndClose(FileHandle& file, std::string_view bytes) {
    // Closing is part of the result, because some write errors are reported only then.
    return file.Write(bytes) && file.Close();
}

/// Where the links end, whether or not there is a file.
fs::path FollowLinks(fs::path path) {
    std::error_code notALink;
    for (int count = 0; count < kMostLinks; ++count) {
        const fs::path target = fs::read_symlink(path, notALink);
        if (notALink) break;
        // A relative target counts from the link's own folder, while an absolute one replaces the
        // whole path: /a/b pointing to c gives /a/c. The count ends a circle of links.
        path = path.parent_path() / target;
    }
    return path;
}

struct NewFile {
    std::string name;
    FileHandle handle;
};

// The new file shares the target's folder so that the rename stays within one file system. The
// process number and the atomic counter keep processes and threads apart. O_EXCL refuses an
// existing name, and only that error leads to another attempt.
NewFile CreateBeside(const fs::path& target, mode_t mode) {
    static std::atomic<unsigned> counter;
    NewFile file;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        file.name =
            target.parent_path() / (".QTB" + std::to_string(getpid()) + '-' + std::to_string(counter++));
        file.handle = FileHandle(file.name, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (file.handle || errno != EEXIST) break;
    }
    return file;
}

/// As far as the caller's rights and the file system allow; at worst the file stays its creator's alone.
void CopyPermissions(const FileStatus& old, int descriptor) {
    // If the owner can't be changed, the group alone is tried. The mode comes last because
    // changing the owner can clear its set-user-ID and set-group-ID bits.
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0) std::ignore = fchown(descriptor, -1, old.st_gid);
    fchmod(descriptor, old.st_mode & ALLPERMS);
}

bool WriteBesideAndRename(const fs::path& target, std::string_view bytes, const FileStatus* old,
                          Readers readers) {
    const bool isSecret = readers == Readers::OwnerAlone;
    // A file that replaces another starts as its creator's alone and is opened up only by
    // CopyPermissions. A wholly new, non-secret one gets the default mode, less the umask.
    NewFile file = CreateBeside(target, old || isSecret ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    if (!file.handle) return false;
    if (old && !isSecret) CopyPermissions(*old, file.handle.Descriptor());
    if (WriteAndClose(file.handle, bytes) && std::rename(file.name.c_str(), target.c_str()) == 0) return true;
    unlink(file.name.c_str());
    return false;
}

}  // namespace

bool CLoadMemoryFile::Load(const std::string& path) {
    m_data = std::string();
    // Opening a pipe would otherwise wait for a writer.
    FileHandle file(path, O_RDONLY | O_NONBLOCK);
    FileStatus status;
    if (!file || fstat(file.Descriptor(), &status) != 0) return false;
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile) return false;
    std::string data(status.st_size, '\0');
    if (!file.Read(data.data(), data.size())) return false;
    // The member is filled only after a complete read, so a failed load leaves it empty.
    m_data = std::move(data);
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, Readers readers) {
    FileStatus old;
    if (stat(path.c_str(), &old) != 0) {
        // A link whose target is missing also ends up here, and the file is then created where the
        // link points. Any other stat error is a failure.
        return errno == ENOENT && WriteBesideAndRename(FollowLinks(path), bytes, nullptr, readers);
    }
    // Renaming would put a regular file in the place of the device or pipe.
    if (!S_ISREG(old.st_mode)) {
        FileHandle file(path, O_WRONLY);
        return file && WriteAndClose(file, bytes);
    }
    // Renaming alone would replace a write-protected file too.
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 &&
           WriteBesideAndRename(FollowLinks(path), bytes, &old, readers);
}

}  // namespace tabrix
