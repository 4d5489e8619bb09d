#include "web/hall_statement.h"

namespace web {
namespace {

PublishedRow HallRow(const HallRecord& hall, const QString& useName) {
    return {
        {"Hall", hall.HallName.Trimmed()},
        {"Street", hall.Street.Trimmed()},
        {"City", hall.City.Trimmed()},
        {"State", hall.State.Trimmed()},
        {"Postal", OrX(hall.Postal)},
        {"Phone", hall.Phone.Trimmed()},
        {"Email", OrX(hall.Email)},
        {"Fax", OrX(hall.Fax)},
        {"Web", OrX(hall.WebSite)},
        {"Country", hall.Country.Trimmed()},
        {"Inquiry", OrX(hall.Manager)},
        {"Line1", OrX(hall.WebLine1)},
        {"Line2", OrX(hall.WebLine2)},
        {"Line3", OrX(hall.WebLine3)},
        {"Line4", OrX(hall.WebLine4)},
        {"Username", TrimBlanks(useName).toLower()},
        {"Spare7", hall.EmailRegistration == 1 ? "Yes" : "No"},
        {"Spare8", hall.City.Trimmed().toLower()},
    };
}

} // namespace

QString Hquery(const mysql::MYSQL_CONNECTION& connection, const HallRecord& hall, const QString& useName,
               Statement statement) {
    const PublishedRow row = HallRow(hall, useName);
    if (statement == Statement::Insert)
        return "INSERT INTO  poolhall (" + ColumnNames(row).join(", ") + ") VALUES (" + ValueList(connection, row) +
               ");";
    return "UPDATE poolhall SET " + Assignments(connection, row, "Username", " =") +
           " WHERE Username = " + Quoted(connection, useName) + ";";
}

} // namespace web
