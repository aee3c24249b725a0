#pragma once

#include <QString>

#include <optional>

namespace tw {

class LoginItems;

// Turns launch at login on or off. None on success, else a message to show.
std::optional<QString> setLaunchAtLogin(LoginItems &items, bool enabled);

} // namespace tw
