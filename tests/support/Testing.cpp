/*
 * File helpers for tests, and a log that is written to the local folder and read back from there.
 */
#include "support/Testing.h"

#include "core/Log.h"
#include "platform/LocalFolder.h"

#include <QFile>

namespace Velq::Testing {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    // Replaces existing content. A failed assertion ends just this function, so the calling test
    // carries on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

CapturedLog::CapturedLog()
{
    Log::Start({.Path = LocalFolder::FilePath("log.txt"), .Console = false});
}

CapturedLog::~CapturedLog()
{
    Log::Stop();
}

QString CapturedLog::Content() const
{
    return QString::fromUtf8(ReadFile(LocalFolder::FilePath("log.txt")));
}

} // namespace Velq::Testing
