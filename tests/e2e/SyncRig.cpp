/*
 * Prepares both sides of an end-to-end test and reads them back. The constructor starts from a
 * company on the server, points the sync at its address and stores the account's token. Tickets
 * are then written straight into the local database, as the application would leave them for
 * upload. Contents turns both sides into plain lines, so that two histories can be compared as
 * lists of text.
 */
#include "SyncRig.h"

#include "model/Entities.h"
#include "platform/AccountToken.h"
#include "platform/LocalFolder.h"
#include "store/Schema.h"
#include "sync/protocol/Json.h"

namespace Velq::Testing {

QByteArray SyncRig::Document()
{
    QByteArray content = "%PDF-1.4\r\n\r\n--\r\n";
    // Since 7 and 256 share no factor, each 256 steps go through all byte values: 0, 7, 14 and so
    // on, with 259 wrapping to 3. The line breaks and dashes around them resemble the boundary of
    // a form.
    for (int i = 0; i < 300'000; ++i)
        content += char(i * 7);
    return content + "\r\n";
}

// Server has to be constructed before _url, which takes its address. The order of the members in
// the class ensures this, not the order written here.
SyncRig::SyncRig(Practice::CompanyData company) : Server(std::move(company)), _url("VELQ_PROD_URL", Server.Url())
{
    Await(AccountToken::Write(Server.Account().Token));
}

SyncRig::~SyncRig()
{
    // The part that reads the same escaped or not.
    const QString token = Practice::Account().Token.mid(9, 4);
    EXPECT_THAT(StoredSyncStatus(), testing::Not(HasText(token)));
    EXPECT_THAT(QString(ReadFile(LocalFolder::FilePath("sync-log.txt"))), testing::Not(HasText(token)));
}

Guid SyncRig::AddPendingTicket(int number)
{
    // A version 5 UUID is computed from its name, so "ticket 1" gives the same id in each rig.
    // Contents of separate rigs can therefore be compared line by line.
    const auto id = [&](const char* row) { return QUuid::createUuidV5({}, QString("%1 %2").arg(row).arg(number)); };
    const QString document = QString("signed-%1.pdf").arg(number);
    // Written before the rows, so that a run already in flight cannot find a ticket whose document
    // is missing.
    WriteFile(LocalFolder::FilePath(document), Document());

    Database database(Schema::DatabasePath());
    Schema::Create(database);
    // Sets the id, and the link to the ticket where the row type has a TicketId. KPIEntry is
    // linked by FieldTicketId, which its initialiser below sets.
    const auto add = [&]<class Row>(const char* name, Row row) {
        row.LocalId = id(name);
        if constexpr (requires { row.TicketId; })
            row.TicketId = id("ticket");
        database.Insert(row);
    };
    const DateTime day(2025, 3, 4);
    // One transaction, because a run in another process may be reading. It sees the ticket with
    // its rows or not at all.
    database.InTransaction([&] {
        add("ticket", FieldTicket{.TicketNumber = QString("17-%1").arg(10000 + number),
                                  .TicketDate = day,
                                  .EndDate = day,
                                  .WellName = "Peña 4",
                                  .Status = RemoteTicketStatus::Pending,
                                  .CustomerSignatureFile = document,
                                  .CustomerSignatureName = "Ray",
                                  .CustomerSignatureLastName = "Stockard",
                                  .LocationId = 1,
                                  .JobTypeId = 1,
                                  .CompanyId = 2});
        // The quantity times the price is 10 x 6.50 = 65, below the minimum of 250, so the total
        // is 250.
        add("line", FieldTicketLineItem{.Quantity = 10,
                                        .Price = 6.50_m,
                                        .Minimum = 250,
                                        .Total = 250,
                                        .PriceRules = PriceRules::MinimumTotal,
                                        .ProductId = 2});
        add("crew", FieldTicketEmployee{.EmployeeId = 3});
        add("hours", FieldTicketHours{.Arrival = day + std::chrono::hours(9), .Departure = day});
        add("shift", FieldTicketShift{.EmployeeId = 3, .EmployeeEntryId = id("crew"), .HoursEntryId = id("hours")});
        add("unit", FieldTicketEquipment{.CategoryId = 1, .EquipmentId = 1});
        add("kpi", KPIEntry{.OnTime = true, .FieldTicketId = id("ticket")});
    });
    return id("ticket");
}

RemoteTicketStatus SyncRig::StoredStatusOf(Guid ticketId)
{
    return Database(Schema::DatabasePath()).Find<FieldTicket>(ticketId)->Status;
}

bool SyncRig::Reaches(Practice::Endpoint endpoint) const
{
    return Eventually([&] { return Server.Held(endpoint) > 0; });
}

QStringList SyncRig::Contents()
{
    QStringList lines;
    Database database(Schema::DatabasePath());
    const auto texts = [&](const QString& sql) {
        QStringList column;
        for (const SqlValue& value : database.QueryColumn(sql.toStdString()))
            column.append(Storage<Text>::Read(value).OrEmpty());
        return column;
    };
    // Builds one text expression per table from its columns, such as 'T' || ' A=' || quote("A"). A
    // column added to the schema is thus compared without a change here. The quote function turns
    // NULL into text; a bare NULL would make the whole line NULL.
    for (const QString& table : texts("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        QString row = "'" + table + "'";
        for (const QString& column : texts("SELECT name FROM pragma_table_info('" + table + "')")) {
            // Only the upload's answer tells a questionnaire's id. When that is lost, no download makes up for it.
            if (table != "KPIEntry" || column != "ServerId")
                row += QString(R"( || ' %1=' || quote("%1"))").arg(column);
        }
        lines += texts("SELECT " + row + " FROM \"" + table + '"');
    }

    const Practice::Office& office = Server.Office();
    for (const FieldTicketDTO& ticket : office.Tickets())
        lines.append(ToJson(std::vector{ticket}));
    lines.append(ToJson(TicketUploadRequestModel{.KpiEntries = office.KpiEntries()}));
    for (const Practice::UploadedFile& file : office.Files())
        lines.append(QString("%1 for %2: %3").arg(file.Name).arg(file.TicketId).arg(qHash(file.Content)));
    // Neither the queries nor the server promise an order, so the lines are sorted before they are
    // compared.
    lines.sort();
    return lines;
}

} // namespace Velq::Testing
