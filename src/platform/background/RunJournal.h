#pragma once

#include <QDateTime>
#include <QFile>

#include <memory>
#include <vector>

namespace Velq {

/// How a host tells the application about one run: a small file in the local folder, to which it adds a line per event.
///
/// The file is locked from before it gets its name until the host's last moment. A journal that is not locked and has
/// no last line is therefore that of a host that died, which anybody can tell at any later time, even after a power
/// cut.
class RunJournal
{
public:
    /// The host's command-line option that names the descriptor of a journal which the application began for it.
    static constexpr auto DescriptorOption = "journal-descriptor";

    static QString Folder();

    /// Begins the journal of a run of the registration `name`. Throws Error.
    explicit RunJournal(const QString& name);
    /// Goes on with an inherited journal. Throws Error.
    explicit RunJournal(int descriptor);

    /// Lets the next child process inherit the journal, lock and all, and yields its descriptor.
    int Bequeath();

    void RecordHost();
    /// The run's turn has come. It has read nothing so far.
    void RecordStart();
    void RecordProgress(unsigned progress);
    void RecordEnd();

private:
    void Append(const QByteArray& line);

    QFile _file;
};

/// What a run's journal has said so far.
class RunRecord
{
public:
    /// The paths of the journals in the local folder.
    static QStringList Paths();
    static std::vector<std::unique_ptr<RunRecord>> All();
    /// Removes the journals of runs so long over that every application has had its chance to read them.
    static void Prune();

    explicit RunRecord(const QString& path);

    /// Takes in what was added since the last time.
    void Refresh();

    QString Path() const { return _file.fileName(); }
    const QString& Name() const { return _name; }
    /// 0 until the host has come up.
    qint64 ProcessId() const { return _processId; }
    /// Orders the runs by their turns; 0 while the run waits for its own.
    qint64 StartStamp() const { return _startStamp; }
    const std::vector<unsigned>& Progress() const { return _progress; }
    QDateTime LastWritten() const { return _file.fileTime(QFile::FileModificationTime); }

    bool IsHostAlive() const { return _alive; }
    /// The host is gone, and left before its run had an outcome.
    bool HasHostDied() const;

private:
    QFile _file;
    QByteArray _unread;
    QString _name;
    qint64 _processId = 0;
    qint64 _startStamp = 0;
    std::vector<unsigned> _progress;
    bool _alive = false;
    bool _ended = false;
};

} // namespace Velq
