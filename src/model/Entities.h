#pragma once

// Every stored record.
#include "model/FieldTicket.h"
#include "model/JobOrder.h"
#include "model/Kpi.h"
#include "model/ReferenceData.h"
