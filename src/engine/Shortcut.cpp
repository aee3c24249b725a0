#include "Shortcut.h"

#include <QHash>

namespace tw {

namespace {

const std::array<QString, shortcutActionCount> &rawNames() {
    static const std::array<QString, shortcutActionCount> names = {
        QStringLiteral("switcher"),       QStringLiteral("undo"),
        QStringLiteral("nextDisplay"),    QStringLiteral("previousDisplay"),
        QStringLiteral("scene1"),         QStringLiteral("scene2"),
        QStringLiteral("scene3"),         QStringLiteral("scene4"),
        QStringLiteral("scene5"),         QStringLiteral("scene6"),
        QStringLiteral("scene7"),         QStringLiteral("scene8"),
        QStringLiteral("scene9"),         QStringLiteral("stripLeft"),
        QStringLiteral("stripRight"),     QStringLiteral("stripWidth"),
        QStringLiteral("stripStack"),     QStringLiteral("windowSwitcher"),
        QStringLiteral("stash"),          QStringLiteral("focus"),
        QStringLiteral("cleanSpace"),     QStringLiteral("noPeek"),
        QStringLiteral("cycleStack"),     QStringLiteral("bigger"),
        QStringLiteral("smaller"),        QStringLiteral("resetSize"),
        QStringLiteral("toggleTidewell"), QStringLiteral("stripFull"),
        QStringLiteral("stripCentre"),    QStringLiteral("stripWider"),
        QStringLiteral("stripNarrower"),  QStringLiteral("stripStackRight"),
        QStringLiteral("stripPopLeft"),   QStringLiteral("stripPopRight"),
        QStringLiteral("stripUp"),        QStringLiteral("stripDown"),
        QStringLiteral("stripTaller"),    QStringLiteral("stripShorter"),
        QStringLiteral("stripEqual"),     QStringLiteral("stripMoveLeft"),
        QStringLiteral("stripMoveRight"), QStringLiteral("stripFirst"),
        QStringLiteral("stripLast"),      QStringLiteral("cheatSheet"),
        QStringLiteral("leaveScene"),
    };
    return names;
}

} // namespace

const std::array<ShortcutAction, shortcutActionCount> &allShortcutActions() {
    static const auto actions = [] {
        std::array<ShortcutAction, shortcutActionCount> all{};
        for (int i = 0; i < shortcutActionCount; ++i)
            all[size_t(i)] = static_cast<ShortcutAction>(i);
        return all;
    }();
    return actions;
}

QString toRaw(ShortcutAction action) { return rawNames()[static_cast<size_t>(action)]; }

template <> std::optional<ShortcutAction> fromRaw<ShortcutAction>(const QString &raw) {
    static const auto byName = [] {
        QHash<QString, ShortcutAction> map;
        for (ShortcutAction a : allShortcutActions())
            map.insert(toRaw(a), a);
        return map;
    }();
    const auto it = byName.constFind(raw);
    if (it == byName.constEnd()) return std::nullopt;
    return *it;
}

} // namespace tw
