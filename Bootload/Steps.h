#pragma once

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// Named steps of an update, where a test can stand in for what the field does to it:
// PRESSDECK_BOOTLOAD_CUT=<step> kills the process there, as hard as pulling the plug can
// from user space; PRESSDECK_BOOTLOAD_PAUSE=<step> stops it there until it is continued
// (the test changes the stick's file meanwhile, as a flaky stick would).
namespace Steps {

inline void reached(const QByteArray &step)
{
    static const QByteArray cut = qgetenv("PRESSDECK_BOOTLOAD_CUT");
    static const QByteArray pause = qgetenv("PRESSDECK_BOOTLOAD_PAUSE");
    if (cut.isEmpty() && pause.isEmpty())
        return;
    std::fflush(nullptr);
    if (cut == step)
        ::kill(::getpid(), SIGKILL);
    if (pause == step)
        ::kill(::getpid(), SIGSTOP);
}

} // namespace Steps
