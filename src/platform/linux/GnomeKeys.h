#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace tw::linux_desk {

// The schemas whose keys GNOME's window manager and shell keep for themselves.
const QStringList &gnomeKeySchemas();

// Reads the keys GNOME's window manager (Mutter) and shell keep for
// themselves, from their settings, and follows them. Mutter takes its keys
// in a way that does not stop another program's grab, so those keys are
// known only from here. The settings are read on a worker thread; the answer
// comes back on the owner's.
class GnomeKeys : public QObject {
    Q_OBJECT
public:
    // Schemas to read; the GNOME ones when empty (tests give their own).
    explicit GnomeKeys(QStringList schemas = {}, QObject *parent = nullptr);
    ~GnomeKeys() override;

    // Reads once and follows the settings' changes.
    void start();
    // Every accelerator the schemas hold (GTK's text: "<Control><Alt>Left"),
    // as of the last read.
    const QStringList &accelerators() const { return accelerators_; }

signals:
    // A read finished (also when nothing changed).
    void read();

private:
    void readNow();

    QStringList schemas_;
    QStringList accelerators_;
    struct Watch;
    std::unique_ptr<Watch> watch_;
    // Answers of earlier reads find it gone once the reader is.
    std::shared_ptr<GnomeKeys *> self_;
    quint64 asked_ = 0;
};

} // namespace tw::linux_desk
