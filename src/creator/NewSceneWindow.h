#pragma once

#include "creator/NewSceneForm.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace tw {

class WindowFit;

class DesignContext;

// The "New Scene" window: a fixed 820 × 672 window holding one form. Every
// opening that asks for a fresh form ("openingNewScene") throws the old form
// away; a plain open brings the window forward as it is.
class NewSceneWindow : public QObject {
    Q_OBJECT
public:
    NewSceneWindow(SceneLibrary *library, CreatorDesk *desk, Settings *settings, DesignContext *design,
                   QObject *parent = nullptr);
    ~NewSceneWindow() override;

    // The application's switch request (no failure report on the main screen).
    std::function<void(const DeskScene &)> switchTo = [](const DeskScene &) {};

    // A new form from its first values, also while the window is open.
    void openingNewScene();
    // Shows the window (a form is made when there is none).
    void open();
    void close();

    QQuickWindow *window() const { return window_.get(); }
    NewSceneForm *form() const { return form_; }
    QQuickItem *view() const { return view_; }
    // Problems of the last build of the view (empty when it loaded).
    QStringList errors() const { return errors_; }

private:
    void build();

    SceneLibrary *library_;
    CreatorDesk *desk_;
    Settings *settings_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    WindowFit *fit_ = nullptr; // the window's
    QPointer<NewSceneForm> form_;
    QPointer<QQuickItem> view_;
    QStringList errors_;
};

} // namespace tw
