#pragma once
// An owning, 1-based collection with optional text keys, as the programs keep their vessels and
// range scales. An index or key that is not there is error 9 (Subscript out of range); a key
// given twice is error 457.

#include "platform/RuntimeError.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class Collection {
    struct Entry {
        std::unique_ptr<T> item;
        QString key;
    };

public:
    int Count() const { return static_cast<int>(m_items.size()); }

    T &Item(int index) const
    {
        if (index < 1 || index > Count())
            raiseError(err::SubscriptOutOfRange);
        return *m_items[static_cast<std::size_t>(index - 1)].item;
    }
    T &Item(const QString &key) const
    {
        for (const auto &e : m_items)
            if (!key.isEmpty() && e.key.compare(key, Qt::CaseInsensitive) == 0)
                return *e.item;
        raiseError(err::SubscriptOutOfRange);
    }
    T &operator()(int index) const { return Item(index); }
    T &operator()(const QString &key) const { return Item(key); }

    T &Add(std::unique_ptr<T> item, const QString &key = QString())
    {
        if (!key.isEmpty()) {
            for (const auto &e : m_items)
                if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                    raiseError(457,
                               QStringLiteral("This key is already associated with an element of this collection"));
        }
        m_items.push_back({std::move(item), key});
        return *m_items.back().item;
    }
    void Remove(int index)
    {
        if (index < 1 || index > Count())
            raiseError(err::SubscriptOutOfRange);
        m_items.erase(m_items.begin() + (index - 1));
    }
    void Clear() { m_items.clear(); }

    // Range-for over the items in order.
    struct Iterator {
        typename std::vector<Entry>::const_iterator it;
        T &operator*() const { return *it->item; }
        Iterator &operator++()
        {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator &o) const { return it != o.it; }
    };
    Iterator begin() const { return {m_items.begin()}; }
    Iterator end() const { return {m_items.end()}; }

private:
    std::vector<Entry> m_items;
};

}   // namespace platform
