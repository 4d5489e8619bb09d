#include "base/numbers.h"

#include "base/money.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QChar DecimalSeparator() {
    return QLocale().decimalPoint() == u"," ? u',' : u'.';
}

QString FormatNumber(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView wholePattern = point < 0 ? pattern : pattern.first(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : pattern.sliced(point + 1);
    const int decimals = static_cast<int>(fractionPattern.size());

    const double rounded = std::isfinite(value) ? RoundMoney(value, decimals) : 0;
    const QString digits = QString::number(std::abs(rounded), 'f', decimals);
    QString whole = digits.section(u'.', 0, 0);
    if (whole == u"0")
        whole.clear();
    QString fraction = digits.right(decimals);
    while (fraction.size() > fractionPattern.count(u'0') && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString text = rounded < 0 ? "-" : "";
    text += whole.rightJustified(wholePattern.count(u'0'), u'0');
    if (point >= 0)
        text += DecimalSeparator() + fraction;
    return text;
}

QString FormatMoney(double amount) {
    return FormatNumber(amount, u"0.00");
}

QString TwoDigits(int number) {
    return FormatNumber(number, u"00");
}

QString NumberText(double value) {
    return QString::number(value + 0.0, 'g', 15).replace(u'.', DecimalSeparator());
}

double LeadingNumber(QStringView text) {
    static const QRegularExpression number(R"(^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    const double value = number.match(text.toString().remove(u' ').remove(u'\t')).capturedView().toDouble();
    return std::isfinite(value) ? value : 0;
}

double FixC(const QString& text) {
    QString number = text.trimmed();
    const QLocale locale;
    number.remove(locale.groupSeparator());
    if (locale.decimalPoint() != u"." && number.contains(u'.'))
        return 0;
    number.replace(locale.decimalPoint(), ".");
    if (number.endsWith(u'-') || number.endsWith(u'+'))
        number = number.back() + number.chopped(1);
    const double value = number.toDouble();
    return std::isfinite(value) ? RoundMoney(value, 2) : 0;
}

QString AlignLeft(const QString& text, int width) {
    return text.leftJustified(width);
}

QString AlignRight(const QString& text, int width) {
    return text.rightJustified(width);
}

QString MoneyColumn(double amount, int width) {
    return AlignRight(FormatMoney(amount), width);
}
