#pragma once

#include <QString>

/// The decimal separator of the operator's locale.
QChar DecimalSeparator();

/// Shows a number by a pattern such as "###0.00", "00.0" or "###.#": a '0' always prints a digit, a '#' only a
/// significant one, and a point always prints the locale's separator. Halves round to even; nothing is padded.
QString FormatNumber(double value, QStringView pattern);

/// An amount with two decimals: "###0.00" and its wider kin.
QString FormatMoney(double amount);

/// A count with a leading zero: "07".
QString TwoDigits(int number);

/// The shortest form of a number, with the locale's separator: 100, 62.5.
QString NumberText(double value);

/// The number that a text begins with, 0 when there is none. Blanks are skipped; the separator is always a point.
double LeadingNumber(QStringView text);

/// A typed amount, read by the locale's rules and rounded to cents; 0 when it is not a number.
double FixC(const QString& text);

/// `text` in a column of `width` characters ("!@@@@" and "@@@@"). A longer text is not cut.
QString AlignLeft(const QString& text, int width);
QString AlignRight(const QString& text, int width);

/// An amount at the right of its column.
QString MoneyColumn(double amount, int width = 8);
