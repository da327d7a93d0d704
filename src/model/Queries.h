#pragma once

#include "core/Text.h"

namespace Velq {

/// What a list screen filters by: free text, and four server ids of which 0 means any.
struct ListQuery
{
    Text Search;
    int Division = 0;
    int JobType = 0;
    int Location = 0;
    int Company = 0;
};

using FieldTicketQuery = ListQuery;
using JobOrderQuery = ListQuery;

} // namespace Velq
