#include "platform/AccountToken.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/ConfigKeys.h"
#include "platform/LocalFolder.h"
#include "platform/SettingsContainer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace Velq::AccountToken {
namespace {

/// Long enough to type a password when the desktop asks to unlock its keyring.
constexpr std::chrono::seconds TimeLimit(15);

/// Set while the secret store holds the token. Without it the store's entry does not count, so an entry that a sign-out
/// could not delete, or that outlived its local folder, signs nobody in.
constexpr auto InSecretStoreKey = "account-token-in-secret-store";

/// Lets a write that waited for the secret store see that a later one has overtaken it.
int latestWrite = 0;

struct Answer
{
    QKeychain::Error Status = QKeychain::NoError;
    QString Reason;
    QString Secret;
};

/// Left to find out for themselves, the D-Bus libraries print warnings or start a bus of their own.
bool HasSessionBus()
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.startsWith("disabled:");
    return QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

template <class Job>
Task<Answer> Ask([[maybe_unused]] QString secret = {})
{
    const Completion<Answer> answered;
    if (!HasSessionBus()) {
        answered.SetResult({QKeychain::NoBackendAvailable, "there is no desktop session", {}});
        return answered.Wait();
    }

    // The job deletes itself when it ends. One that is given up on must stay alive for the store's late answer.
    auto* job = new Job("Velq", QCoreApplication::instance());
    job->setKey(QFileInfo(LocalFolder::Path()).canonicalFilePath());
    if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
        job->setTextData(secret);
    QObject::connect(job, &Job::finished, job, [answered, job] {
        Answer answer{job->error(), job->errorString(), {}};
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            answer.Secret = job->textData();
        answered.SetResult(answer);
    });
    QTimer::singleShot(TimeLimit, job, [answered] { answered.SetResult({QKeychain::OtherError, "no answer", {}}); });
    job->start();
    return answered.Wait();
}

Text NullIfEmpty(const QString& token)
{
    return token.isEmpty() ? Text() : Text(token);
}

void KeepInSettings(const Text& token)
{
    SettingsContainer settings;
    settings.Remove(InSecretStoreKey);
    if (token.IsNull())
        settings.Remove(ConfigKeys::AccountTokenKey);
    else
        settings.Set(ConfigKeys::AccountTokenKey, token.OrEmpty());
}

} // namespace

Task<Text> Read()
{
    {
        const SettingsContainer settings;
        if (const auto row = settings.Get<QString>(ConfigKeys::AccountTokenKey))
            co_return NullIfEmpty(*row);
        if (!settings.Get<bool>(InSecretStoreKey).value_or(false))
            co_return Text();
    }

    const Answer answer = co_await Ask<QKeychain::ReadPasswordJob>();
    if (answer.Status != QKeychain::NoError)
        throw Error("The sign-in cannot be read from the desktop's keyring (" + answer.Reason +
                    "). Unlock the keyring, or sign in again.");
    co_return NullIfEmpty(answer.Secret);
}

Task<> Write(Text token)
{
    const int thisWrite = ++latestWrite;
    if (token.IsNullOrEmpty()) {
        KeepInSettings(token);
        co_await Ask<QKeychain::DeletePasswordJob>();
        co_return;
    }

    const Answer answer = co_await Ask<QKeychain::WritePasswordJob>(token.OrEmpty());
    if (thisWrite != latestWrite)
        co_return;
    if (answer.Status == QKeychain::NoError) {
        SettingsContainer settings;
        settings.Set(InSecretStoreKey, true);
        settings.Remove(ConfigKeys::AccountTokenKey);
    } else {
        Log::Information("The sign-in is kept in the settings, as the keyring did not take it: " + answer.Reason);
        KeepInSettings(token);
    }
}

} // namespace Velq::AccountToken
