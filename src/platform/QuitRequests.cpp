// SPDX-License-Identifier: GPL-3.0-or-later
// QuitRequests: the self-pipe between the quit signals and the event loop.
#include "platform/QuitRequests.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the handler and the event loop, read by the handler: a signal once a quit has
// begun ends the process.
volatile sig_atomic_t QuitBegun = 0;
int PipeRead = -1;
int PipeWrite = -1;
struct sigaction Earlier[QuitRequests::Signals.size()];

extern "C" void OnQuitSignal(int Number) {
    if (QuitBegun) {
        // Only async-signal-safe calls: the default action follows once this handler returns.
        signal(Number, SIG_DFL);
        raise(Number);
        return;
    }
    QuitBegun = 1;
    const int SavedErrno = errno;
    const unsigned char Byte = static_cast<unsigned char>(Number);
    // A full pipe already holds a request; nothing is lost by dropping this byte.
    [[maybe_unused]] const ssize_t Written = write(PipeWrite, &Byte, 1);
    errno = SavedErrno;
}

} // namespace

QuitRequests::QuitRequests(std::function<void()> Handler, QObject* Parent)
    : QObject(Parent), OnQuit(std::move(Handler)) {
    QuitBegun = 0;
    int Ends[2];
    if (pipe2(Ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        PipeRead = Ends[0];
        PipeWrite = Ends[1];
        Notifier = new QSocketNotifier(PipeRead, QSocketNotifier::Read, this);
        connect(Notifier, &QSocketNotifier::activated, this, [this] {
            unsigned char Bytes[16];
            while (read(PipeRead, Bytes, sizeof Bytes) > 0) {
            }
            Request();
        });
        for (size_t I = 0; I < Signals.size(); ++I) {
            struct sigaction Current {};
            if (sigaction(Signals[I], nullptr, &Current) != 0 || Current.sa_handler == SIG_IGN)
                continue;
            struct sigaction Action {};
            Action.sa_handler = OnQuitSignal;
            sigemptyset(&Action.sa_mask);
            Action.sa_flags = SA_RESTART;
            Installed[I] = sigaction(Signals[I], &Action, &Earlier[I]) == 0;
        }
    }
    if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
#if QT_CONFIG(sessionmanager)
        // The session ends (log-out, shut-down): quit as on a signal, without questions.
        connect(App, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { Request(); });
#endif
        connect(App, &QCoreApplication::aboutToQuit, this, [this] { Request(); });
    }
}

QuitRequests::~QuitRequests() {
    for (size_t I = 0; I < Signals.size(); ++I)
        if (Installed[I]) sigaction(Signals[I], &Earlier[I], nullptr);
    delete Notifier;
    if (PipeRead >= 0) close(PipeRead);
    if (PipeWrite >= 0) close(PipeWrite);
    PipeRead = PipeWrite = -1;
    QuitBegun = 0;
}

void QuitRequests::Request() {
    QuitBegun = 1;
    if (Taken) return;
    Taken = true;
    if (OnQuit) OnQuit();
}
