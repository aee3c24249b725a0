#pragma once

class QQmlEngine;

namespace tw {

// The engine's views fetch nothing from the network: every address that is
// not a local file or one of the program's own resources fails at once,
// whatever a text or picture binding asks for.
void keepLocal(QQmlEngine &engine);

} // namespace tw
