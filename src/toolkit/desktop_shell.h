/*
 * Opens URLs through Qt's desktop services and hands back their result.
 */
#pragma once

#include "base/shell.h"

#include <QDesktopServices>

namespace toolkit {

class DesktopShell final : public Shell {
    bool Launch(const QUrl& target) override { return QDesktopServices::openUrl(target); }
};

} // namespace toolkit
