/*
 * Opens URLs through QDesktopServices, turning a file path into a file URL first.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>

namespace Velq::Launcher {

bool LaunchUri(const QUrl& uri)
{
    return QDesktopServices::openUrl(uri);
}

bool LaunchFile(const QString& path)
{
    return LaunchUri(QUrl::fromLocalFile(path));
}

} // namespace Velq::Launcher
