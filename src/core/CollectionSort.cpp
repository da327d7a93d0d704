/*
 * Works out a sort order from the keys alone and returns positions in the input, by which
 * OrderedBy then picks the items. Ascending keys 30, 10, 20 give 1, 2, 0.
 */
#include "core/CollectionSort.h"

#include "core/Format.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace Velq::Detail {

std::vector<std::size_t> SortedOrder(const std::vector<SortKey>& keys, bool isAscending)
{
    // Collating two texts is slow; comparing their collation keys, made once each, is not.
    const QCollator collator(Format::Culture());
    std::vector<std::optional<QCollatorSortKey>> collated(keys.size());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (const auto* text = std::get_if<QString>(&keys[index].Value))
            collated[index] = collator.sortKey(*text);
    }
    const auto less = [&](std::size_t left, std::size_t right) {
        return collated[left] && collated[right] ? *collated[left] < *collated[right]
                                                 : keys[left].Value < keys[right].Value;
    };

    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the arguments instead of reversing the result, so equal keys are still "not
    // less" both ways and the stable sort keeps their input order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        return isAscending ? less(left, right) : less(right, left);
    });
    return order;
}

} // namespace Velq::Detail
