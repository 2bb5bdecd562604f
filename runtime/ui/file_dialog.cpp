/*
 * Asks for the name of a file to save in Qt's file dialog, behind a seam through which callers
 * reach it.
 */
#include "runtime/ui/file_dialog.h"

#include "runtime/ui/qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

namespace velquist {
namespace {

QString name_filter(const QString& filter) {
    // The text after the last comma is the pattern, and the description is cut at its first
    // bracket: "PDF (*.pdf), *.pdf" becomes "PDF (*.pdf *.PDF)". Both letter cases are listed for
    // systems that tell them apart.
    const QString pattern = filter.section(',', -1).trimmed();
    const QString description = filter.section(',', 0, -2).section('(', 0, 0).trimmed();
    return QString("%1 (%2 %3)").arg(description, pattern.toLower(), pattern.toUpper());
}

QString first_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<std::filesystem::path> show_dialog(const SaveFileQuestion& question) {
    // Set up by the first dialog and kept for the rest of the run, so each dialog opens where the
    // last file was chosen. Cancelling leaves it unchanged.
    static QString folder = first_folder();
    QFileDialog dialog(QApplication::activeWindow(), to_qt(question.title), folder,
                       name_filter(to_qt(question.filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(to_qt(question.extension).toLower());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.confirm_overwrite);
    dialog.selectFile(to_qt(question.suggested_name));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    folder = dialog.directory().path();
    return dialog.selectedFiles().value(0).toStdString();
}

} // namespace

Seam<std::optional<std::filesystem::path>(const SaveFileQuestion&)> ask_save_file_name(show_dialog);

} // namespace velquist
