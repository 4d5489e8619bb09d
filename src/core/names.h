#pragma once

#include <QString>

/// A team's display name: "Sharks" becomes "The Sharks Team".
QString BTN(const QString& name);

/// Capitalises the first letter of each word. A blank or dash at the start, or after another, is dropped.
QString CapIt(const QString& text);
/// The same with every other letter made small: "NEW YORK " becomes "New York".
QString ProperCase(const QString& text);

/// True for a well-formed address, and for a blank one.
bool ValidateEmail(const QString& address);
constexpr auto WrongEmailFormat = "Wrong e-mail format.(Usage; user@example.com with no space)";

/// The alias of the made-up player at starting position 1 to 64 of a simulation.
QString FirstName(int position);
