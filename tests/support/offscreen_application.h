#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

/// The application object of a test or benchmark: no display, the house theme, and no access to the user's own data.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);

private:
    QTemporaryDir home_;
    std::optional<QApplication> application_;
};
