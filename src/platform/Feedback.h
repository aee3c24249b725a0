#pragma once

#include <QObject>
#include <QString>

namespace tw {

enum class Appearance { light, dark };

// Sounds, haptics and the user's accessibility and appearance preferences.
class Feedback : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void beep() = 0;
    virtual void playSound(const QString &name) = 0;
    virtual void hapticTick() = 0;
    virtual void announce(const QString &text) = 0;
    virtual bool reduceMotion() = 0;
    virtual bool increaseContrast() = 0;
    virtual Appearance appearance() = 0;

signals:
    void preferencesChanged();
};

} // namespace tw
