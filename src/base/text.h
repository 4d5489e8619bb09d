#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

/// Windows-1252, the code page of every record. A character outside it becomes '?'.
QByteArray ToCodePage(const QString& text);
QString FromCodePage(QByteArrayView bytes);
/// The first character of `text` that Windows-1252 lacks, as it would be shown; empty when every one is there.
QString FirstOutsideCodePage(const QString& text);
/// The message on such a character, wherever the operator brings it in.
QString CodePageRefusal(const QString& character);

/// Without the blanks at both ends, and the NULs that a field holds until it is first written.
QString TrimBlanks(const QString& text);

/// "a, b and c", as a message names them.
QString Listed(const QStringList& items);

/// A text field of a record: `Width` bytes, padded with blanks, cut when the value is longer.
template <std::size_t Width>
class Text {
public:
    static constexpr int Capacity = Width;

    Text& operator=(const QString& value) {
        const QByteArray encoded = ToCodePage(value);
        bytes_.fill(' ');
        std::copy_n(encoded.begin(), std::min<std::size_t>(encoded.size(), Width), bytes_.begin());
        return *this;
    }

    /// All `Width` characters, padding included.
    QString Raw() const { return FromCodePage(QByteArrayView(bytes_.data(), Width)); }
    QString Trimmed() const { return TrimBlanks(Raw()); }

    bool IsBlank() const {
        return std::ranges::all_of(bytes_, [](char byte) { return byte == ' ' || byte == '\0'; });
    }

    bool operator==(const Text&) const = default;

    constexpr void Fields(auto&& visit) { visit(bytes_); }

private:
    std::array<char, Width> bytes_{};
};

/// A new record's texts hold NULs; these are to be written as blanks.
template <std::size_t... Widths>
void FillWithBlanks(Text<Widths>&... fields) {
    ((fields = ""), ...);
}
