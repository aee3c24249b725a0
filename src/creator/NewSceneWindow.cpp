#include "creator/NewSceneWindow.h"

#include "ui/design/DesignContext.h"
#include "ui/design/WindowFit.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace tw {

NewSceneWindow::NewSceneWindow(SceneLibrary *library, CreatorDesk *desk, Settings *settings, DesignContext *design,
                               QObject *parent)
    : QObject(parent), library_(library), desk_(desk), settings_(settings) {
    DesignContext::install(engine_, design);
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(tr("New Scene"));
    fit_ = new WindowFit(window_.get(), QSize(820, 672), QSize(640, 460), [design] { return design->workAreas(); });
    window_->setColor(design->windowBackground());
}

NewSceneWindow::~NewSceneWindow() {
    delete view_;
    delete form_;
}

void NewSceneWindow::build() {
    // The old form may be inside one of its own calls: it goes on the next turn.
    if (view_) {
        view_->setVisible(false);
        view_->deleteLater();
    }
    if (form_) form_->deleteLater();
    errors_.clear();

    form_ = new NewSceneForm(library_, desk_, settings_);
    form_->dismiss = [this] { close(); };
    form_->switchTo = [this](const DeskScene &scene) { switchTo(scene); };

    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/tidewell/creator/NewSceneView.qml")));
    QObject *object = component.createWithInitialProperties({{"form", QVariant::fromValue<QObject *>(form_)}});
    view_ = qobject_cast<QQuickItem *>(object);
    if (!view_) {
        for (const QQmlError &e : component.errors())
            errors_.append(e.toString());
        delete object;
        return;
    }
    view_->setParentItem(window_->contentItem());
    fillParent(view_);
}

void NewSceneWindow::openingNewScene() { build(); }

void NewSceneWindow::open() {
    if (!form_) build();
    if (!window_->isVisible()) fit_->fit();
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void NewSceneWindow::close() { window_->hide(); }

} // namespace tw
