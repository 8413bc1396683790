#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace tramlix::qt {

// Icons and type names for the file dialogs from a file's name and kind alone.
// Qt's own provider asks the MIME database, which opens and reads a file whose
// name says nothing, on the window's thread: in /proc a read can block for
// good (kmsg), and a FIFO's or a device's can wait for a writer.
class NameOnlyIcons final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase mimeTypes_;
};

}  // namespace tramlix::qt
