#pragma once

#include "model/DeskScene.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <optional>

namespace tw {

// One per-application rule. Every kind keeps the application's windows out of tiling.
struct AppRule {
    struct Action {
        enum class Kind {
            fixed,    // kept in `slot`
            floating, // stored as "float": never tiled
            exclude,  // never tiled, and not placed by Scene switches either
        };
        Kind kind = Kind::floating;
        std::optional<WindowSlot> slot; // only for fixed

        static Action fixedIn(const WindowSlot &slot) { return {Kind::fixed, slot}; }
        static Action floatRule() { return {Kind::floating, std::nullopt}; }
        static Action excludeRule() { return {Kind::exclude, std::nullopt}; }
        bool isFixed() const { return kind == Kind::fixed && slot.has_value(); }

        bool operator==(const Action &o) const { return kind == o.kind && (kind != Kind::fixed || slot == o.slot); }
    };

    QString bundleID;
    Action action;

    bool operator==(const AppRule &) const = default;
};

// {"fixed": {"_0": slot}}, {"float": {}} or {"exclude": {}}. Readers throw JsonError.
QJsonObject toJson(const AppRule::Action &action);
AppRule::Action appRuleActionFromJson(const QJsonValue &value);
QJsonObject toJson(const AppRule &rule);
AppRule appRuleFromJson(const QJsonValue &value);

// Applications whose windows are not tiled unless the user asks for it.
const QSet<QString> &defaultFloatingApps();

} // namespace tw
