#include "qt/services/dialogs_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include "qt/base/qstring_bytes.h"

namespace tramlix::qt {
namespace {

QMessageBox::Icon ToQt(MsgBoxIcon icon) {
    switch (icon) {
    case MsgBoxIcon::Critical: return QMessageBox::Critical;
    case MsgBoxIcon::Exclamation: return QMessageBox::Warning;
    case MsgBoxIcon::Information: return QMessageBox::Information;
    case MsgBoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A dialog without a title of its own carries the program's name.
QString DialogTitle(std::string_view title) {
    return title.empty() ? QApplication::applicationName() : BytesToQString(title);
}

// An entry's patterns, "*.a;*.b", one by one.
QStringList Patterns(const QString& patterns) {
    QStringList out;
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!pattern.trimmed().isEmpty()) out << pattern.trimmed();
    return out;
}

// As Qt takes them, "*.a *.b"; "*.*" means every file, also one without a dot
// in its name.
QString QtPatterns(const QStringList& patterns) {
    QStringList out;
    for (const QString& pattern : patterns)
        out << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    return out.join(QLatin1Char(' '));
}

// Whether a description ends in its own patterns, "Text (*.txt)", as Qt would read them.
bool ShowsPatterns(const QString& description, const QStringList& patterns) {
    static const QRegularExpression trailing(QStringLiteral(R"(\(([^()]*)\)\s*$)"));
    const QRegularExpressionMatch match = trailing.match(description);
    if (!match.hasMatch()) return false;
    static const QRegularExpression separators(QStringLiteral("[ ;]"));
    return match.captured(1).split(separators, Qt::SkipEmptyParts) == patterns;
}

}  // namespace

DialogsQt::DialogsQt(QWidget* parent) : parent_(parent) {}

void DialogsQt::MsgBox(std::string_view text, std::string_view title, MsgBoxIcon icon) {
    QMessageBox box(ToQt(icon), BytesToQString(title), BytesToQString(text), QMessageBox::Ok,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<std::string> DialogsQt::InputBox(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
    QInputDialog dialog(parent_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(DialogTitle(title));
    dialog.setLabelText(BytesToQString(prompt));
    dialog.setTextValue(BytesToQString(defaultText));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return QStringToBytes(dialog.textValue());
}

std::filesystem::path DialogsQt::OpenFile(const FileDialogOptions& options) {
    return ShowFileDialog(options, false);
}

std::filesystem::path DialogsQt::SaveFile(const FileDialogOptions& options) {
    return ShowFileDialog(options, true);
}

std::filesystem::path DialogsQt::ShowFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dialog(parent_);
    // Qt's own dialog, with icons and types told by name: the system's dialog and
    // Qt's icon provider read files to tell their types. Set before the dialog
    // looks at any file: it has looked only at the folders on its way so far.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist yet is taken
    // What is chosen is appended to, never replaced, so there is nothing to confirm.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = FileDialogFilters(options.filter);
    if (!filters.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
    }
    dialog.setDefaultSuffix(DefaultSuffix(options.defaultExt));
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdU16String(options.fileName.u16string()));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        const QString chosen = dialog.selectedFiles().constFirst();
        const QFileInfo info(chosen);
        if ((options.flags & kPathMustExist) && !info.absoluteDir().exists()) {
            QMessageBox::warning(&dialog, dialog.windowTitle(),
                                 QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.")
                                     .arg(QDir::toNativeSeparators(chosen)));
            continue;
        }
        return std::filesystem::path(chosen.toStdU16String());
    }
}

void DialogsQt::Beep() { QApplication::beep(); }

QString DefaultSuffix(std::string_view defaultExt) {
    QString suffix = BytesToQString(defaultExt);
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    return suffix == QLatin1String("*") ? QString() : suffix;
}

// The dialog hides the last "(...)" of each filter (HideNameFilterDetails), as
// the common dialog shows only the description, and reads the patterns from it.
QStringList FileDialogFilters(std::string_view filter) {
    const QStringList parts = BytesToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
        const QStringList patterns = Patterns(parts[i + 1]);
        QString shown = parts[i];
        if (!ShowsPatterns(shown, patterns))
            shown += QStringLiteral(" (") + patterns.join(QLatin1Char(';')) + QLatin1Char(')');
        filters << shown + QStringLiteral(" (") + QtPatterns(patterns) + QLatin1Char(')');
    }
    return filters;
}

}  // namespace tramlix::qt
