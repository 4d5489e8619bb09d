#pragma once

#include <QString>

#include <exception>
#include <utility>

/// Something that went wrong, as the error window describes it. It is returned where failing is expected, and
/// thrown where it is not.
struct Failure : std::exception {
    enum Code { Unexpected = 5, FileNotFound = 53, InputOutput = 57, BadRecordNumber = 63, FileAccess = 75 };

    Failure(int number, QString description, QString source = "Kordavex")
        : Number(number), Description(std::move(description)), Source(std::move(source)) {}

    int Number;
    QString Description;
    QString Source;
};
