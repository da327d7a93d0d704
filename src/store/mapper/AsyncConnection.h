#pragma once

#include "core/Worker.h"
#include "store/mapper/Database.h"

namespace Velq {

/// A database connection with a thread of its own. An operation is plain synchronous code that takes a `Database&`;
/// operations run one at a time in the order they were asked for, and callers await them.
///
/// An operation must capture by value, and must not touch a record that its caller can still change.
class AsyncConnection
{
public:
    explicit AsyncConnection(QString path) : _database(std::move(path)) {}

    const QString& Path() const { return _database.Path(); }

    template <class Operation>
    auto Run(Operation operation)
    {
        return _worker.Run([this, operation = std::move(operation)]() mutable { return operation(_database); });
    }

    /// Runs the operation on one moment of the file, whatever the other process commits meanwhile.
    template <class Operation>
    auto Read(Operation operation)
    {
        return Within(&Database::InSnapshot, std::move(operation));
    }

    /// Runs the operation as one transaction.
    template <class Operation>
    auto Write(Operation operation)
    {
        return Within(&Database::InTransaction, std::move(operation));
    }

private:
    template <class Operation, class Result = std::invoke_result_t<Operation&, Database&>>
    Task<Result> Within(void (Database::*transaction)(const std::function<void()>&), Operation operation)
    {
        return Run([transaction, operation = std::move(operation)](Database& database) mutable {
            if constexpr (std::is_void_v<Result>) {
                (database.*transaction)([&] { operation(database); });
            } else {
                Result result{};
                (database.*transaction)([&] { result = operation(database); });
                return result;
            }
        });
    }

    Database _database;
    // Declared last, so it has finished its work before the database closes.
    Worker _worker;
};

} // namespace Velq
