#include "qt/services/name_only_icons.h"

#include <QFileInfo>

namespace tramlix::qt {

QIcon NameOnlyIcons::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

// Qt's own answer for anything but a regular file reads nothing: "Folder",
// "Drive", "Unknown".
QString NameOnlyIcons::type(const QFileInfo& info) const {
    if (!info.isFile() || info.isRoot()) return QFileIconProvider::type(info);
    const QMimeType byName =
        mimeTypes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

}  // namespace tramlix::qt
