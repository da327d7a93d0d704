#pragma once

#include "model/FieldTicket.h"
#include "ui/Layout.h"

namespace Velq {

/// A card with the main facts of a ticket's header, to be read and not changed.
class TicketSummary : public QWidget
{
public:
    enum class Flags { Hidden, Shown };

    /// `flags` are the Tier 1 and SWD boxes.
    explicit TicketSummary(Flags flags = Flags::Shown);

    void Show(const FieldTicket& ticket);

private:
    using Read = std::function<Text(const FieldTicket&)>;

    QWidget* Fact(const char* name, const QString& caption, Read read);
    QWidget* Flag(const char* name, const QString& label, bool FieldTicket::*member);

    std::vector<std::function<void(const FieldTicket&)>> _show;
};

} // namespace Velq
