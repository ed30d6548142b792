#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zip_member.h"

// Zip archives in memory. Members go in and come out packed.
namespace tabrix {

struct NamedZipMember {
    std::string name;
    ZipMember member;
};

/// The members in the order of the directory, their content not yet verified. Nothing when the archive is
/// damaged, is encrypted, or states sizes that only a decompression bomb has.
std::optional<std::vector<NamedZipMember>> ReadZip(std::string_view archive);

/// A member is dated by the DOS date and time of its `info`, where that is a moment that exists, else by the
/// local time of the writing: so one whose date was cleared (0) gets the time of the writing.
struct ZipMemberToWrite {
    std::string_view name;
    const ZipMember* member = nullptr;
};

/// The most that WriteZip can list.
constexpr std::size_t kMostZipMembers = 0xFFFF;

/// The archive; nothing when a member can't be written.
std::optional<std::string> WriteZip(std::span<const ZipMemberToWrite> members);

}  // namespace tabrix
