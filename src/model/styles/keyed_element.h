#pragma once

#include <optional>

#include "foundation/number_text.h"
#include "model/element/element.h"
#include "model/styles/keys.h"

namespace tabrix {

/// An element of the styles part that is read and changed through a key. The key is derived when it is first
/// asked for, since most records of most books never are.
template <class K>
class KeyedElement : public CXlsxBase {
public:
    using KeyType = K;

    const K& Key() {
        if (!m_key) {
            K key;
            SetKeyFromText(key);
            m_key = std::move(key);
        }
        return *m_key;
    }

    /// Attributes and children that the key doesn't cover stay as they are.
    void SetKey(const K& key) {
        SetTextFromKey(key);
        ForgetKey();
        SetModify();
    }

protected:
    void ForgetKey() { m_key.reset(); }

private:
    /// Fills a key that has its defaults.
    virtual void SetKeyFromText(K& key) = 0;
    /// Key() is still the old one meanwhile.
    virtual void SetTextFromKey(const K& key) = 0;
    void AfterRead() override { ForgetKey(); }

    std::optional<K> m_key;
};

/// The key of a child that may be absent.
template <class K>
K KeyOf(KeyedElement<K>* child) {
    return child ? child->Key() : K{};
}

/// Gives the child in `field` the key. It is created when needed, and deleted when the key says nothing.
template <class T>
void SetKeyedChild(CXlsxBase& parent, T* const& field, std::string_view name,
                   const typename T::KeyType& key) {
    if (key == KeyOf(field)) return;
    if (key == typename T::KeyType{}) {
        parent.RemoveItems([&](CXlsxBase& child) { return child.Name() == name; });
    } else {
        parent.EnsureChild(field, name).SetKey(key);
    }
}

/// The text of a number attribute that is left out when it is 0.
inline std::string NonZeroText(int value) {
    return value != 0 ? std::to_string(value) : "";
}

/// A name that the table lacks has the index -1, and so stays.
template <class Table>
void SetNameText(std::string& text, const Table& table, int index) {
    if (index >= 0) text = table.GetName(index);
}

/// With that many decimals, whatever the locale.
std::string FixedText(double value, int decimals);

/// The attributes and children, at any depth, that the classes of an element don't know, as a text that is
/// good for comparing.
std::string UnknownContent(CXlsxBase& element);

}  // namespace tabrix
