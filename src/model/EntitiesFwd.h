/*
 * Declares the records by name alone, so that headers can point Ref, BackRef and Rows at them
 * without including one another. FieldTicket and JobOrder refer to each other, for instance. Code
 * that reads a record's members needs the header that defines it.
 */
#pragma once

namespace Velq {

struct Company;
struct CompanyPrice;
struct Division;
struct Employee;
struct EquipmentCategory;
struct EquipmentItem;
struct FieldTicket;
struct FieldTicketEmployee;
struct FieldTicketEquipment;
struct FieldTicketHistory;
struct FieldTicketHours;
struct FieldTicketLineItem;
struct FieldTicketShift;
struct FileStagingModel;
struct JobCategory;
struct JobOrder;
struct JobOrderEmployee;
struct JobOrderEquipment;
struct JobOrderHistory;
struct JobOrderLineItem;
struct JobOrderLocation;
struct JobOrderType;
struct JobSpecField;
struct JobSpecFieldEntry;
struct JobType;
struct KPIEntry;
struct KPIFieldConfig;
struct KPIFieldEntry;
struct KPISectionConfig;
struct KPISectionEntry;
struct KPISectionFieldConfig;
struct KPISectionFieldEntry;
struct KPITypeSelection;
struct Location;
struct Product;
struct ProductCategory;
struct Tool;

} // namespace Velq
