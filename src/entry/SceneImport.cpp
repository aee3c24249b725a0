#include "entry/SceneImport.h"

#include "model/SceneLibrary.h"
#include "model/SceneStore.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QLocale>

namespace tw {

namespace {} // namespace

DeskScene withoutUnattendedTriggers(DeskScene scene, bool *dropped) {
    const bool any = scene.switchAt.has_value() || scene.scheduleMode.has_value() ||
                     scene.shortcutOnSwitch.has_value() || scene.shortcutOnLeave.has_value();
    scene.switchAt.reset();
    scene.scheduleMode.reset();
    scene.shortcutOnSwitch.reset();
    scene.shortcutOnLeave.reset();
    if (dropped) *dropped = any;
    return scene;
}

ImportOutcome importSceneBytes(SceneLibrary &library, const QByteArray &bytes) {
    if (library.readOnly())
        return {
            QCoreApplication::translate("Tidewell", "This Scene can't be added right now."),
            QCoreApplication::translate("Tidewell", "Tidewell couldn't read your Scenes, so it isn't changing them."),
            std::nullopt,
            std::nullopt,
            {}};
    QStringList names;
    for (const DeskScene &s : library.scenes())
        names << s.name;
    DeskScene scene;
    QStringList cut;
    try {
        scene = SceneFile::read(bytes, names, &cut);
    } catch (const NewerVersionError &) {
        return {QCoreApplication::translate("Tidewell", "That Scene is from a newer Tidewell."),
                QCoreApplication::translate("Tidewell", "Update Tidewell to import it."),
                std::nullopt,
                std::nullopt,
                {}};
    } catch (const std::exception &) {
        return {QCoreApplication::translate("Tidewell", "That file isn't a Tidewell Scene."),
                {},
                std::nullopt,
                std::nullopt,
                {}};
    }
    const DeskScene asRead = scene;
    bool dropped = false;
    scene = withoutUnattendedTriggers(std::move(scene), &dropped);
    if (!library.add(scene)) {
        const QString problem = library.problemText();
        return {QCoreApplication::translate("Tidewell", "This Scene couldn't be saved."),
                problem.isEmpty() ? QCoreApplication::translate(
                                        "Tidewell", "Check that Tidewell can write its Scenes, then try again.")
                                  : problem,
                std::nullopt,
                asRead,
                {}};
    }
    ImportOutcome out{
        scene.name + QCoreApplication::translate("Tidewell", " is now one of your Scenes."), {}, scene, asRead, {}};
    QStringList notes;
    if (!cut.isEmpty()) {
        out.cut = QCoreApplication::translate("Tidewell", "It held more than a Scene keeps, so Tidewell left out %1.")
                      .arg(QLocale().createSeparatedList(cut));
        notes << out.cut;
    }
    if (dropped)
        notes << QCoreApplication::translate(
            "Tidewell", "Its switch times and the Shortcuts it ran on switching and leaving were left out; "
                        "set them again in the Scene editor if you want them.");
    out.informative = notes.join(u' ');
    return out;
}

ImportOutcome importSceneFile(SceneLibrary &library, const QString &path) {
    if (library.readOnly()) return importSceneBytes(library, {});
    QString problem;
    const std::optional<QByteArray> bytes = readRegularFile(path, &problem, maxSceneFileBytes);
    if (!bytes)
        return {QCoreApplication::translate("Tidewell", "That file isn't a Tidewell Scene."),
                problem,
                std::nullopt,
                std::nullopt,
                {}};
    return importSceneBytes(library, *bytes);
}

} // namespace tw
