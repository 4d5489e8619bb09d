#include "web/mysql/pending_values.h"

#include <algorithm>
#include <stdexcept>

namespace web::mysql {

namespace {

auto HasName(const QString& name) {
    return [&name](const MYSQL_UPDATE_FIELD& field) { return field.Name.compare(name, Qt::CaseInsensitive) == 0; };
}

auto FindSet(auto& sets, int indexKey, bool isRowNum) {
    if (isRowNum)
        return std::ranges::find_if(sets, [=](const auto& set) { return set.Row != 0 && set.Row == indexKey; });
    return indexKey >= 1 && indexKey <= std::ssize(sets) ? std::next(sets.begin(), indexKey - 1) : sets.end();
}

} // namespace

MYSQL_UPDATE_FIELD& MYSQL_UPDATE_FIELDS::Add(const QString& name, const QVariant& value) {
    MYSQL_UPDATE_FIELD field{.Name = name, .Value = value, .Updated = true};
    std::erase_if(fields_, HasName(field.Name));
    return fields_.emplace_back(std::move(field));
}

const MYSQL_UPDATE_FIELD* MYSQL_UPDATE_FIELDS::Item(const QString& name) const {
    const auto found = std::ranges::find_if(fields_, HasName(name));
    return found == fields_.end() ? nullptr : &*found;
}

const MYSQL_UPDATE_FIELD* MYSQL_UPDATE_FIELDS::Item(int position) const {
    return position >= 1 && position <= Count() ? &fields_[position - 1] : nullptr;
}

MYSQL_UPDATE_FIELDS& MYSQL_UPDATE::Add(int row) {
    if (MYSQL_UPDATE_FIELDS* existing = Item(row, true))
        return *existing;
    return sets_.emplace_back(RowSet{row, {}}).Fields;
}

void MYSQL_UPDATE::Remove(int indexKey, bool isRowNum) {
    const auto found = FindSet(sets_, indexKey, isRowNum);
    if (found == sets_.end())
        throw std::out_of_range("There are no such pending values to remove.");
    sets_.erase(found);
}

MYSQL_UPDATE_FIELDS* MYSQL_UPDATE::Item(int indexKey, bool isRowNum) {
    const auto found = FindSet(sets_, indexKey, isRowNum);
    return found == sets_.end() ? nullptr : &found->Fields;
}

const MYSQL_UPDATE_FIELDS* MYSQL_UPDATE::Item(int indexKey, bool isRowNum) const {
    const auto found = FindSet(sets_, indexKey, isRowNum);
    return found == sets_.end() ? nullptr : &found->Fields;
}

} // namespace web::mysql
