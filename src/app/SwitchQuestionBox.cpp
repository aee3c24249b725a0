#include "SwitchQuestionBox.h"

#include "schedule/ScheduledSwitches.h"

#include <QMessageBox>
#include <QPushButton>

namespace tw {

QMessageBox *askToSwitch(const QString &sceneName, std::function<void(bool)> answer, QObject *owner) {
    const SwitchQuestion q = switchQuestion(sceneName);
    auto *box = new QMessageBox;
    box->setText(q.title);
    box->setInformativeText(q.text);
    QPushButton *yes = box->addButton(q.accept, QMessageBox::AcceptRole);
    box->addButton(q.decline, QMessageBox::RejectRole);
    box->setDefaultButton(yes);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    QObject::connect(box, &QDialog::finished, box, [box, yes, answer = std::move(answer)] {
        answer(box->clickedButton() == yes);
        box->deleteLater();
    });
    // Not told when its owner goes: the question goes with it.
    QObject::connect(owner, &QObject::destroyed, box, [box] { delete box; });
    box->open();
    box->raise();
    box->activateWindow();
    return box;
}

} // namespace tw
