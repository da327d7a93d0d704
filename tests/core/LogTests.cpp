/*
 * Checks the log by reading back its files: the form of a line, and how files roll over and are
 * dropped.
 */
#include "core/Log.h"
#include "platform/LocalFolder.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>

namespace Velq {
namespace {

using namespace Testing;

TEST(Log, WritesTimeLevelAndMessage)
{
    const CapturedLog log;
    Log::Information("100% {done}");
    // The offset may be -05:00 or -06:00, for summer and winter time. Percent signs and braces
    // must come through as plain text.
    EXPECT_THAT(log.Content().toStdString(),
                testing::MatchesRegex("[0-9-]{10} [0-9:]{8}\\.[0-9]{3} -0[56]:00 \\[INF\\] 100% \\{done\\}\n"));
}

TEST(Log, RollsByDayAndBySizeAndKeepsTheNewestFiles)
{
    const QString path = LocalFolder::FilePath("log.txt");
    WriteFile(path, "old\n");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::Append));
    // The old file is named after this date when it is rolled away.
    old.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(12, 0)), QFile::FileModificationTime);
    old.close();

    // Every line is longer than 10 bytes, so each fills a file, and of six lines the files with 4,
    // 5 and 6 remain.
    Log::Start({.Path = path, .Console = false, .FileSizeLimit = 10, .RetainedFiles = 3});
    Log::Information("line 1");
    EXPECT_EQ(ReadFile(LocalFolder::FilePath("log-20200102.txt")), "old\n");
    for (int line = 2; line <= 6; ++line)
        Log::Information("line " + QString::number(line));
    Log::Stop();

    const QStringList files = QDir(LocalFolder::Path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_THAT(QString(ReadFile(LocalFolder::FilePath(files[index]))),
                    HasText("line " + QString::number(index + 4)));
}

} // namespace
} // namespace Velq
