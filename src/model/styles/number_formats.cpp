/*
 * Keeps the codes of built-in number formats, and finds or adds the listed format for an id or a
 * code. The index is filled lazily: both lookups first run UpdateIndex, which takes in the records
 * appended since the last one. A code that no listed format has goes to NewId, which prefers the
 * built-in id of that code and otherwise goes past the largest reserved id. Ids used outside the
 * list therefore have to reach ReserveId before formats are added.
 */
#include "model/styles/number_formats.h"

#include <algorithm>
#include <limits>

#include "foundation/number_text.h"
#include "foundation/text_codec.h"

namespace tabrix {
namespace {

/// The currency formats 5 to 8, 42 and 44 are those of a viewer in Japan, as are the dates 14, 22 and 55 to
/// 58: their sign is the yen, "¥", which the Japanese code pages write as a backslash.
struct BuiltinFormat {
    int id;
    std::string_view code;
    /// Viewers in other countries have another code for the id.
    bool isRegional = false;
};

constexpr bool kRegional = true;
constexpr int kLastBuiltinId = 58;
constexpr int kFirstCustomId = 176;

constexpr BuiltinFormat kBuiltinFormats[] = {
    {1, "0"},
    {2, "0.00"},
    {3, "#,##0"},
    {4, "#,##0.00"},
    {5, R"("¥"#,##0;"¥"\-#,##0)", kRegional},
    {6, R"("¥"#,##0;[Red]"¥"\-#,##0)", kRegional},
    {7, R"("¥"#,##0.00;"¥"\-#,##0.00)", kRegional},
    {8, R"("¥"#,##0.00;[Red]"¥"\-#,##0.00)", kRegional},
    {9, "0%"},
    {10, "0.00%"},
    {11, "0.00E+00"},
    {12, "# ?/?"},
    {13, "# ?\?/??"},
    {14, "yyyy/m/d", kRegional},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "yyyy/m/d h:mm", kRegional},
    {23, R"(\$#,##0_);\(\$#,##0\))", kRegional},
    {24, R"(\$#,##0_);[Red]\(\$#,##0\))", kRegional},
    {25, R"(\$#,##0.00_);\(\$#,##0.00\))", kRegional},
    {26, R"(\$#,##0.00_);[Red]\(\$#,##0.00\))", kRegional},
    {30, "m/d/yy", kRegional},
    {31, R"(yyyy"年"m"月"d"日")", kRegional},
    {32, R"(h"時"mm"分")", kRegional},
    {33, R"(h"時"mm"分"ss"秒")", kRegional},
    {37, "#,##0;-#,##0", kRegional},
    {38, "#,##0;[Red]-#,##0", kRegional},
    {39, "#,##0.00;-#,##0.00", kRegional},
    {40, "#,##0.00;[Red]-#,##0.00", kRegional},
    {41, R"(_ * #,##0_ ;_ * -#,##0_ ;_ * "-"_ ;_ @_ )", kRegional},
    {42, R"(_ "¥"* #,##0_ ;_ "¥"* \-#,##0_ ;_ "¥"* "-"_ ;_ @_ )", kRegional},
    {43, R"(_ * #,##0.00_ ;_ * \-#,##0.00_ ;_ * "-"??_ ;_ @_ )", kRegional},
    {44, R"(_ "¥"* #,##0.00_ ;_ "¥"* \-#,##0.00_ ;_ "¥"* "-"??_ ;_ @_ )", kRegional},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mm:ss.0", kRegional},
    {48, "##0.0E+0"},
    {49, "@"},
    {55, R"(yyyy"年"m"月")", kRegional},
    {56, R"(m"月"d"日")", kRegional},
    {57, "ge.m.d", kRegional},
    {58, R"(ggge"年"m"月"d"日")", kRegional},
};

}  // namespace

std::string_view CT_numFmt::GetBuiltinNumFmt(int id) {
    // Id 0 and gaps in the table, such as 27, give an empty view. A view that is found points to a
    // literal, so it stays valid.
    const auto* found = std::ranges::find(kBuiltinFormats, id, &BuiltinFormat::id);
    return found == std::end(kBuiltinFormats) ? std::string_view() : found->code;
}

void CT_numFmt::SetKeyFromText(CNumFmtKey& key) {
    key = {ToInt(m_numFmtId), ConvertCtrlChars(m_formatCode, CtrlChars::Decode)};
}

void CT_numFmt::SetTextFromKey(const CNumFmtKey& key) {
    m_numFmtId = iToBstr(key.id);
    m_formatCode = ConvertCtrlChars(key.code, CtrlChars::Encode);
}

// m_indexed marks how far the list was read; as records are only appended, earlier entries stay
// right. emplace keeps the first of several formats with the same id or code.
void CT_numFmts::UpdateIndex() {
    for (; m_indexed < Count(); ++m_indexed) {
        const CNumFmtKey& key = At(m_indexed)->Key();
        m_byId.emplace(key.id, m_indexed);
        m_byCode.emplace(key.code, m_indexed);
        ReserveId(key.id);
    }
}

CT_numFmt* CT_numFmts::FindById(int id) {
    UpdateIndex();
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : At(found->second);
}

int CT_numFmts::FindOrAddNumFmt(const CNumFmtKey& key) {
    UpdateIndex();
    if (key.id > 0) {
        if (const auto found = m_byId.find(key.id); found != m_byId.end()) return found->second;
        // Id 14 gives -1 when it is not listed, whatever the code. An unlisted id above 58, such
        // as 200, is dropped and the code decides; a format added then gets its id from NewId.
        if (key.id <= kLastBuiltinId) return -1;
    }
    if (key.code.empty()) return -1;
    if (const auto found = m_byCode.find(key.code); found != m_byCode.end()) return found->second;
    const std::optional<int> id = NewId(key.code);
    return id ? Append(Draft({*id, key.code})) : -1;
}

std::optional<int> CT_numFmts::NewId(std::string_view code) const {
    const auto* builtin = std::ranges::find(kBuiltinFormats, code, &BuiltinFormat::code);
    if (builtin != std::end(kBuiltinFormats)) {
        // A regional id is taken as soon as anything uses it, because listing it would change what
        // viewers with another code for it show. Other ids mean this code already, so only a
        // listed format with the id stands in the way.
        const bool isTaken =
            builtin->isRegional ? m_reserved.contains(builtin->id) : m_byId.contains(builtin->id);
        if (!isTaken) return builtin->id;
    }
    const int largest = m_reserved.empty() ? 0 : *m_reserved.rbegin();
    if (largest == std::numeric_limits<int>::max()) return std::nullopt;
    // With nothing reserved this gives 176; with 180 as the largest id, 181.
    return std::max(largest + 1, kFirstCustomId);
}

}  // namespace tabrix
