#include "panel/MenuBarExtra.h"
#include "platform/DeskSpace.h"
#include "platform/Taskbar.h"

#include "platform/Tray.h"
#include "ui/design/DesignContext.h"
#include "ui/design/SornMark.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStyleHints>

namespace tw {

MenuBarExtra::MenuBarExtra(const Platform &platform, PanelModel &model, Tray &tray, DesignContext &design,
                           QObject *parent)
    : QObject(parent), platform_(platform), model_(model), tray_(tray), design_(design),
      engine_(std::make_unique<QQmlEngine>()) {
    DesignContext::install(*engine_, &design_);
    model_.dismiss = [this] { close(); };
    connect(&model_, &PanelModel::changed, this, &MenuBarExtra::refreshIcon);
    connect(&tray_, &Tray::activated, this, &MenuBarExtra::iconClicked);
    // Another application taking the focus closes the panel, also where the
    // desk's focus change never reaches Qt.
    if (platform_.workspace)
        connect(platform_.workspace, &Workspace::notified, this, [this](WorkspaceEvent event, Pid pid) {
            if (event == WorkspaceEvent::didActivateApplication && pid != platform_.ownPid && isOpen()) close();
        });
}

MenuBarExtra::~MenuBarExtra() {
    model_.dismiss = [] {};
    delete view_;
    window_.reset();
}

void MenuBarExtra::start() {
    // Closed, the panel's values wait for it to open.
    model_.setShown(isOpen());
    refreshIcon();
    tray_.setVisible(true);
}

void MenuBarExtra::refreshIcon() {
    const bool flat = model_.paused();
    if (!iconDrawn_ || flat != flat_) {
        flat_ = flat;
        iconDrawn_ = true;
        tray_.setIcon(menuBarMarkImage(flat, 2));
    }
    const auto scene = model_.currentScene();
    const QString label = scene ? scene->name : tr("Tidewell");
    if (label != label_) {
        label_ = label;
        tray_.setLabel(label);
    }
}

bool MenuBarExtra::isOpen() const { return window_ && window_->isVisible(); }

void MenuBarExtra::toggle() {
    if (isOpen())
        close();
    else
        open();
}

void MenuBarExtra::iconClicked() {
    // The second click of a double click finds the panel as the first left
    // it and is one click with it. A click elsewhere between the two (which
    // the desk still counts as a double click) closed the panel: the second
    // is a click of its own.
    const std::optional<Millis> now = platform_.clock ? std::optional(platform_.clock->monotonicNow()) : std::nullopt;
    const Millis doubleClick(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool second = now && lastClick_ && *now - *lastClick_ < doubleClick && isOpen() == leftOpen_;
    lastClick_ = now;
    if (second) return;
    toggle();
    leftOpen_ = isOpen();
}

int MenuBarExtra::room(std::optional<QRect> icon, QPoint pointer, QRect screen) {
    const int above = (icon ? icon->top() - gap : pointer.y() - pointerGap) - screen.top();
    const int below = screen.bottom() + 1 - (icon ? icon->bottom() + gap : pointer.y() + pointerGap);
    return std::max({above, below, 0});
}

QRect MenuBarExtra::placement(std::optional<QRect> icon, QPoint pointer, QSize size, QRect screen) {
    // Never over the icon: a panel taller than the room on either side is cut
    // to the larger room (its content scrolls) and drops into it.
    const int top = icon ? icon->top() - gap : pointer.y() - pointerGap;
    const int bottom = icon ? icon->bottom() + gap : pointer.y() + pointerGap;
    const int above = top - screen.top(), below = screen.bottom() + 1 - bottom;
    const bool up = size.height() > below && above > below;
    size.setHeight(std::max(0, std::min(size.height(), std::max(above, below))));
    QPoint at((icon ? icon->center().x() : pointer.x()) - size.width() / 2, up ? top - size.height() : bottom);
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return QRect(at, size);
}

void MenuBarExtra::fitWindow() {
    if (!window_ || !view_) return;
    const QSize size(qCeil(view_->width()), qCeil(view_->height()));
    if (!size.isValid() || size.isEmpty()) return;
    // Placed again at each change of size: a page chosen on opening or a
    // notice coming or going must not leave it away from the icon.
    const QRect frame = placement(icon_, pointer_, size, area_);
    if (window_->geometry() != frame) window_->setGeometry(frame);
}

void MenuBarExtra::open() {
    model_.setShown(true);
    if (!window_) {
        window_ = std::make_unique<QQuickWindow>();
        window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window_->setTitle(tr("Tidewell"));
        window_->setColor(Qt::transparent);
        QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/tidewell/panel/MenuPanel.qml")));
        QObject *object = component.createWithInitialProperties({{"panel", QVariant::fromValue(&model_)}});
        view_ = qobject_cast<QQuickItem *>(object);
        if (!view_) {
            qWarning("%s", qPrintable(component.errorString()));
            delete object;
            window_.reset();
            return;
        }
        view_->setParentItem(window_->contentItem());
        connect(view_, &QQuickItem::heightChanged, this, &MenuBarExtra::fitWindow);
        // Closes once the focus, which it had, goes to any other window.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
            if (focus == window_.get())
                wasActive_ = true;
            else if (wasActive_ && isOpen())
                close();
        });
    }
    // The application the user was in, before the panel takes the focus.
    std::optional<RunningApp> frontmost;
    if (platform_.workspace)
        if (const auto pid = platform_.workspace->frontmostApplication())
            frontmost = platform_.workspace->application(*pid);
    model_.setFrontmost(frontmost);
    model_.refreshOnKey();

    pointer_ = QCursor::pos();
    // The window goes where Qt counts: its logical pixels.
    icon_ = tray_.iconGeometry();
    if (icon_) icon_ = deskspace::toLogical(QRectF(*icon_)).toAlignedRect();
    QScreen *screen = QGuiApplication::screenAt(icon_ ? icon_->center() : pointer_);
    if (!screen) screen = QGuiApplication::primaryScreen();
    area_ = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    view_->setProperty("maxHeight", room(icon_, pointer_, area_));
    fitWindow();
    wasActive_ = false;
    // No taskbar or pager entry; asked before each showing, as the window
    // manager drops the window's states when it is hidden.
    if (auto *taskbar = dynamic_cast<Taskbar *>(platform_.panels)) taskbar->setInTaskbar(window_.get(), false);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void MenuBarExtra::close() {
    if (window_) window_->hide();
    model_.setShown(false);
    wasActive_ = false;
}

} // namespace tw
