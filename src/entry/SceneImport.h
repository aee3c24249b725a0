#pragma once

#include <QString>

namespace tw {

class SceneLibrary;

// What an opened Scene file's import tells the user.
struct ImportAlert {
    QString message;
    QString informative;
    bool added = false;
    bool operator==(const ImportAlert &) const = default;
};

// Scene files larger than this are not Scene files.
inline constexpr qint64 maxSceneFileBytes = 4 * 1024 * 1024;

// Reads an opened ".tidewell" file and adds its Scene to the library. Only a
// regular file up to maxSceneFileBytes is read; a pipe or device is never
// waited on.
ImportAlert importSceneFile(SceneLibrary &library, const QString &path);

} // namespace tw
