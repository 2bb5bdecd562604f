#pragma once

#include "runtime/ui/controls.h"

namespace velquist {

/// Fills the controls that name a wage table, and sets them to this month's "普通工资".
void offer_months(EditMask& year, DropDownList& month, DropDownList& category);

} // namespace velquist
