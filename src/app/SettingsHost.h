#pragma once

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <functional>
#include <memory>

namespace tw {

class WindowFit;

class Opener;
class Settings;
class SettingsView;
class SoundDevices;
class SwitchFeedback;
class TidewellApp;
class X11DeskFacts;

// The language the program starts in: the one chosen in the settings
// ("AppleLanguages"), else the desk's.
QLocale startLanguage(const Settings &settings);

// The "Tidewell Settings" window: one for the process. Opening it while it is
// open brings it forward; each opening after a close starts the content
// afresh (first page, empty search, the badge counted at once).
class SettingsHost : public QObject {
    Q_OBJECT
public:
    // xDisplay: the display the setup checks read; empty reads none. opener may be null.
    SettingsHost(TidewellApp &app, QByteArray xDisplay, Opener *opener, QObject *parent = nullptr);
    ~SettingsHost() override;

    // Opens the setup guide window.
    std::function<void()> showSetup = [] {};
    // The desk's sound devices for the Scene editor; none hides its sound rows.
    SoundDevices *sound = nullptr;
    // The switch veil, once the presentation is made; none hides its card.
    SwitchFeedback *switchFeedback = nullptr;
    // Applies a stored appearance ("system", "light", "dark") to every window.
    std::function<void(const QString &appearance)> applyAppearance = [](const QString &) {};

    // False, with nothing shown, when the content cannot be made.
    bool open();
    void close();

    // The window's content.
    QUrl content{QStringLiteral("qrc:/qt/qml/Tidewell/Settings/qml/SettingsWindow.qml")};

    QQuickWindow *window() const { return window_.get(); }
    SettingsView *view() const { return view_.get(); }
    // Problems of the last build of the content (empty when it loaded).
    QStringList errors() const { return errors_; }

private:
    void build();
    void closed();

    TidewellApp &app_;
    Opener *opener_;
    std::unique_ptr<X11DeskFacts> facts_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    WindowFit *fit_ = nullptr; // the window's
    std::unique_ptr<SettingsView> view_;
    QPointer<QQuickItem> item_;
    QStringList errors_;
};

} // namespace tw
