#pragma once

#include "model/EntityModel.h"

namespace Velq {

enum class TicketRowType { None = 0, LineItem = 1, Equipment = 2, Hour = 3, Employee = 4 };
enum class RowOperationType { Add = 0, Update = 1, Remove = 2, Reset = 3 };

/// What a row editor tells the open ticket editor.
struct FieldTicketRowUpdateArgs
{
    TicketRowType RowType = TicketRowType::None;
    RowOperationType Operation = RowOperationType::Add;
    /// Of the entity type that RowType names.
    Ref<IFieldTicketRowItem> Model;
};

} // namespace Velq
