/*
 * Records a run in a file of text lines, on which the writing side holds an exclusive lock for as
 * long as it lives. The starting process creates the journal and passes its open descriptor to the
 * host, which appends to it. Readers follow the lines and test the lock: once it is free, a
 * journal without an end line means that the host died.
 */
#include "platform/background/RunJournal.h"

#include "core/Error.h"
#include "core/Guid.h"
#include "platform/LocalFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>

namespace Velq {
namespace {

constexpr auto Suffix = ".run";
constexpr int KeptSeconds = 600;

} // namespace

QString RunJournal::Folder()
{
    QString folder = LocalFolder::FilePath("runs");
    QDir().mkdir(folder);
    return folder;
}

RunJournal::RunJournal(const QString& name) : _file(Folder() + '/' + ToString(NewGuid()))
{
    const QByteArray draft = QFile::encodeName(_file.fileName());
    const QByteArray heading = "name " + name.toUtf8() + '\n';
    // The order matters. Readers list only names with the suffix, so the rename comes last, when
    // the file is locked and has its name line. Before that, a reader could take the run for dead.
    if (!_file.open(QIODevice::Append | QIODevice::Unbuffered) || flock(_file.handle(), LOCK_EX) != 0 ||
        _file.write(heading) != heading.size() || std::rename(draft, draft + Suffix) != 0) {
        const QString reason = _file.errorString();
        _file.remove();
        throw Error("The run cannot be recorded: " + reason);
    }
}

RunJournal::RunJournal(int descriptor)
{
    // The flag is set again so that programs started from here do not inherit the descriptor,
    // which would keep the lock held after this process ends.
    if (fcntl(descriptor, F_SETFD, FD_CLOEXEC) != 0 ||
        !_file.open(descriptor, QIODevice::Append | QIODevice::Unbuffered, QFile::AutoCloseHandle))
        throw Error("The run's journal was not handed over.");
}

int RunJournal::Bequeath()
{
    // Lets the descriptor survive exec. The lock belongs to the open file that both processes then
    // share, and is free only when both have closed it.
    fcntl(_file.handle(), F_SETFD, 0);
    return _file.handle();
}

void RunJournal::RecordHost()
{
    Append("host " + QByteArray::number(QCoreApplication::applicationPid()));
}

void RunJournal::RecordStart()
{
    // A steady-clock count, not a time of day, so changes to the system time do not move it.
    Append("start " + QByteArray::number(qint64(std::chrono::steady_clock::now().time_since_epoch().count())));
}

void RunJournal::RecordProgress(unsigned progress)
{
    Append("progress " + QByteArray::number(progress));
}

void RunJournal::RecordEnd()
{
    Append("end");
}

void RunJournal::Append(const QByteArray& line)
{
    // A full disk loses the line. The run's end still shows in the lock.
    _file.write(line + '\n');
}

QStringList RunRecord::Paths()
{
    const QDir folder(RunJournal::Folder());
    QStringList paths = folder.entryList({QString('*') + Suffix}, QDir::Files);
    for (QString& path : paths)
        path = folder.filePath(path);
    return paths;
}

std::vector<std::unique_ptr<RunRecord>> RunRecord::All()
{
    std::vector<std::unique_ptr<RunRecord>> records;
    for (const QString& path : Paths())
        records.push_back(std::make_unique<RunRecord>(path));
    return records;
}

void RunRecord::Prune()
{
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-KeptSeconds);
    for (const auto& record : All()) {
        // With a limit of 600 seconds, a journal last written 9 minutes ago stays and one of 11
        // minutes goes. A live host keeps its journal however old it is.
        if (!record->IsHostAlive() && record->LastWritten() < limit)
            QFile::remove(record->Path());
    }
}

RunRecord::RunRecord(const QString& path) : _file(path)
{
    // A file that cannot be opened counts as not alive, yet not as died either, since HasHostDied
    // asks for an open file.
    _alive = _file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    Refresh();
}

// A shared lock is refused while the writer holds its exclusive one. After the first success the
// rest is read one last time, and later calls return at once.
void RunRecord::Refresh()
{
    if (!_alive)
        return;
    // The lock comes first: once it is free, nothing more can be added.
    _alive = flock(_file.handle(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;

    QByteArrayList lines = (_unread + _file.readAll()).split('\n');
    // The last piece has no line break yet. From "progress 4\nprog" the first line is used, and
    // "prog" waits for the rest.
    _unread = lines.takeLast();
    for (const QByteArray& line : std::as_const(lines)) {
        const QByteArray value = line.mid(line.indexOf(' ') + 1);
        if (line.startsWith("name "))
            _name = QString::fromUtf8(value);
        else if (line.startsWith("host "))
            _processId = value.toLongLong();
        else if (line.startsWith("start "))
            _startStamp = value.toLongLong();
        else if (line.startsWith("progress "))
            _progress.push_back(value.toUInt());
        else if (line == "end")
            _ended = true;
    }
}

bool RunRecord::HasHostDied() const
{
    return _file.isOpen() && !_alive && !_ended;
}

} // namespace Velq
