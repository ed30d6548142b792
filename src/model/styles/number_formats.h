#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "model/styles/style_list.h"

namespace tabrix {

class CT_numFmt : public KeyedElement<CNumFmtKey> {
public:
    /// The code that an id has without being listed; empty for General and for all ids beyond 58.
    static std::string_view GetBuiltinNumFmt(int id);

private:
    void Describe(Schema& s) override {
        s.Attribute("numFmtId", m_numFmtId).Attribute("formatCode", m_formatCode);
    }
    void SetKeyFromText(CNumFmtKey& key) override;
    void SetTextFromKey(const CNumFmtKey& key) override;

    std::string m_numFmtId, m_formatCode;
};

class CT_numFmts : public StyleList<CT_numFmt> {
public:
    CT_numFmts() : StyleList("numFmt") {}

    CT_numFmt* FindById(int id);
    /// The position, not the id, of the format with the key's id, else of the one with its code, which is
    /// appended when needed. -1 for a built-in id that is not listed, and for an empty code.
    int FindOrAddNumFmt(const CNumFmtKey& key);
    /// Notes an id that is in use elsewhere, so that no new format changes its meaning.
    void ReserveId(int id) { m_reserved.insert(id); }

private:
    void UpdateIndex();
    std::optional<int> NewId(std::string_view code) const;

    std::map<int, int> m_byId;
    std::unordered_map<std::string, int> m_byCode;
    std::set<int> m_reserved;
    int m_indexed = 0;
};

}  // namespace tabrix
