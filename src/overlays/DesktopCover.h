#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

namespace tw {

// Hides the desktop's icons under a copy of each screen's desktop picture,
// one panel per screen just above the icons. Rebuilt on every call and, while
// on, after every display change. Main thread only.
class DesktopCover : public QObject {
    Q_OBJECT
public:
    static const QUrl view;

    explicit DesktopCover(const Platform &platform, QObject *parent = nullptr);

    void coverDesktop(bool on);
    bool isCovered() const { return !panels_.empty(); }
    const std::vector<std::unique_ptr<Panel>> &panels() const { return panels_; }

private:
    Platform p_;
    std::vector<std::unique_ptr<Panel>> panels_;
    bool watching_ = false;
};

} // namespace tw
