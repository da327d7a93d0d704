/*
 * Finds and creates the data folder, and checks names and paths against it. FilePath and Contains
 * both go through Path, so either may create the folder or throw when that fails.
 */
#include "platform/LocalFolder.h"

#include "core/Error.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>

namespace Velq::LocalFolder {
namespace {

QString Resolved(const QString& path)
{
    // With an error code the call does not throw; a path that cannot be resolved comes back empty.
    std::error_code unreadable;
    return QString::fromStdString(std::filesystem::weakly_canonical(path.toStdString(), unreadable).string());
}

} // namespace

QString Path()
{
    QString path = qEnvironmentVariable("VELQ_DATA_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velq";
    path = QDir::cleanPath(QDir(path).absolutePath());

    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        throw Error("The folder " + path + " cannot be created.");
    // Also narrows a folder that existed before.
    if (QFile::permissions(path).testAnyFlags(QFile::ExeGroup | QFile::ExeOther | QFile::ReadGroup | QFile::ReadOther))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString FilePath(const QString& name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains(QChar::Null))
        throw ArgumentError("\"" + name + "\" is not the name of a file in the local folder.");
    return Path() + '/' + name;
}

bool Contains(const QString& path)
{
    // The slash keeps a sibling such as "velq2" from passing as inside "velq". The folder itself
    // does not count as inside.
    return Resolved(path).startsWith(Resolved(Path()) + '/');
}

} // namespace Velq::LocalFolder
