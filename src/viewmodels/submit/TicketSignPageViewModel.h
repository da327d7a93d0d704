#pragma once

#include "platform/ink/InkStroke.h"
#include "viewmodels/submit/SubmissionViewModel.h"
#include "viewmodels/tickets/FieldTicketLineItemViewModel.h"

namespace Velq {

/// What the customer signs for, and who signs. It works on the very ticket object of the submit page.
class TicketSignPageViewModel : public SubmissionViewModel
{
public:
    explicit TicketSignPageViewModel(Ref<FieldTicket> ticket);

    const ObservableCollection<Ref<FieldTicketLineItemViewModel>>& LineItems() const { return _lineItems; }
    void SetLineItems(List<FieldTicketLineItemViewModel> value) { _lineItems.Assign(std::move(value)); }

    Text FirstName() const { return _ticket->CustomerSignatureName; }
    void SetFirstName(const Text& value) { Edit(_ticket->CustomerSignatureName, value, "FirstName"); }
    Text LastName() const { return _ticket->CustomerSignatureLastName; }
    void SetLastName(const Text& value) { Edit(_ticket->CustomerSignatureLastName, value, "LastName"); }
    Text Email() const { return _ticket->CustomerEmail; }
    void SetEmail(const Text& value) { Edit(_ticket->CustomerEmail, value, "Email"); }
    Text Coding() const { return _ticket->CustomerCoding; }
    void SetCoding(const Text& value) { Edit(_ticket->CustomerCoding, value, "Coding"); }

    Decimal SubTotal() const { return Pricing::SubTotal(*_ticket); }
    QString DiscountAmount() const { return Pricing::DiscountDisplay(_ticket->DiscountType, _ticket->DiscountAmount); }
    Decimal Total() const { return Pricing::Total(*_ticket); }

    /// Stores the strokes and signs the ticket with their picture. After a failure both are as they were.
    Task<> SaveSignature(Ref<InkStrokeContainer> strokes);
    /// Signs the ticket with a PNG in base64. Fails without one.
    Task<> SaveEncodedSignature(Text encoded);
    /// Waits for the signature that is being saved, and says whether it was stored. True when none is being saved.
    Task<bool> WhenSignatureSaved();

private:
    void Edit(Text& stored, const Text& value, const char* name);

    /// Whether the last SaveSignature stored the signature. The ticket cannot tell: a signature saved again unchanged
    /// leaves it as it was, whether or not that was stored.
    bool _signatureStored = true;

    ObservableCollection<Ref<FieldTicketLineItemViewModel>> _lineItems;
};

} // namespace Velq
