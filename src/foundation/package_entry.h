#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/xml_document.h"

namespace tabrix {

/// One part of a package. A part that nobody changes keeps its compressed bytes and is saved from them.
class CXmlsEntry {
public:
    /// As in the zip, without a leading "/".
    const std::string& FullName() const;
    std::string_view FileName() const;

    /// The present content, inflated or serialised when needed. Valid until the part changes or Release.
    std::string_view Bytes();
    void SetBytes(std::string bytes);
    /// Frees what can be had again from the compressed bytes: the plain bytes and an unchanged document.
    void Release();

    /// The document tree, parsed on first use; null when the content is not well-formed XML.
    XmlDocument* Document();
    /// Makes the edited document tree the part's content.
    void DocumentChanged();
};

/// Replaces a part's content piece by piece, compressing as it goes. Nothing changes without Commit.
class PartStream {
public:
    explicit PartStream(CXmlsEntry& entry);
    void Write(std::string_view bytes);
    void Commit();
};

}  // namespace tabrix
