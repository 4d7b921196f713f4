// The glossary and the help show texts by key: a window copies its entries
// into a table of fixed slots when it loads (the rest of the slots stay
// empty) and drops it when it unloads; its list shows the keys, and choosing
// one shows every slot with that key in turn, so the last such slot stays.
#pragma once

#include "forms/form_builder.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace kemora::forms {

template <class Entry, std::size_t Slots, std::string_view Entry::*Key> class KeyedTexts {
public:
    // Fills the first slots with `entries`; returns their keys in slot order.
    QStringList fill(std::span<const Entry> entries)
    {
        table_ = std::make_unique<std::array<Entry, Slots>>();
        filled_ = std::min(entries.size(), Slots);
        std::copy_n(entries.begin(), filled_, table_->begin());
        QStringList keys;
        for (std::size_t slot = 0; slot < filled_; ++slot)
            keys << qs((*table_)[slot].*Key);
        return keys;
    }

    void drop()
    {
        table_.reset();
        filled_ = 0;
    }

    // The last filled slot whose key is `key`, or nullptr (also while the
    // table is dropped).
    const Entry *find(const QString &key) const
    {
        const Entry *found = nullptr;
        for (std::size_t slot = 0; table_ && slot < filled_; ++slot) {
            if (qs((*table_)[slot].*Key) == key)
                found = &(*table_)[slot];
        }
        return found;
    }

private:
    std::unique_ptr<std::array<Entry, Slots>> table_;
    std::size_t filled_ = 0;
};

} // namespace kemora::forms
