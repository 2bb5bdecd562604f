/*
 * Pushes a wait cursor on construction and pops it on destruction, so nested instances unwind in
 * pairs.
 */
#include "runtime/ui/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace velquist {

BusyPointer::BusyPointer() {
    if (QCoreApplication::instance() != nullptr)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    if (QCoreApplication::instance() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace velquist
