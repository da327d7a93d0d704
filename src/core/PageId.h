#pragma once

#include <QString>

#include <string_view>

namespace Velq {

/// Names a screen, so that code can navigate to it without knowing its class.
struct PageId
{
    /// As it appears in the log. Empty for no page.
    std::string_view FullName;

    QString ToString() const { return QString::fromLatin1(FullName.data(), qsizetype(FullName.size())); }

    friend bool operator==(const PageId&, const PageId&) = default;
};

} // namespace Velq
