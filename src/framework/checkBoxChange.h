#pragma once

#include <QCheckBox>
#include <QtGlobal>

namespace fw {

// The signal a check box sends when its state changes. Qt 6.7 replaced
// stateChanged (int) with checkStateChanged (Qt::CheckState) and deprecated the
// old one; both fire on the same changes.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
inline constexpr auto checkBoxChanged = &QCheckBox::checkStateChanged;
#else
inline constexpr auto checkBoxChanged = &QCheckBox::stateChanged;
#endif

} // namespace fw
