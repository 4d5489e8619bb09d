#pragma once

#include <QString>

namespace web::mysql {

/// What the server or the client library answered to a connection's last call. Such failures are never raised.
class MYSQL_ERR {
public:
    /// 0 when the call went well, -1 when the client library gave no connection handle.
    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    void Clear() { SetError(0, {}); }

private:
    friend class MYSQL_CONNECTION;

    void SetNumber(int number) { number_ = number; }
    void SetDescription(const QString& description) { description_ = description; }
    void SetError(int number, const QString& description) {
        SetNumber(number);
        SetDescription(description);
    }

    QString description_;
    int number_ = 0;
};

} // namespace web::mysql
