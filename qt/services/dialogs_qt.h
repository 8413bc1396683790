#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/dialogs.h"
#include "qt/services/name_only_icons.h"

namespace tramlix::qt {

// Modal Qt dialogs over the main window. Each runs a nested event loop, so the
// serial objects' receive handlers keep running while one is up.
class DialogsQt final : public Dialogs {
public:
    explicit DialogsQt(QWidget* parent = nullptr);

    // The dialogs' owner window, once it exists.
    void setParent(QWidget* parent) { parent_ = parent; }

    void MsgBox(std::string_view text, std::string_view title, MsgBoxIcon icon) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    std::filesystem::path OpenFile(const FileDialogOptions& options) override;
    std::filesystem::path SaveFile(const FileDialogOptions& options) override;
    void Beep() override;

private:
    std::filesystem::path ShowFileDialog(const FileDialogOptions& options, bool save);

    QPointer<QWidget> parent_;
    NameOnlyIcons icons_;
};

// "Text (*.txt)|*.txt|All|*.*|" to Qt's name filters, for a dialog that hides
// their last "(...)": "Text (*.txt) (*.txt)" and "All (*.*) (*)". A description
// shows its patterns once: they are added where it does not end in them.
QStringList FileDialogFilters(std::string_view filter);

// ".txt" to "txt"; nothing for ".*" or an empty extension.
QString DefaultSuffix(std::string_view defaultExt);

}  // namespace tramlix::qt
