/*
 * Reads a compiled-in file through Qt's resource system, whose paths start with `:/`, and gives
 * its bytes unconverted.
 */
#include "runtime/ui/resources.h"

#include "runtime/core/error.h"
#include "runtime/ui/qt_text.h"

#include <QFile>

namespace velquist {

std::string read_resource(std::string_view path) {
    QFile file(":/" + to_qt(path));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError("找不到内置文件: " + std::string(path));
    return file.readAll().toStdString();
}

} // namespace velquist
