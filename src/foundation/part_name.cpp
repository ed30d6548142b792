/*
 * Splits part paths at their last "/" and turns relationship targets into part paths and back. A
 * folder keeps its trailing "/" and the root is the empty string, so joining is plain appending.
 * Climbing a level cuts the last step off.
 */
#include "foundation/part_name.h"

namespace tabrix {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// With its trailing "/"; empty for a path without one.
std::string_view FolderOf(std::string_view path) {
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0.
    return path.substr(0, path.rfind('/') + 1);
}

std::string_view ParentOf(std::string_view folder) {
    return FolderOf(folder.substr(0, folder.size() - 1));
}

}  // namespace

std::string_view CInternalFileName::Folder() const {
    return FolderOf(m_path);
}

std::string_view CInternalFileName::File() const {
    return std::string_view(m_path).substr(Folder().size());
}

std::string CInternalFileName::GetRelsName() const {
    return std::string(Folder()).append("_rels/").append(File()).append(".rels");
}

std::string CInternalFileName::ResolveTarget(std::string_view target) const {
    if (target.empty()) return {};
    // An absolute target starts at the root, and its leading "/" is skipped below as a step of its
    // own. From "xl/worksheets/sheet1.xml", "../media/image1.png" cuts the folder to "xl/" and
    // gives "xl/media/image1.png".
    std::string path(target.starts_with('/') ? std::string_view() : Folder());
    for (std::size_t slash = target.find('/'); slash != kNone; slash = target.find('/')) {
        const std::string_view step = target.substr(0, slash + 1);
        target.remove_prefix(step.size());
        if (step == "../") {
            if (path.empty()) return {};
            path.resize(ParentOf(path).size());
        } else if (step != "./" && step != "/") {
            path += step;
        }
    }
    return path.append(target);
}

std::string CInternalFileName::RelativeTarget(std::string_view path) const {
    std::string target;
    std::string_view common = Folder();
    // Ends at the root at the latest, as every path starts with the empty string.
    for (; !path.starts_with(common); common = ParentOf(common)) target += "../";
    return target.append(path.substr(common.size()));
}

std::string CInternalFileName::GetNumberedName(std::string_view path, int number) {
    const std::string_view folder = FolderOf(path);
    const std::string_view file = path.substr(folder.size());
    std::string_view stem = file.substr(0, file.rfind('.'));
    const std::string_view extension = file.substr(stem.size());
    if (const std::size_t last = stem.find_last_not_of("0123456789"); last != kNone) {
        stem = stem.substr(0, last + 1);
    }

    std::string name = std::string(folder).append(stem);
    if (number >= 1) name.append(std::to_string(number)).append(extension);
    return name;
}

std::string NormalizePartPath(std::string_view path, bool absolute) {
    const CInternalFileName source(path.starts_with("../") ? "xl/worksheets/" : "");
    const std::string name = source.ResolveTarget(path);
    // An empty result stays empty, so that a target outside the package is not taken for "/".
    return absolute && !name.empty() ? '/' + name : name;
}

}  // namespace tabrix
