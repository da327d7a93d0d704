#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "print/job/PrintDocument.h"

class QPrinter;

/// Puts a document on paper, or into a PDF file.
namespace Velq::PrintOutput {

/// The default printer with its own paper; where there is none, a PDF file on the paper of the user's country.
Ref<QPrinter> DefaultPrinter(const QString& jobName);

PrintPageDescription PaperOf(const QPrinter& printer);

/// Prints as the printer is set up. Throws when the job did not get to the print queue, or whole into its file.
Task<> SendAsync(Ref<PrintDocument> document, Ref<QPrinter> printer);

} // namespace Velq::PrintOutput
