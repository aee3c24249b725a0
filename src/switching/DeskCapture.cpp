#include "DeskCapture.h"

#include "engine/WindowEngine.h"

#include <QFileInfo>

namespace tw {

QList<CapturedWindow> capturableWindows(const WindowEngine &engine, Pid ownPid) {
    QList<CapturedWindow> windows;
    for (const AXWindow &w : engine.windows())
        if (!w.minimized && !w.appHidden && w.resizable && w.bundleID && !w.bundleID->isEmpty() && w.pid != ownPid)
            windows.append(CapturedWindow::from(w));
    return windows;
}

QString appName(Workspace *workspace, const QString &bundleID) {
    const QString path = workspace ? workspace->applicationPath(bundleID) : QString();
    if (path.isEmpty()) return bundleID;
    return QFileInfo(path).completeBaseName();
}

std::optional<DeskScene> captureDeskScene(const Platform &platform, const WindowEngine &engine, const QString &colour) {
    const Capture capture = capturePlaces(capturableWindows(engine, platform.ownPid), WindowEngine::displays(platform));
    if (capture.apps.isEmpty()) return std::nullopt;
    DeskScene scene;
    scene.id = QUuid::createUuid();
    scene.icon = QStringLiteral("briefcase");
    scene.colour = colour;
    scene.apps = capture.apps;
    scene.layout = DeskScene::LayoutKind::savedPositions;
    scene.layouts.insert(capture.key, capture.places);
    return scene;
}

std::optional<DeskScene> recaptureLayout(DeskScene scene, const Platform &platform, WindowEngine &engine) {
    engine.refresh();
    const Capture capture = capturePlaces(capturableWindows(engine, platform.ownPid), WindowEngine::displays(platform));
    if (capture.apps.isEmpty()) return std::nullopt;
    scene.apps = capture.apps;
    scene.layouts.insert(capture.key, capture.places);
    return scene;
}

} // namespace tw
