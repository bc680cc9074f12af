// SPDX-License-Identifier: GPL-3.0-or-later
// QuitRequests: SIGTERM, SIGINT and SIGHUP, and the desktop session asking the program to quit,
// reach the event loop as one call. The signal handler only writes the signal's number to a
// pipe, which a socket notifier reads in the event loop. Once a quit has begun, a further
// signal ends the process at once by the signal's default action; every file the program
// writes goes to a temporary file that is renamed over its target, so that leaves each file
// either as it was or as it was meant to be.
#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

class QuitRequests : public QObject {
public:
    static constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};

    // OnQuit runs in the event loop, once for the first request (later ones are not passed
    // on). A signal that was ignored when the program started (nohup) stays ignored.
    explicit QuitRequests(std::function<void()> OnQuit, QObject* Parent = nullptr);
    // Puts the signals' earlier handling back.
    ~QuitRequests() override;
    QuitRequests(const QuitRequests&) = delete;
    QuitRequests& operator=(const QuitRequests&) = delete;

    // Runs the request now (the session's quit request; tests). A signal from here on ends
    // the process at once.
    void Request();

private:
    std::function<void()> OnQuit;
    QSocketNotifier* Notifier = nullptr;
    bool Taken = false;
    std::array<bool, Signals.size()> Installed{};
};
