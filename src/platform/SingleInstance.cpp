/*
 * Makes one process the holder of an flock in the local folder and lets later ones reach it over a
 * local socket. A process that fails to get the lock connects, sends one byte for its kind of
 * activation and waits for an answer. Lock and hand-over are tried in turn until one works or
 * patience runs out. The lock holder listens, answers each request and emits it as Activated.
 */
#include "platform/SingleInstance.h"

#include "core/Error.h"
#include "core/Log.h"
#include "platform/LocalFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/file.h>

namespace Velq {
namespace {

constexpr char LaunchRequest = 'L';
constexpr char ProtocolRequest = 'P';

/// Not in the local folder itself, whose path may be longer than a socket's can be.
QString SocketAddress()
{
    // The canonical path gives two spellings of one folder the same hash, and so the same socket.
    const QByteArray folder = QFileInfo(LocalFolder::Path()).canonicalFilePath().toUtf8();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/velq-" +
           QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
}

bool HandOver(const QString& address, ActivationKind kind)
{
    QLocalSocket socket;
    socket.connectToServer(address);
    // A connection alone proves little, as the system accepts it before the other event loop runs.
    // Only the answer shows that the request was read.
    return socket.waitForConnected(1000) &&
           socket.putChar(kind == ActivationKind::Protocol ? ProtocolRequest : LaunchRequest) &&
           socket.waitForReadyRead(10'000);
}

} // namespace

bool SingleInstance::ClaimOrHandOver(ActivationKind kind)
{
    _lock.setFileName(LocalFolder::FilePath("velq.lock"));
    if (!_lock.open(QIODevice::Append))
        throw Error(_lock.fileName() + " cannot be opened: " + _lock.errorString());

    // The other process may be just starting, and not listen yet, or just ending, and not listen any more.
    const QString address = SocketAddress();
    for (const QDeadlineTimer patience(std::chrono::seconds(15)); !patience.hasExpired(); QThread::msleep(50)) {
        // The system drops the lock when its holder ends, even by a crash, so the file itself may
        // stay behind.
        if (flock(_lock.handle(), LOCK_EX | LOCK_NB) == 0) {
            Listen(address);
            return true;
        }
        if (HandOver(address, kind))
            return false;
    }
    throw Error("Velq is already running but does not answer.");
}

void SingleInstance::Listen(const QString& address)
{
    // A crashed process leaves its socket file, on which listening would fail. Only the lock
    // holder gets here.
    QLocalServer::removeServer(address);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(address))
        Log::Warning("A second launch will not reach this one: " + _server.errorString());

    connect(&_server, &QLocalServer::newConnection, this, [this] {
        QLocalSocket* socket = _server.nextPendingConnection();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const bool protocol = socket->readAll().startsWith(ProtocolRequest);
            // Answered before the signal, so that the other process need not wait for what the
            // slots do.
            socket->putChar('\n');
            socket->flush();
            emit Activated(protocol ? ActivationKind::Protocol : ActivationKind::Launch);
        });
    });
}

} // namespace Velq
