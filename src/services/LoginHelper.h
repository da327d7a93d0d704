#pragma once

#include "core/Task.h"

#include <QByteArray>
#include <QString>

namespace Velq {

/// Signs the crew member in against the server, and out again.
class LoginHelper
{
public:
    /// Returns at once. Each stage arrives through App::OnLoginStatusChanged, and the last is a success or a failure.
    void Login(const QString& userName, const QString& password) const;

    /// Forgets the account and shows the login page. The local data stays.
    static void Logout();

private:
    static Task<> Attempt(QString userName, QString password);
    static Task<> RequestComplete(QByteArray data);
    static QString GetBaseUrl();
    static QString GetUrl(const QString& endpoint);
};

} // namespace Velq
