#pragma once

#include "sync/protocol/FieldTicketDTO.h"
#include "sync/protocol/JobOrderDTO.h"
#include "sync/protocol/KPIEntryDTO.h"
#include "sync/protocol/ReferenceDataDTO.h"

namespace Velq {

/// Asks for an account token.
struct LoginRequestModel
{
    /// The application's identifier, not an account token.
    Text Token;
    Text InstallIdentifier;
    Text UserName;
    Text Password;
};
BOOST_DESCRIBE_STRUCT(LoginRequestModel, (), (Token, InstallIdentifier, UserName, Password))

/// The account, or a refusal.
struct LoginResponseModel
{
    bool Success = false;
    Text InstallNumber;
    Text DisplayName;
    Text LoginToken;
};
BOOST_DESCRIBE_STRUCT(LoginResponseModel, (), (Success, InstallNumber, DisplayName, LoginToken))

/// Asks for the reference data, the orders or a page of tickets that changed since `LastSync`.
struct DataLookupRequestModel
{
    int Page = 0;
    Text Token;
    /// In UTC.
    DateTime LastSync;
};
BOOST_DESCRIBE_STRUCT(DataLookupRequestModel, (), (Page, Token, LastSync))

/// The reference data.
struct DataLookupResponseModel
{
    bool Valid = false;
    NullableList<CompanyDTO> Companies;
    NullableList<DivisionDTO> Divisions;
    NullableList<EmployeeDTO> Employees;
    NullableList<EquipmentCategoryDTO> Equipment;
    NullableList<JobCategoryDTO> JobCategories;
    NullableList<LocationDTO> Locations;
    NullableList<ProductCategoryDTO> Products;
    NullableList<KPISectionConfigDTO> KPISections;
    NullableList<ToolDTO> Tools;
    NullableList<MergedRecordDTO> MergedRecords;
};
BOOST_DESCRIBE_STRUCT(DataLookupResponseModel, (),
                      (Valid, Companies, Divisions, Employees, Equipment, JobCategories, Locations, Products,
                       KPISections, Tools, MergedRecords))

/// Submits tickets with their questionnaires.
struct TicketUploadRequestModel
{
    Text Token;
    NullableList<FieldTicketDTO> FieldTickets;
    NullableList<KPIEntryDTO> KpiEntries;
};
BOOST_DESCRIBE_STRUCT(TicketUploadRequestModel, (), (Token, FieldTickets, KpiEntries))

/// Tells which server id each uploaded record received. Also answers an e-mail request.
struct TicketUploadResponseModel
{
    bool Valid = false;
    NullableList<SyncDataModel> FieldTickets;
    NullableList<SyncDataModel> KpiEntries;
};
BOOST_DESCRIBE_STRUCT(TicketUploadResponseModel, (), (Valid, FieldTickets, KpiEntries))

/// Asks the server to e-mail a ticket.
struct TicketEmailRequestModel
{
    Text Token;
    Text Recipient;
    std::optional<FieldTicketDTO> FieldTicket;
};
BOOST_DESCRIBE_STRUCT(TicketEmailRequestModel, (), (Token, Recipient, FieldTicket))

/// Answers a file upload.
struct FileUploadResponseModel
{
    bool Valid = false;
};
BOOST_DESCRIBE_STRUCT(FileUploadResponseModel, (), (Valid))

} // namespace Velq
