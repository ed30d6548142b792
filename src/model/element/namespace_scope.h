#pragma once

#include <string_view>
#include <vector>

namespace tabrix {

class CXlsxBase;

/// The elements around a place in a part, from the outermost. Their declarations say what a prefix stands for
/// there, and their "mc:Ignorable" lists which namespaces a reader may ignore there.
class NamespaceScope {
public:
    NamespaceScope() = default;
    /// The ancestors of `element`.
    static NamespaceScope Around(const CXlsxBase& element);
    /// The same and `element`.
    static NamespaceScope Within(const CXlsxBase& element);

    /// Adds an element inside those that are in; null adds none.
    void Enter(const CXlsxBase* element);
    bool Empty() const { return m_levels.empty(); }
    /// Empty for a prefix that is not declared.
    std::string_view Resolve(std::string_view prefix) const { return ResolveAt(prefix, m_levels.size()); }
    bool IsIgnorable(std::string_view uri) const;
    /// A prefix that stands for `uri`; empty when none does.
    std::string_view PrefixOf(std::string_view uri) const;

private:
    /// As declared by the outermost `levels`.
    std::string_view ResolveAt(std::string_view prefix, std::size_t levels) const;

    std::vector<const CXlsxBase*> m_levels;
};

}  // namespace tabrix
