#pragma once

#include "support/matchers.h"
#include "web/mysql/record_set.h"
#include "web/private_server.h"

#include <gmock/gmock.h>

namespace web::test {

/// What `call` raised, as "number source"; empty when it raised nothing.
QString Raised(auto&& call) {
    try {
        call();
    } catch (const Failure& failure) {
        return QString("%1 %2").arg(failure.Number).arg(failure.Source);
    }
    return {};
}

auto FailsSaying(auto description) {
    return testing::Throws<Failure>(testing::Field(&Failure::Description, description));
}

/// An open connection to a database with one table of four players.
class ClientFixture : public testing::Test {
protected:
    void SetUp() override {
        server.Run("CREATE TABLE player (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20), note TEXT);"
                   "INSERT INTO player VALUES (1, 'Ann', 'left'), (2, 'Bob', NULL), (3, 'Cy', ''), (4, 'Bob', 'jr');");
    }

    std::unique_ptr<mysql::MYSQL_RS> Players() { return connection->Execute("SELECT * FROM player ORDER BY id"); }
    QString NamesOnServer() { return server.Rows("SELECT id, name FROM player ORDER BY id").join(' '); }

    PrivateServer& server = PrivateServer::Fresh();
    std::shared_ptr<mysql::MYSQL_CONNECTION> connection = server.Connect();
};

} // namespace web::test
