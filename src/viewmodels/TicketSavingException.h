#pragma once

#include "core/Error.h"

namespace Velq {

/// Saving or cloning a ticket, or saving its questionnaire, failed. The pages show the message.
class TicketSavingException : public Error
{
public:
    using Error::Error;

    /// For a catch block: the usual failure of a save, caused by the exception being handled.
    static TicketSavingException FromCurrent()
    {
        return TicketSavingException(
            "Unable to save. There might have been a problem connecting to the database. Please try again.",
            std::current_exception());
    }
};

} // namespace Velq
