#pragma once

#include "core/BindableBase.h"

namespace Velq {

/// What the dashboard and the loading screen both show of a synchronisation run.
class SyncWatcherViewModel : public BindableBase
{
public:
    bool IsSyncing() const { return _isSyncing; }
    bool IsNotSyncing() const { return !_isSyncing; }
    void SetIsSyncing(bool value);

    /// From 0 to 100.
    unsigned SyncProgress() const { return _syncProgress; }
    void SetSyncProgress(unsigned value) { Set(_syncProgress, value, "SyncProgress"); }

    /// The message is that of a failed run.
    bool HasSyncFailed() const;

    /// A progress report of either registration.
    virtual void UpdateSyncStatus(unsigned progress);
    /// A run of either registration has ended, well or badly.
    virtual void OnSyncComplete();

protected:
    /// `messageProperty` is the name under which the subclass offers the message.
    explicit SyncWatcherViewModel(const char* messageProperty) : _messageProperty(messageProperty) {}

    const QString& Message() const { return _message; }
    void SetMessage(const QString& value) { Set(_message, value, _messageProperty); }

    /// What the sync process last said, unless that was that all went well. Unless a run may still be making it, a
    /// progress message reads as the failure that it is.
    static QString UnfinishedStatus(bool runInFlight);
    static QString LastSyncText();

private:
    const char* _messageProperty;
    QString _message;
    bool _isSyncing = false;
    unsigned _syncProgress = 0;
};

} // namespace Velq
