// SPDX-License-Identifier: GPL-3.0-or-later
// QuietQt: the benchmark programs with windows keep the offscreen platform's notes on what it
// cannot do (window hints, positions on a screen it does not have) and the note on a missing
// runtime folder out of their output; every other message is passed on.
#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>

inline void QuietOffscreenNotes(QtMsgType Type, const QMessageLogContext& Context,
                                const QString& Text) {
    if (Text.startsWith(QStringLiteral("This plugin does not support")) ||
        Text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fputs(qFormatLogMessage(Type, Context, Text).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}
