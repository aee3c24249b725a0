#pragma once

#include "engine/WindowEngine.h"
#include "platform/Platform.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>

namespace tw {

// The name notes and messages give an application: the Name of its desktop
// entry as the desk lists it (running or installed), else the id itself.
QString appName(Workspace &workspace, const QString &bundleID);

// The first running application with this bundle id.
std::optional<RunningApp> runningApp(Workspace &workspace, const QString &bundleID);

// Starts the application in the background (or asks a running one to open a
// window) and waits until the desk lists it as running, at most `limit`: an
// application that never comes up is a failed open, not an endless wait.
// `arguments` go to a start (a running application is only asked for a window).
QCoro::Task<bool> openApplication(Platform platform, QString bundleID, Millis limit, QStringList arguments = {});

// Until every application owns a listed window, or the timeout passed.
QCoro::Task<> waitForWindows(Platform platform, QPointer<WindowEngine> engine, QStringList apps, Millis timeout);
// Until none of the applications is hidden, at most 20 short waits.
QCoro::Task<> waitUntilShown(Platform platform, QList<Pid> apps);
// Until no listed window of the applications is minimised, at most 20 short
// waits: a desk that brings windows back from minimised on its own time
// (X11) must have them back before their frames are read or written.
QCoro::Task<> waitUntilRestored(Platform platform, QPointer<WindowEngine> engine, QList<Pid> apps);
// Hides again any of them that shows itself, for at most 20 rounds.
QCoro::Task<> keepHidden(Platform platform, QList<Pid> apps);

} // namespace tw
