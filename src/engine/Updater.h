#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

// What the application uses of an update framework's controller. No framework
// is built in; one would sit behind this and install nothing whose signature
// does not verify against the configured key.
class UpdateController {
public:
    virtual ~UpdateController() = default;
    virtual void checkForUpdates() = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual std::optional<QDateTime> lastUpdateCheckDate() const = 0;
};

// Where updates come from; both empty unless the build sets them
// (TIDEWELL_UPDATE_FEED and TIDEWELL_UPDATE_KEY).
struct UpdateConfiguration {
    QString feed;
    QString publicKey;
    static UpdateConfiguration fromBuild();
};

// The application's side of the update framework: whether updates are
// configured, the controller once made, and the version of an update that
// waits to be shown in the application's own views.
class Updater : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString availableVersion READ availableVersionText NOTIFY availableVersionChanged)

public:
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    static Updater &shared();

    // A feed on "https" (exactly) and a key that is not blank.
    static bool updatesConfigured(const UpdateConfiguration &configuration);
    static bool updatesConfigured() { return updatesConfigured(UpdateConfiguration::fromBuild()); }

    std::optional<QString> availableVersion() const { return availableVersion_; }
    QString availableVersionText() const { return availableVersion_.value_or(QString()); }
    // None whenever updates are not configured.
    UpdateController *controller() const { return controller_.get(); }

    // Made once, when there is none yet and updates are configured; the
    // factory starts the framework with this object as its user driver.
    using ControllerFactory = std::function<std::unique_ptr<UpdateController>(Updater &)>;
    void createController(const UpdateConfiguration &configuration, const ControllerFactory &factory);

    // The framework's user-driver questions and notices.
    bool allowsGentleReminders() const { return true; }
    bool shouldFrameworkShowScheduledUpdate(const QString &version, bool immediateFocus) const;
    void willShowUpdate(bool frameworkShowsIt, const QString &displayVersion) {
        noteUpdate(frameworkShowsIt, displayVersion);
    }
    void userAttendedUpdate() { clearAvailableVersion(); }
    void updateSessionWillFinish() { clearAvailableVersion(); }

    void noteUpdate(bool frameworkShowsIt, const QString &displayVersion);
    void clearAvailableVersion();

signals:
    void availableVersionChanged();

private:
    void setAvailableVersion(const std::optional<QString> &version);

    std::optional<QString> availableVersion_;
    std::unique_ptr<UpdateController> controller_;
};

} // namespace tw
