#pragma once

#include <QString>

/// The folder that holds the database, the settings, the logs and the tickets' files.
namespace Velq::LocalFolder {

/// `$VELQ_DATA_DIR`, or else `$XDG_DATA_HOME/velq`. Created on first use, for the user's eyes only.
QString Path();

/// The path of the file `name` directly in the folder. Throws ArgumentError for a name that would lead anywhere else.
QString FilePath(const QString& name);

/// Whether `path` lies inside the folder once ".." and symbolic links are resolved.
bool Contains(const QString& path);

} // namespace Velq::LocalFolder
