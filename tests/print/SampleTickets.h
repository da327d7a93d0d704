/*
 * Builds field tickets in memory for tests that print them. EmptyTicket sets just the two dates;
 * TypicalTicket starts from it, fills the header and adds lines, employees and equipment, some of
 * them bare. NumberedWords makes filler text of a chosen length.
 */
#pragma once

#include "model/FieldTicket.h"
#include "model/ReferenceData.h"

namespace Velq::Testing {

// The ticket and the caller share the returned line, so notes, discounts and price rules set on it
// afterwards show up in the ticket.
inline Ref<FieldTicketLineItem> AddLine(FieldTicket& ticket, Text code, Text description, Decimal quantity,
                                        Decimal price)
{
    auto line = New<FieldTicketLineItem>();
    line->ProductCode = std::move(code);
    line->Description = std::move(description);
    line->Quantity = quantity;
    line->Price = price;
    ticket.LineItems.Add(line);
    return line;
}

inline Ref<FieldTicket> EmptyTicket()
{
    auto ticket = New<FieldTicket>();
    ticket->TicketDate = DateTime(2024, 7, 3, 6, 30);
    ticket->EndDate = DateTime(2024, 7, 4, 18);
    return ticket;
}

/// Has every kind of line and row that the form prints differently.
inline Ref<FieldTicket> TypicalTicket()
{
    auto ticket = EmptyTicket();
    ticket->TicketNumber = "17-240703-01";
    ticket->LocationName = "Midland";
    ticket->CompanyName = "Peña & Sons <Oil>";
    ticket->WellName = "Griffith 4x12 (H)";
    ticket->JobTypeName = "Plug and Perf";
    ticket->County = "Reeves";
    ticket->State = "TX";
    // Mixes a \r\n break with a lone \r, so both kinds of line end are printed.
    ticket->WorkDescription = "Rigged up and ran 12 stages.\r\nNo incidents.\rRigged down at 18:00.";
    ticket->CustomerSignatureName = "Signer";
    ticket->DiscountType = DiscountType::Percent;
    ticket->DiscountAmount = 0.1_m;
    ticket->Total = 1;

    const auto stages = AddLine(*ticket, "WL-100", "Perforating, per stage", 12, 1850);
    stages->Notes = "Stages 1 to 12";
    stages->DiscountType = DiscountType::Percent;
    stages->DiscountAmount = 0.15_m;
    // 42.5 times 6 is 255, below the Minimum of 400, so the price rule matters for this line.
    const auto miles = AddLine(*ticket, "MI-1", "Mileage", 42.5_m, 6);
    miles->PriceRules = PriceRules::MinimumTotal;
    miles->Minimum = 400;
    miles->DiscountType = DiscountType::Amount;
    miles->DiscountAmount = 25;
    ticket->LineItems.Add(New<FieldTicketLineItem>());

    // The null name in the middle yields a row whose Employee stays null.
    for (const Text& name : {Text("Ana Ruiz"), Text(), Text("Bo Dean")}) {
        auto row = New<FieldTicketEmployee>();
        if (!name.IsNull()) {
            row->Employee = New<Employee>();
            row->Employee->FullName = name;
        }
        ticket->Employees.Add(row);
    }
    ticket->Equipment.Add(New<FieldTicketEquipment>());
    // Gives one item with both texts, one with neither and one with a description alone; the row
    // added just before has no item at all.
    for (const auto& [number, description] : {std::pair<Text, Text>("T-7", "Wireline truck"), {}, {nullptr, "Crane"}}) {
        auto row = New<FieldTicketEquipment>();
        row->Equipment = New<EquipmentItem>();
        row->Equipment->Number = number;
        row->Equipment->Description = description;
        ticket->Equipment.Add(row);
    }
    return ticket;
}

/// "w0001 w0002 ...": text in which a lost or repeated word shows.
inline QString NumberedWords(QChar letter, int count)
{
    // Numbers are padded to four digits, so up to 9999 words the text has 6 * count - 1
    // characters, 17 for three; a count of 0 gives an empty string.
    QStringList words;
    for (int number = 1; number <= count; ++number)
        words += letter + QString::number(number).rightJustified(4, '0');
    return words.join(' ');
}

} // namespace Velq::Testing
