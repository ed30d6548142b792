#pragma once

#include <algorithm>
#include <map>
#include <unordered_map>

#include "model/styles/key_hash.h"
#include "model/styles/keyed_element.h"

namespace tabrix {

/// A list whose records are referred to by position. They are only ever appended, so positions stay valid.
template <class Record>
class StyleList : public CXlsxBase {
public:
    using KeyType = typename Record::KeyType;

    int Count() const { return static_cast<int>(m_items.size()); }
    /// Null for a position outside the list.
    Record* At(int position) const {
        return position >= 0 && position < Count() ? m_items[position] : nullptr;
    }
    const std::vector<Record*>& Items() const { return m_items; }

    /// Gives an empty list copies of the first `taken` records of `model`.
    void Supply(const StyleList& model, int taken) {
        if (!m_items.empty()) return;
        for (int i = 0; i < std::min(taken, model.Count()); ++i) AppendCopy(*model.m_items[i]);
        SetModify();
    }
    /// Appends copies of the first record until the list holds `count`, so that each position that something
    /// names leads to a record, and to the one that a reader shows where a position leads nowhere.
    void Pad(int count) {
        if (m_items.empty() || Count() >= count) return;
        while (Count() < count) AppendCopy(*m_items.front());
        SetModify();
    }

protected:
    explicit StyleList(const char* itemName) : m_itemName(itemName) {}

    void Describe(Schema& s) override { s.Count(m_count).Items(m_itemName, m_items); }

    /// A record that is not in the list yet: a copy of `base`, if there is one, with the key.
    std::unique_ptr<Record> Draft(const KeyType& key, Record* base = nullptr) {
        auto record = std::make_unique<Record>();
        record->SetNameAndParent(this, m_itemName);
        if (base) record->CopyFrom(*base);
        record->SetKey(key);
        return record;
    }

    /// Gives the record's position.
    int Append(std::unique_ptr<Record> record) {
        AppendItem(std::move(record), m_items);
        return Count() - 1;
    }

private:
    void AppendCopy(Record& source) {
        auto record = std::make_unique<Record>();
        record->SetNameAndParent(this, m_itemName);
        record->CopyFrom(source);
        Append(std::move(record));
    }

    const char* m_itemName;
    std::string m_count;
    std::vector<Record*> m_items;
};

/// A list that finds its records by their keys. Records that differ in what no key covers are not the same.
template <class Record>
class IndexedStyleList : public StyleList<Record> {
public:
    using typename StyleList<Record>::KeyType;

    /// To be called when a record was changed in place.
    void ForgetIndex() {
        m_kindOf.clear();
        m_kinds.clear();
        m_first = nullptr;
    }

protected:
    using StyleList<Record>::StyleList;

    /// The position of a record with that key, which is in all else like the record at `base`.
    int FindOrAdd(const KeyType& key, int base) {
        Record* model = this->At(base);
        if (model && model->Key() == key) return base;
        UpdateIndex();
        Positions& positions = model ? *m_kindOf[base] : m_kinds[{}];
        if (const auto found = positions.find(key); found != positions.end()) return found->second;
        const int position = AddUnlessPresent(this->Draft(key, model));
        Enter(positions, key, position);
        return position;
    }

    /// The smallest key of the list; null when it is empty.
    const KeyType* FirstKey() {
        UpdateIndex();
        return m_first;
    }

    /// A list of so many records takes no more: FindOrAdd gives -1 for a new one.
    int m_capacity = INT32_MAX;

private:
    using Positions = std::unordered_map<KeyType, int, KeyHash<KeyType>>;

    void Enter(Positions& positions, const KeyType& key, int position) {
        const auto [entry, added] = positions.emplace(key, position);
        if (added && (!m_first || entry->first < *m_first)) m_first = &entry->first;
    }

    /// Writing rounds numbers and drops what a record can't hold, so a draft may be there already.
    int AddUnlessPresent(std::unique_ptr<Record> draft) {
        const Positions& positions = m_kinds[UnknownContent(*draft)];
        const auto found = positions.find(draft->Key());
        if (found != positions.end()) return found->second;
        return this->Count() < m_capacity ? this->Append(std::move(draft)) : -1;
    }

    void UpdateIndex() {
        for (int position = static_cast<int>(m_kindOf.size()); position < this->Count(); ++position) {
            Record& record = *this->At(position);
            Positions& positions = m_kinds[UnknownContent(record)];
            Enter(positions, record.Key(), position);
            m_kindOf.push_back(&positions);
        }
    }

    /// By unknown content, of which nearly all records have none.
    std::map<std::string, Positions> m_kinds;
    std::vector<Positions*> m_kindOf;
    /// The smallest key entered; the entries of an unordered map stay where they are.
    const KeyType* m_first = nullptr;
};

}  // namespace tabrix
