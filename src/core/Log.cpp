/*
 * Sends log lines to a rolling file, the console or both through one shared spdlog logger. Start
 * builds the logger and publishes it, Stop withdraws it, and Write drops messages while there is
 * none. The base sink holds its mutex around sink_it_, so the file and its day need no lock of
 * their own.
 */
#include "core/Log.h"

#include "core/Error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace Velq::Log {
namespace {

/// spdlog rolls a file by day or by size; this one does both.
class RollingFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit RollingFileSink(const Options& options) : _options(options), _file(options.Path)
    {
        // Takes the day from the existing file, so one left from an earlier day is rolled at the
        // first line after a restart.
        const QFileInfo existing(options.Path);
        _day = existing.exists() ? existing.lastModified().date() : QDate::currentDate();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        const QDate today = QDate::currentDate();
        // Checked before writing, so a line lands in its own day's file; a file may pass the size
        // limit by its last line.
        if (_file.size() > 0 && (today != _day || _file.size() >= _options.FileSizeLimit))
            Roll();
        _day = today;

        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        // A full disk loses the line and nothing else; the next one tries again.
        if (_file.isOpen() || _file.open(QIODevice::Append | QIODevice::Unbuffered))
            _file.write(line.data(), qint64(line.size()));
    }

    // The file is opened unbuffered, so there is nothing to flush.
    void flush_() override {}

private:
    void Roll()
    {
        _file.close();
        const QFileInfo current(_options.Path);
        const QString suffix = "." + current.suffix();
        const QString ofAnyDay = current.completeBaseName() + "-";
        const QString ofThisDay = ofAnyDay + _day.toString("yyyyMMdd");
        QDir folder = current.dir();
        QStringList rolled = folder.entryList({ofAnyDay + "[0-9]*" + suffix}, QDir::Files, QDir::Name);

        QString name = ofThisDay + suffix;
        if (!rolled.isEmpty() && rolled.last().startsWith(ofThisDay)) {
            // Names sort by day, then number. After the plain "<day>.txt" the three characters
            // read are "txt", which count as 0, so "_001" follows; after "_001" comes "_002".
            const int last = rolled.last().mid(ofThisDay.size() + 1, 3).toInt();
            name = ofThisDay + QString::asprintf("_%03d", last + 1) + suffix;
        }
        // If the rename fails, the next write reopens the same file and appends to it.
        if (folder.rename(current.fileName(), name))
            rolled.append(name);
        // Stops one short of the limit to leave room for the current file: 31 keeps 30 rolled
        // ones.
        while (!rolled.isEmpty() && rolled.size() >= _options.RetainedFiles)
            folder.remove(rolled.takeFirst());
    }

    const Options _options;
    QFile _file;
    QDate _day;
};

std::atomic<std::shared_ptr<spdlog::logger>> logger;

void Write(spdlog::level::level_enum level, const char* tag, const QString& message)
{
    // The loaded pointer keeps the logger alive for this call even if Stop runs meanwhile.
    if (const auto target = logger.load())
        target->log(level, (QLatin1String(tag) + "] " + message).toStdString());
}

} // namespace

void Start(const Options& options)
{
    // Each pattern ends where the level's three letters begin; spdlog has no flag for those, so Write supplies them.
    auto started = std::make_shared<spdlog::logger>("velq");
    if (!options.Path.isEmpty()) {
        started->sinks().push_back(std::make_shared<RollingFileSink>(options));
        started->sinks().back()->set_pattern("%Y-%m-%d %H:%M:%S.%e %z [%v");
    }
    if (options.Console) {
        started->sinks().push_back(std::make_shared<spdlog::sinks::stdout_sink_mt>());
        started->sinks().back()->set_pattern("[%H:%M:%S %v");
    }
    // Published only once its sinks and patterns are set, so no other thread logs through a
    // half-built logger.
    logger = started;
}

void Stop()
{
    logger.store(nullptr);
}

void Information(const QString& message)
{
    Write(spdlog::level::info, "INF", message);
}

void Warning(const QString& message)
{
    Write(spdlog::level::warn, "WRN", message);
}

void Error(const QString& message, const std::exception_ptr& failure)
{
    Write(spdlog::level::err, "ERR", failure ? message + '\n' + DetailsOf(failure) : message);
}

} // namespace Velq::Log
