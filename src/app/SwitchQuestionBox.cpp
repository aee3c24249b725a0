/*
 * Builds plain-text message boxes and, on top of them, a question that does not block its caller.
 * The answer travels back through the dialog's finished signal, after which the box deletes
 * itself.
 */
#include "SwitchQuestionBox.h"

#include "schedule/ScheduledSwitches.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace tw {

QMessageBox *plainMessageBox(const QString &text, const QString &informative) {
    auto *box = new QMessageBox;
    box->setText(text);
    box->setInformativeText(informative);
    box->setTextFormat(Qt::PlainText);
    // Not every Qt passes the format on to the informative text.
    for (QLabel *label : box->findChildren<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    return box;
}

QMessageBox *askToSwitch(const QString &sceneName, std::function<void(bool)> answer, QObject *owner) {
    const SwitchQuestion q = switchQuestion(sceneName);
    auto *box = plainMessageBox(q.title, q.text);
    QPushButton *yes = box->addButton(q.accept, QMessageBox::AcceptRole);
    box->addButton(q.decline, QMessageBox::RejectRole);
    box->setDefaultButton(yes);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The signal comes for a closed window as well as for a button. Only a click on the accept
    // button compares equal to yes, so the other endings answer false. deleteLater leaves the box
    // alive until its own signal handling is over.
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
