#pragma once

#include <string>
#include <string_view>

namespace tabrix {

/// The path of a part, such as "xl/worksheets/sheet1.xml", split into folder and file name.
class CInternalFileName {
public:
    explicit CInternalFileName(std::string_view path = {}) { SetPath(path); }
    void SetPath(std::string_view path) { m_path = path; }

    const std::string& Path() const { return m_path; }
    /// With its trailing "/"; empty at the root of the package.
    std::string_view Folder() const;
    std::string_view File() const;

    /// The name of this part's relationship part.
    std::string GetRelsName() const;
    /// The part that one of this part's relationships names; empty when the target leaves the package.
    std::string ResolveTarget(std::string_view target) const;
    /// The target by which a relationship of this part names the part at `path`.
    std::string RelativeTarget(std::string_view path) const;

    /// "xl/charts/chart3.xml" with 7 gives "xl/charts/chart7.xml"; with 0, the prefix "xl/charts/chart".
    static std::string GetNumberedName(std::string_view path, int number);

private:
    std::string m_path;
};

/// "xl/media/image1.png", or with `absolute` "/xl/media/image1.png", from either of these or from the target
/// "../media/image1.png" of a part one folder below "xl/".
std::string NormalizePartPath(std::string_view path, bool absolute);

}  // namespace tabrix
