#pragma once

#include "practice/CompanyData.h"

#include <QHash>

#include <functional>

namespace Velq::Practice {

class Archive;

/// The one account that the practice server knows.
struct Account
{
    QString UserName = "crew";
    QString Password = "wireline42";
    QString DisplayName = "Dale Whitaker";
    /// With characters that do not survive a URL unescaped.
    QString Token = "practice+7Hq2/Zk9&x=";
};

/// A file that a device has sent for a ticket.
struct UploadedFile
{
    int TicketId = 0;
    QString Type;
    QString Name;
    QByteArray Content;
};

/// The company's side of the protocol, without the HTTP: what the server holds, what it answers, and what the people
/// in the office do to it. Whatever is changed here goes to each device at its next sync.
class Office
{
public:
    /// With a `folder`, what devices have sent is kept there, and taken up again by the next Office.
    explicit Office(CompanyData company, const QString& folder = {});
    ~Office();

    /// Change the token to have the devices' one refused.
    Practice::Account Account;

    const DataLookupResponseModel& ReferenceData() const { return _company.Reference; }
    const std::vector<JobOrderDTO>& Orders() const { return _company.Orders; }
    const std::vector<FieldTicketDTO>& Tickets() const { return _company.Tickets; }
    const std::vector<KPIEntryDTO>& KpiEntries() const { return _kpiEntries; }
    const std::vector<UploadedFile>& Files() const { return _files; }
    const std::vector<TicketEmailRequestModel>& Emails() const { return _emails; }

    /// How many accepted uploads carried no server id.
    int TicketsReceivedAsNew() const { return _ticketsReceivedAsNew; }

    /// Null when there is none; good until the next change.
    const FieldTicketDTO* FindTicket(const Guid& localId) const;
    const FieldTicketDTO* FindTicket(const QString& ticketNumber) const;

    // What the office does. Records are named by their server id; a new order, ticket or row with id 0 is given one.
    void ChangeReferenceData(const std::function<void(DataLookupResponseModel&)>& change);
    int AddOrder(JobOrderDTO order);
    void ChangeOrder(int serverId, const std::function<void(JobOrderDTO&)>& change);
    int AddTicket(FieldTicketDTO ticket);
    void ChangeTicket(int serverId, const std::function<void(FieldTicketDTO&)>& change);
    void SendBack(int serverId);
    void Approve(int serverId);

    // What devices ask. A list has no room to say no, so there an absent result is the refusal.
    LoginResponseModel Login(const LoginRequestModel& request);
    DataLookupResponseModel GetData(const DataLookupRequestModel& request) const;
    std::optional<std::vector<JobOrderDTO>> GetOrders(const DataLookupRequestModel& request) const;
    std::optional<std::vector<FieldTicketDTO>> GetTickets(const DataLookupRequestModel& request) const;
    /// A ticket that is sent again, known by either of its ids, replaces the one held.
    TicketUploadResponseModel SubmitTickets(const TicketUploadRequestModel& request);
    FileUploadResponseModel SubmitFile(const QString& token, UploadedFile file);
    TicketUploadResponseModel SendEmail(const TicketEmailRequestModel& request);

private:
    template <class T>
    void Number(T& record, const T* earlier = nullptr);
    template <class T>
    T& Accept(std::vector<T>& held, T record);
    void Touch(FieldTicketDTO& ticket);
    void Restore();

    CompanyData _company;
    std::vector<KPIEntryDTO> _kpiEntries;
    std::vector<UploadedFile> _files;
    std::vector<TicketEmailRequestModel> _emails;
    QStringList _installations;
    std::unique_ptr<Archive> _archive;
    int _lastId = 0;
    int _ticketsReceivedAsNew = 0;

    // When each thing last changed, in UTC.
    DateTime _referenceChanged;
    QHash<int, DateTime> _orderChanged;
    QHash<int, DateTime> _ticketChanged;
};

} // namespace Velq::Practice
