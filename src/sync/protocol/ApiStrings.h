#pragma once

#include "platform/BuildValues.h"

/// The fixed texts of the server's protocol.
namespace Velq::ApiStrings {

using BuildValues::AltUrl;
using BuildValues::ProdUrl;

/// Identifies the application in a login request.
inline QString ClientSyncToken()
{
    return BuildValues::AppId();
}

// The endpoints; each follows the base URL directly.
inline constexpr auto LoginUrl = "apisync/login";
inline constexpr auto DataLookupUrl = "apisync/getdata";
inline constexpr auto DataOrderUrl = "apisync/getorders";
inline constexpr auto DataTicketUrl = "apisync/gettickets";
inline constexpr auto DataSubmitUrl = "apisync/submittickets";
inline constexpr auto DataSubmitFileUrl = "apisync/submitfile";
inline constexpr auto DataSendEmailUrl = "apisync/sendemail";

// The tokens with which the phases of a run end.
inline constexpr auto DownloadDataComplete = "Download Data Complete!";
inline constexpr auto DownloadOrdersComplete = "Download Orders Complete!";
inline constexpr auto DownloadTicketsComplete = "Download Tickets Complete!";
inline constexpr auto UploadTicketsComplete = "Upload Tickets Complete!";
inline constexpr auto UploadForSignatureComplete = "Signature Upload Complete!";

/// A page with fewer tickets than this is the last.
inline constexpr int TicketPageSize = 100;

inline constexpr int FileUploadTimeoutSeconds = 300;

} // namespace Velq::ApiStrings
