#pragma once

// The building blocks of the fixed-length records. A record lists its fields once, in file order, in a member
// `Fields(visit)`; that list reads, writes and sizes it. Numbers are little-endian and nothing is padded.

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/// A 16-bit truth value: written as -1 or 0, and anything but 0 reads as true.
class Flag {
public:
    constexpr Flag() = default;
    constexpr Flag(bool on) : value_(on ? -1 : 0) {}
    constexpr operator bool() const { return value_ != 0; }
    /// What the file holds, which damage may have made neither -1 nor 0.
    constexpr std::int16_t Raw() const { return value_; }

    constexpr void Fields(auto&& visit) { visit(value_); }

private:
    std::int16_t value_ = 0;
};

/// A table indexed (0..Rows-1, 0..Columns-1), stored with the first index varying fastest.
template <typename T, std::size_t Rows, std::size_t Columns>
class Grid {
public:
    T& operator()(int row, int column) { return columns_[column][row]; }
    const T& operator()(int row, int column) const { return columns_[column][row]; }

    bool operator==(const Grid&) const = default;

    constexpr void Fields(auto&& visit) { visit(columns_); }

private:
    std::array<std::array<T, Rows>, Columns> columns_{};
};

namespace record_detail {

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <typename T>
concept Array = requires {
    std::tuple_size<T>::value;
};

/// Calls `visit(first, count)` for every run of numbers or characters inside `field`, in file order.
template <typename T, typename Visit>
constexpr void ForEachRun(T& field, Visit& visit) {
    if constexpr (Scalar<T>) {
        visit(&field, 1);
    } else if constexpr (!Array<T>) {
        field.Fields([&](auto&... parts) { (ForEachRun(parts, visit), ...); });
    } else if constexpr (Scalar<typename T::value_type>) {
        visit(field.data(), field.size());
    } else {
        for (auto& element : field)
            ForEachRun(element, visit);
    }
}

template <typename Record>
consteval std::size_t Measure() {
    Record record{};
    std::size_t size = 0;
    auto add = [&](auto* first, std::size_t count) { size += sizeof *first * count; };
    ForEachRun(record, add);
    return size;
}

} // namespace record_detail

/// The number of bytes that a record takes on disk.
template <typename Record>
constexpr std::size_t RecordSize = record_detail::Measure<Record>();

template <typename Record>
QByteArray EncodeRecord(Record record) {
    QByteArray bytes(RecordSize<Record>, Qt::Uninitialized);
    char* out = bytes.data();
    auto write = [&]<typename T>(T* first, std::size_t count) {
        qToLittleEndian<T>(first, count, out);
        out += sizeof(T) * count;
    };
    record_detail::ForEachRun(record, write);
    return bytes;
}

/// Whatever lies beyond the end of `bytes` reads as zeros.
template <typename Record>
Record DecodeRecord(QByteArrayView bytes) {
    QByteArray padded;
    if (bytes.size() < qsizetype{RecordSize<Record>}) {
        padded = bytes.toByteArray().leftJustified(RecordSize<Record>, '\0');
        bytes = padded;
    }
    Record record{};
    const char* in = bytes.data();
    auto read = [&]<typename T>(T* first, std::size_t count) {
        qFromLittleEndian<T>(in, count, first);
        in += sizeof(T) * count;
    };
    record_detail::ForEachRun(record, read);
    return record;
}

/// Calls `visit(double&)` for every real number of a record.
template <typename Record>
void ForEachReal(Record& record, auto&& visit) {
    auto reals = [&]<typename T>(T* first, std::size_t count) {
        if constexpr (std::is_same_v<T, double>)
            std::for_each_n(first, count, visit);
    };
    record_detail::ForEachRun(record, reals);
}
