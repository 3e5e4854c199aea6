#pragma once

#include <QString>

// The telemetry settings of one press, read from a small INI file of the
// configuration tree. Anything missing or damaged leaves telemetry off.
struct TelemetryConfig {
    bool enabled = false;
    QString host;
    int port = 1883;
    bool tls = false;
    QString caFile;
    QString user;
    QString password;
    QString pressName;
    QString topicPrefix = QStringLiteral("pressdeck");
    int queueLimit = 1000;   // production events kept while the broker is away
    int keepAlive = 30;      // s; the broker sends the last will after 1.5 times this
    int retryMax = 30;       // s; reconnects back off from 1 s up to this

    // "<prefix>/<press name>/"
    QString topic(const QString &leaf) const;

    // Reads file; why says what kept telemetry off (empty when enabled).
    static TelemetryConfig load(const QString &file, QString *why = nullptr);
};
