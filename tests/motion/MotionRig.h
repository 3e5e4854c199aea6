#pragma once

// Machine control under test: a fresh panel root, a real pseudo-terminal where
// the controller port is expected (so the link opens at once), and the module
// started through its real init().

#include "PtyPeer.h"
#include "TestPanel.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaMotion.h"
#include "ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <memory>

// Captures debug lines while alive.
class LogCatcher
{
public:
    LogCatcher()
    {
        s_current = this;
        m_prev = qInstallMessageHandler(&LogCatcher::handler);
    }
    ~LogCatcher()
    {
        qInstallMessageHandler(m_prev);
        s_current = nullptr;
    }
    QStringList lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
    {
        if (s_current) {
            s_current->lines << msg;
            if (s_current->m_prev && type != QtDebugMsg)
                s_current->m_prev(type, ctx, msg);
        }
    }
    static inline LogCatcher *s_current = nullptr;
    QtMessageHandler m_prev = nullptr;
};

// The link of the module under test, found on the bus as the screens find it.
inline ZuzAvazaSerial *the_link()
{
    return qobject_cast<ZuzAvazaSerial *>(BaseModule::get_module(QStringLiteral("ZuzAvazaSerial")));
}

// Lines waiting in the link's batch buffer.
inline QStringList queued_lines()
{
    const ZuzAvazaSerial *link = the_link();
    return link ? link->queued_lines() : QStringList();
}

// A status report of 15 fields carrying number = value, as the controller sends it.
inline QByteArray status_report(int number, int value)
{
    QStringList fields{QStringLiteral("$%1=%2").arg(number).arg(value)};
    while (fields.size() < 15)
        fields << QStringLiteral("$%1=0").arg(200 + fields.size());
    return fields.join(QStringLiteral("##")).toLatin1() + '\n';
}

// The wire form of a controller line, computed here independently of the link.
inline QString on_wire(const QString &line)
{
    int x = 0;
    for (char c : line.toLatin1())
        x ^= static_cast<unsigned char>(c);
    return line + QLatin1Char('*') + QString::number(x) + QLatin1Char('\n');
}

inline QStringList on_wire(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << on_wire(l);
    return out;
}

class MotionRig
{
public:
    MotionRig() { QDir().mkpath(productionDir()); }
    ~MotionRig()
    {
        // The module goes first: it closes the port before the far end disappears.
        motion.reset();
        controller.reset();
    }

    QString techPath() const { return panel.projectDir() + QStringLiteral("/Config/TechLibrary/"); }
    QString productionDir() const { return techPath() + QStringLiteral("Production"); }
    QString recordFile() const { return productionDir() + QStringLiteral("/ProductionCount.ini"); }
    QString portPath() const { return panel.root() + QStringLiteral("/dev/ttyS3"); }

    // Creates the module and runs init(); with quiet, the sleep timer and the start-up
    // download are stopped so a test sees only its own lines.
    ZuzAvazaMotion *start(bool quiet = true)
    {
        if (!controller) {
            controller.reset(new PtyPeer(portPath()));
            controller->open();
        }
        motion.reset(new ZuzAvazaMotion);
        motion->set_shutdown_pause(0);   // nothing is left to settle when a case ends
        motion->init();
        // The port opens after its wait, on a timer: a test talks to an open line.
        QElapsedTimer opening;
        opening.start();
        while (!motion->m_pZuzAvazaSerial->is_open() && opening.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (quiet) {
            motion->m_timerE05->stop();
            motion->m_timerIniPara->stop();
        }
        return motion.get();
    }

    void setStore(const QStringList &pairs) const
    {
        for (const QString &p : pairs) {
            const int eq = p.indexOf(QLatin1Char('='));
            panel.setPara(p.left(eq), p.mid(eq + 1));
        }
    }

    TestPanel panel;
    // The far end of the line; unless a test sets one up before start(), it takes
    // whatever the panel writes and never answers, so queued lines stay in the buffer.
    std::unique_ptr<PtyPeer> controller;
    std::unique_ptr<ZuzAvazaMotion> motion;
};
