/*
 * Passes the switch on to the platform's login items and puts a translated sentence before any
 * error text they return.
 */
#include "engine/LoginItem.h"

#include "platform/LoginItems.h"

#include <QCoreApplication>

namespace tw {

std::optional<QString> setLaunchAtLogin(LoginItems &items, bool enabled) {
    const std::optional<QString> error = items.setEnabled(enabled);
    if (!error) return std::nullopt;
    return QCoreApplication::translate("LoginItem", "Launch at login couldn't be changed: ") + *error;
}

} // namespace tw
