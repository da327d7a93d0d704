/*
 * Gives each setting a typed reader and writer over one settings container. Reads go through
 * GetSetting, which answers from the cache where it can and otherwise calls Read, the step that
 * throws out values of the wrong type. Writes go through SetSetting to Write, which drops the
 * cached value so that the next read fetches the stored one. The login token takes neither path
 * and goes to AccountToken. Ticket numbers and the system id are made here from stored settings.
 */
#include "store/SettingsService.h"

#include "core/Error.h"
#include "core/Guid.h"
#include "core/Log.h"
#include "platform/AccountToken.h"
#include "platform/ConfigKeys.h"

namespace Velq {
namespace {

constexpr auto AccountUserKey = "account-user";
constexpr auto AppWindowKey = "appwindow";
constexpr auto DarkThemeKey = "darktheme";
constexpr auto DbVersionKey = "db-version";
constexpr auto InstallNumberKey = "install-number";
constexpr auto LoggedInKey = "logged-in";
constexpr auto PricebookAppWindowKey = "pricebookappwindow";
constexpr auto SystemIdKey = "system-id";
constexpr auto TicketIndexKey = "ticket-index";
constexpr auto WindowMaximizedKey = "window-maximized";

constexpr int FirstTicketIndex = 10000;

} // namespace

// T comes from the fallback, so the fallback also fixes the type a stored value must have: 0 asks
// for an int, false for a bool.
template <class T>
T SettingsService::Get(const char* key, T fallback)
{
    return GetSetting<T>(key, [&] { return fallback; });
}

std::optional<SettingsService::Value> SettingsService::Read(const QString& key, std::size_t typeIndex)
{
    auto stored = _container.TryGet(key);
    if (!stored || stored->index() == typeIndex)
        return stored;

    try {
        _container.Remove(key);
    } catch (const Error&) {
        Log::Error("The unreadable setting " + key + " could not be removed", std::current_exception());
    }
    return std::nullopt;
}

void SettingsService::Write(const QString& key, const Value& value)
{
    // The cached value may be a default that was never stored. After DarkTheme() has read false
    // from a missing key, SetDarkTheme(false) stores nothing, and the key goes on reading as
    // false.
    if (const auto cached = _settingCache.constFind(key); cached != _settingCache.cend() && *cached == value)
        return;
    _container.Set(key, value);
    // Comes after Set, so a write that throws leaves the old value cached.
    _settingCache.remove(key);
}

DateTimeOffset SettingsService::LastSync()
{
    return GetSetting<DateTimeOffset>(
        ConfigKeys::LastSyncKey, [] { return DateTimeOffset(); }, true);
}

void SettingsService::SetLastSync(const DateTimeOffset& value)
{
    SetSetting(ConfigKeys::LastSyncKey, value);
}

int SettingsService::DbVersion()
{
    // 0 marks a new installation: DatabaseMigrationHelper then deletes no file and creates the
    // tables.
    return Get(DbVersionKey, 0);
}

void SettingsService::SetDbVersion(int value)
{
    SetSetting(DbVersionKey, value);
}

bool SettingsService::DarkTheme()
{
    return Get(DarkThemeKey, false);
}

void SettingsService::SetDarkTheme(bool value)
{
    SetSetting(DarkThemeKey, value);
}

bool SettingsService::UseAppWindow()
{
    return Get(AppWindowKey, true);
}

void SettingsService::SetUseAppWindow(bool value)
{
    SetSetting(AppWindowKey, value);
}

bool SettingsService::UsePricebookAppWindow()
{
    return Get(PricebookAppWindowKey, true);
}

void SettingsService::SetUsePricebookAppWindow(bool value)
{
    SetSetting(PricebookAppWindowKey, value);
}

bool SettingsService::UseProdServer()
{
    return Get(ConfigKeys::ProdServerKey, true);
}

void SettingsService::SetUseProdServer(bool value)
{
    SetSetting(ConfigKeys::ProdServerKey, value);
}

bool SettingsService::StartWindowMaximized()
{
    return Get(WindowMaximizedKey, true);
}

void SettingsService::SetStartWindowMaximized(bool value)
{
    SetSetting(WindowMaximizedKey, value);
}

bool SettingsService::IsLoggedIn()
{
    return Get(LoggedInKey, false);
}

void SettingsService::SetIsLoggedIn(bool value)
{
    SetSetting(LoggedInKey, value);
}

QString SettingsService::LoginUser()
{
    return Get(AccountUserKey, QString());
}

void SettingsService::SetLoginUser(const Text& value)
{
    SetSetting(AccountUserKey, value);
}

QString SettingsService::InstallNumber()
{
    return Get(InstallNumberKey, QString());
}

void SettingsService::SetInstallNumber(const Text& value)
{
    SetSetting(InstallNumberKey, value);
}

Task<Text> SettingsService::LoginToken()
{
    const Text token = co_await AccountToken::Read();
    co_return Text(token.OrEmpty());
}

Task<> SettingsService::SetLoginToken(Text value)
{
    return AccountToken::Write(std::move(value));
}

QString SettingsService::NextTicketNumber()
{
    const QString installNumber = InstallNumber();
    const int index = Get(TicketIndexKey, FirstTicketIndex);
    // The next index is stored first, so when that write throws, no number goes out that a later
    // call would repeat.
    SetSetting(TicketIndexKey, index + 1);
    return installNumber + '-' + QString::number(index);
}

// With an unchanged install number the next calls would repeat numbers from 10000 on;
// DatabaseMigrationHelper clears the install number along with it.
void SettingsService::ResetTicketNumber()
{
    SetSetting(TicketIndexKey, FirstTicketIndex);
}

QString SettingsService::SystemId()
{
    // The text of a null Guid stands for an id that has not been made yet.
    const QString none = ToString(Guid());
    QString id = Get(SystemIdKey, none);
    if (id == none) {
        id = ToString(NewGuid());
        SetSetting(SystemIdKey, id);
    }
    return id;
}

} // namespace Velq
