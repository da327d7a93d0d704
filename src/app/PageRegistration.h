#pragma once

namespace Velq {

/// Tells the frames which class stands behind each page id. The only place that knows all the pages.
void RegisterPages();

} // namespace Velq
