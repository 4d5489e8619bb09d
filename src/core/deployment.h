#pragma once

#include "base/prompts.h"

#include <QString>

#include <optional>

/// The values of kordavex.ini, beside the program, by keys such as "Addresses/Support".
class Deployment {
public:
    explicit Deployment(const QString& programFolder);

    /// Empty when the file or the key is missing.
    QString Value(const QString& key) const;

    /// For a command that cannot do without the value: when it is missing the operator is told.
    std::optional<QString> Require(const QString& key, Prompts& prompts) const;

private:
    QString path_;
};
