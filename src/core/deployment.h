#pragma once

#include "base/prompts.h"

#include <QHash>
#include <QString>

#include <optional>

/// The values of kordavex.ini, beside the program, by keys such as "Addresses/Support".
class Deployment {
public:
    /// Reads the file once. One that can't be read, or that is far larger than any such file, holds no value.
    explicit Deployment(const QString& programFolder);

    /// Empty when the file or the key is missing.
    QString Value(const QString& key) const;

    /// For a command that cannot do without the value: when it is missing the operator is told.
    std::optional<QString> Require(const QString& key, Prompts& prompts) const;

    /// What the operator is told at the start of a file that is there but was not read; nothing for a file that was
    /// read, or that is missing, as the program can do without it.
    const std::optional<QString>& Refusal() const { return refusal_; }

private:
    QString path_;
    QHash<QString, QString> values_;
    std::optional<QString> refusal_;
};
