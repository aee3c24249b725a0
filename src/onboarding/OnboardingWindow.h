#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace tw {

class WindowFit;

class DesignContext;
class LanguageMenu;
class OnboardingView;

// The setup window, "Welcome to Tidewell": 780 × 512, made once and kept;
// closing it only hides it, so an opening later shows the wizard as it was.
class OnboardingWindow : public QObject {
    Q_OBJECT
public:
    // The view and the language menu stay the caller's.
    OnboardingWindow(OnboardingView *view, LanguageMenu *language, DesignContext *design, QObject *parent = nullptr);
    ~OnboardingWindow() override;

    // Shows the window centred on the primary screen, in front; the first
    // time with the wizard on the step a returning user left off at.
    void open();
    void close();

    QQuickWindow *window() const { return window_.get(); }
    QQuickItem *root() const { return root_; }
    // Problems of building the view (empty when it loaded).
    QStringList errors() const { return errors_; }

private:
    OnboardingView *view_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    WindowFit *fit_ = nullptr; // the window's
    QPointer<QQuickItem> root_;
    QStringList errors_;
    bool shown_ = false;
};

} // namespace tw
