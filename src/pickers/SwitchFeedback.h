#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

namespace tw {

class DiagnosticsLog;
class HotKeyRegistry;

// The optional frosted veil over every screen while a Scene opens: Escape
// shows the screens again early, the veil never stays longer than 15 s, and
// the ready sound plays when the Scene is ready with the veil still up.
// Without a compositor there is no veil: it would black out every screen.
// Main thread only; the application makes one.
class SwitchFeedback : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
public:
    static const QUrl view;
    static constexpr quint32 escapeID = 93;
    static constexpr Millis cap{15000};
    static inline const QString settingKey = QStringLiteral("switchFeedback");
    // The cue that says the Scene is ready: the sound theme's event id.
    static inline const QString readySound = QStringLiteral("complete");

    SwitchFeedback(const Platform &platform, HotKeyRegistry &registry, DiagnosticsLog *log = nullptr,
                   QObject *parent = nullptr);
    ~SwitchFeedback() override;

    bool isOn() const { return isOn_; }
    // Writes the setting on every assignment.
    void setOn(bool on);

    // The veil up, Escape armed, the cap started; nothing when off or already up.
    void begin();
    // The veil down and Escape free.
    void end();
    // The switch has ended: the veil down and, when it was still up, the ready sound.
    void finish();

    const std::vector<std::unique_ptr<Panel>> &panels() const { return panels_; }

signals:
    void isOnChanged();

private:
    Platform p_;
    HotKeyRegistry &registry_;
    DiagnosticsLog *log_;
    bool toldNoCompositor_ = false;
    bool isOn_ = false;
    std::vector<std::unique_ptr<Panel>> panels_;
};

} // namespace tw
