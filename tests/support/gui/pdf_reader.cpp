/*
 * Runs the pdftotext program and splits what it prints into pages.
 */
#include "tests/support/gui/pdf_reader.h"

#include "runtime/core/text.h"
#include "runtime/ui/qt_text.h"

#include <QProcess>
#include <QRegularExpression>

namespace velquist::test {

std::vector<std::string> pdf_pages(const std::filesystem::path& file) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", "-enc", "UTF-8", to_qt(file.string()), "-"});
    // The -1 waits without a time limit. A program that could not be started fails here too.
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext cannot read " + file.string());
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // Two pages arrive as "A\fB\f" and become "A\fB" before the split.
    text.replace(QRegularExpression(" +"), " ").chop(1); // the last page ends in a form feed too
    return split(text.toStdString(), '\f');
}

} // namespace velquist::test
