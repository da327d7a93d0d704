#pragma once

#include "core/Format.h"
#include "model/Enumerations.h"
#include "ui/grid/DataGridColumn.h"

namespace Velq {

// A status is its name in a colour: amber while it waits for the network, red while it waits for the crew.

constexpr Tone ToneOf(RemoteTicketStatus status)
{
    switch (status) {
    case RemoteTicketStatus::Pending:
        return Tone::Warning;
    case RemoteTicketStatus::CorrectionRequired:
        return Tone::Danger;
    case RemoteTicketStatus::Signed:
        return Tone::Accent;
    case RemoteTicketStatus::Submitted:
    case RemoteTicketStatus::Approved:
        return Tone::Success;
    default:
        return Tone::Muted;
    }
}

constexpr Tone ToneOf(JobOrderStatus status)
{
    switch (status) {
    case JobOrderStatus::Open:
        return Tone::Accent;
    case JobOrderStatus::InProgress:
        return Tone::Warning;
    case JobOrderStatus::Completed:
        return Tone::Success;
    case JobOrderStatus::Void:
        return Tone::Danger;
    default:
        return Tone::Muted;
    }
}

template <class Status>
Cell StatusCell(Status status)
{
    return Cell::Status(Format::Name(status), ToneOf(status));
}

} // namespace Velq
