/*
 * Builds the picture Scenes of the introduction from a fixed table of names, colours and windows.
 * introDemoScenes walks the table, translates each name and hands the rest to introDemoScene,
 * which makes a fresh DeskScene with saved positions. Window places are fractions of a display, so
 * the table holds for displays of different sizes.
 */
#include "tour/IntroDemo.h"

#include "model/DisplayModel.h"

#include <QCoreApplication>
#include <QUuid>

namespace tw {

const QList<DemoSceneRecipe> &introDemoRecipes() {
    // Names stay in English here; QT_TRANSLATE_NOOP only marks them for the translation tools.
    // Each recipe's rectangles fill the unit square without overlap: in Work, 0.36 + 0.64 makes
    // the full width, and 0.64 + 0.36 the height beside the mail window.
    static const QList<DemoSceneRecipe> recipes{
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Work")),
         QStringLiteral("#3B82F6"),
         {{QStringLiteral("com.apple.mail"), {0, 0, 0.36, 1}},
          {QStringLiteral("com.apple.Safari"), {0.36, 0, 0.64, 0.64}},
          {QStringLiteral("com.apple.iCal"), {0.36, 0.64, 0.64, 0.36}}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Study")),
         QStringLiteral("#10B981"),
         {{QStringLiteral("com.apple.Safari"), {0, 0, 0.6, 1}},
          {QStringLiteral("com.apple.Notes"), {0.6, 0, 0.4, 0.56}},
          {QStringLiteral("com.apple.Preview"), {0.6, 0.56, 0.4, 0.44}}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Tidewell", "Personal")),
         QStringLiteral("#EF4444"),
         {{QStringLiteral("com.apple.MobileSMS"), {0, 0, 0.32, 0.58}},
          {QStringLiteral("com.apple.Photos"), {0, 0.58, 0.32, 0.42}},
          {QStringLiteral("com.apple.Music"), {0.32, 0, 0.68, 1}}}},
    };
    return recipes;
}

DeskScene introDemoScene(const QString &name, const QString &colour, const QList<DemoWindow> &windows,
                         const QList<Display> &displays) {
    DeskScene scene;
    scene.id = QUuid::createUuid();
    scene.name = name;
    scene.colour = colour;
    scene.icon = QStringLiteral("briefcase");
    scene.layout = DeskScene::LayoutKind::savedPositions;
    for (const DemoWindow &w : windows)
        scene.apps << w.app;
    // Without a display the Scene still lists its applications, but there is no uuid to place
    // windows on.
    if (displays.isEmpty()) return scene;
    QList<WindowSlot> placed;
    for (const DemoWindow &w : windows) {
        WindowSlot slot;
        slot.bundleID = w.app;
        slot.index = 0;
        slot.displayUUID = displays.first().uuid;
        slot.unitFrame = w.unit;
        placed << slot;
    }
    scene.layouts.insert(displaySetKey(displays), placed);
    return scene;
}

QList<DeskScene> introDemoScenes(const QList<Display> &displays) {
    QList<DeskScene> scenes;
    // Looked up on each call, so the names follow the translation installed at that time.
    for (const DemoSceneRecipe &r : introDemoRecipes())
        scenes << introDemoScene(QCoreApplication::translate("Tidewell", r.name.toUtf8().constData()), r.colour,
                                 r.windows, displays);
    return scenes;
}

} // namespace tw
