#pragma once

#include "store/mapper/Database.h"

#include <functional>
#include <ranges>

namespace Velq {

/// Calls `write` for the indexes 0 to `count` - 1, in transactions long enough to be fast and short enough that a save
/// in the application hardly waits. Each item is written whole or not at all. When one fails, those before it stay and
/// its failure is thrown.
///
/// The application may write between two transactions, so whatever was read earlier may be out of date: `begin` runs at
/// the start of each, with the write lock held.
void WriteInBatches(Database& database, std::size_t count, const std::function<void(std::size_t)>& write,
                    const std::function<void()>& begin = nullptr);

/// The same over the items of a list.
template <std::ranges::random_access_range Items, class Write>
void WriteInBatches(Database& database, const Items& items, Write write, const std::function<void()>& begin = nullptr)
{
    WriteInBatches(
        database, items.size(), [&](std::size_t index) { write(items[index]); }, begin);
}

} // namespace Velq
