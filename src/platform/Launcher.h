#pragma once

#include <QUrl>

/// Hands something to the desktop's default application for it, and says whether one took it.
namespace Velq::Launcher {

bool LaunchUri(const QUrl& uri);
bool LaunchFile(const QString& path);

} // namespace Velq::Launcher
