#pragma once

#include <unordered_map>

#include "model/element/element.h"

namespace tabrix {

constexpr std::string_view kRelationshipsContentType =
    "application/vnd.openxmlformats-package.relationships+xml";

struct CT_Default : CXlsxBase {
    std::string m_Extension, m_ContentType;

    void Describe(Schema& s) override {
        s.Attribute("Extension", m_Extension).Attribute("ContentType", m_ContentType);
    }
};

struct CT_Override : CXlsxBase {
    std::string m_PartName, m_ContentType;

    void Describe(Schema& s) override {
        s.Attribute("PartName", m_PartName).Attribute("ContentType", m_ContentType);
    }
};

/// The content types of a package. Extensions and part names match in any case, a part name also with or
/// without its leading "/", and none is ever entered twice. The entries are known under any prefix, since
/// nothing of another namespace may stand among them, and new ones take the prefix of the root.
class CT_Types : public CXlsxBase {
public:
    CT_Default* FindDefault(std::string_view extension) const;
    /// An extension that is there already keeps its content type, unless `replace` is set.
    CT_Default& SetDefault(std::string_view extension, std::string_view contentType, bool replace = false);

    CT_Override* FindOverride(std::string_view partName) const;
    CT_Override& SetOverride(std::string_view partName, std::string_view contentType);
    /// With the content type "application/vnd.openxmlformats-officedocument" + suffix.
    CT_Override& AddOfficeOverride(std::string_view partName, std::string_view suffix);
    bool RemoveOverride(std::string_view partName);

    /// By its Override, or else by its extension; empty when it has none.
    std::string_view TypeOf(std::string_view partName) const;
    /// Gives a new part its content type: by a Default for its extension where that is free or says the
    /// same already, else by an Override.
    void Register(std::string_view partName, std::string_view contentType);

private:
    void Describe(Schema& s) override;
    void AfterRead() override;

    std::vector<CT_Default*> m_defaults;
    std::vector<CT_Override*> m_overrides;
    std::unordered_map<std::string, CT_Override*> m_byPartName;
};

}  // namespace tabrix
