#pragma once

#include <QByteArray>
#include <QString>

// The simulator's control socket: a unix stream socket at <root>/presssim.ctl.
// A client writes command lines, closes its sending side and reads the
// replies until the simulator closes the connection.
namespace ControlChannel {

QString socketPath(const QString &root);

// Listening socket (non-blocking, close-on-exec); -1 and a reason on failure.
// A socket file left behind by a dead simulator is replaced; a live one is not.
int listenAt(const QString &path, QString *error);

// Connected socket; -1 and a reason on failure.
int connectTo(const QString &path, QString *error);

// Client side: sends one command and returns the reply. False when the
// simulator could not be reached or did not answer within timeoutMs.
bool send(const QString &root, const QString &command, QByteArray *reply, QString *error,
          int timeoutMs = 5000);

}
