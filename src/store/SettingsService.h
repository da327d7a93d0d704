#pragma once

#include "core/Task.h"
#include "core/Text.h"
#include "platform/SettingsContainer.h"

#include <QHash>

namespace Velq {

/// The application's settings by name, each with its default, over the container that it shares with the sync process.
/// A value is read once and then remembered; a write is stored at once, and throws Error when it cannot be.
/// For one thread.
class SettingsService
{
public:
    /// Never remembered, since the sync process writes it. The start of year 1 until the first run has completed.
    DateTimeOffset LastSync();
    void SetLastSync(const DateTimeOffset& value);

    int DbVersion();
    void SetDbVersion(int value);

    bool DarkTheme();
    void SetDarkTheme(bool value);

    /// Whether the row editors and the signature page open in windows of their own.
    bool UseAppWindow();
    void SetUseAppWindow(bool value);

    bool UsePricebookAppWindow();
    void SetUsePricebookAppWindow(bool value);

    /// False selects the development server.
    bool UseProdServer();
    void SetUseProdServer(bool value);

    bool StartWindowMaximized();
    void SetStartWindowMaximized(bool value);

    bool IsLoggedIn();
    void SetIsLoggedIn(bool value);

    QString LoginUser();
    void SetLoginUser(const Text& value);

    /// Empty when there is none. See AccountToken for where it is kept.
    Task<Text> LoginToken();
    Task<> SetLoginToken(Text value);

    /// The server's number for this installation, which starts each of its ticket numbers.
    QString InstallNumber();
    void SetInstallNumber(const Text& value);

    /// "17-10000". Every call hands out a new number, and none is ever given back.
    QString NextTicketNumber();
    void ResetTicketNumber();

    /// A GUID that identifies this installation, made on first use.
    QString SystemId();

    /// `T` is bool, int, QString or DateTimeOffset. A missing value reads as the default, which is not stored; a value
    /// of another type is deleted and does the same.
    template <class T>
    T GetSetting(const QString& key, const std::function<T()>& defaultValueBuilder, bool forceResetCache = false)
    {
        if (const auto cached = _settingCache.constFind(key);
            !forceResetCache && cached != _settingCache.cend() && std::holds_alternative<T>(*cached))
            return std::get<T>(*cached);

        const auto stored = Read(key, Value(std::in_place_type<T>).index());
        T value = stored ? std::get<T>(*stored) : defaultValueBuilder();
        // What the other process may change is not remembered, or writing the same value again would be skipped.
        if (forceResetCache)
            _settingCache.remove(key);
        else
            _settingCache.insert(key, value);
        return value;
    }

    /// Also takes Text; null removes the key.
    template <class T>
    void SetSetting(const QString& key, const T& value)
    {
        if constexpr (std::is_same_v<T, Text>)
            Write(key, value.IsNull() ? Value() : Value(value.OrEmpty()));
        else
            Write(key, value);
    }

    /// For the keys that only the sync process writes.
    SettingsContainer& Container() { return _container; }

private:
    using Value = SettingsContainer::Value;

    template <class T>
    T Get(const char* key, T fallback);
    std::optional<Value> Read(const QString& key, std::size_t typeIndex);
    void Write(const QString& key, const Value& value);

    SettingsContainer _container;
    QHash<QString, Value> _settingCache;
};

} // namespace Velq
