#pragma once

#include <QString>

#include <optional>

namespace tw {

// The program's own entry among the things started when the user logs in.
class LoginItems {
public:
    virtual ~LoginItems() = default;
    // Registers or removes the entry. None on success, else the system's own
    // description of what went wrong.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

} // namespace tw
