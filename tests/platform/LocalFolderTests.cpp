/*
 * Checks that the local folder is closed to other users and that neither a file name nor a
 * symbolic link leads out of it.
 */
#include "core/Error.h"
#include "platform/LocalFolder.h"
#include "support/Testing.h"

#include <QFile>

namespace Velq {
namespace {

TEST(LocalFolder, IsPrivateAndNoNameLeadsOutOfIt)
{
    const QString folder = LocalFolder::Path();
    // The mask 0x77 covers the group and other bits of QFile's permissions.
    EXPECT_EQ(QFile::permissions(folder).toInt() & 0x77, 0);
    for (const char* name : {"", "..", "../x", "/etc/passwd", "a/b"})
        EXPECT_THROW(LocalFolder::FilePath(name), ArgumentError) << name;

    QFile::link("/etc/passwd", folder + "/link");
    EXPECT_TRUE(LocalFolder::Contains(folder + "/not-there-yet.pdf"));
    // The link lies inside but points outside, and "-other" merely shares the folder's prefix, so
    // comparing path strings would not do.
    for (const QString& outside : {folder + "/link", folder + "/../x", folder + "-other/x", folder})
        EXPECT_FALSE(LocalFolder::Contains(outside)) << outside.toStdString();
}

} // namespace
} // namespace Velq
