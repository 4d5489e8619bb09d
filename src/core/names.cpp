#include "core/names.h"

#include <array>

namespace {

constexpr std::array<const char*, 64> FirstNames{
    "Jacob",    "Clara",   "Michael", "Joshua",  "Madison",  "Matthew",  "Abigail", "Ethan",    "Olivia",  "Andrew",
    "Isabella", "Owen",    "Hannah",  "Anthony", "Samantha", "Bryan",    "Autumn",  "Joseph",   "Ashley",  "William",
    "Sophia",   "Julian",  "Avery",   "Ryan",    "Alexis",   "David",    "Grace",   "Nicholas", "Sarah",   "Tyler",
    "Alyssa",   "James",   "Marissa", "John",    "Natalie",  "Jonathan", "Chloe",   "Nathan",   "Brianna", "Samuel",
    "Lauren",   "Carlos",  "Ella",    "Noah",    "Anna",     "Dylan",    "Taylor",  "Benjamin", "Kayla",   "Logan",
    "Hailey",   "Brandon", "Jessica", "Gabriel", "Victoria", "Zachary",  "Jasmine", "Jose",     "Sydney",  "Elijah",
    "Julia",    "Angel",   "Destiny", "Kevin"};

} // namespace

QString BTN(const QString& name) {
    constexpr int FullWidth = 25;
    QString team = name.trimmed();
    if (!team.startsWith("the", Qt::CaseInsensitive))
        team.prepend("The ");
    if (!team.contains("team", Qt::CaseInsensitive) && team.size() < FullWidth)
        team.append(" Team");
    return team;
}

QString CapIt(const QString& text) {
    QString result;
    bool startOfWord = true;
    for (const QChar character : text) {
        const bool isBreak = character == u' ' || character == u'-';
        if (isBreak && startOfWord)
            continue;
        result += startOfWord ? character.toUpper() : character;
        startOfWord = isBreak;
    }
    return result;
}

QString ProperCase(const QString& text) {
    return CapIt(text.trimmed().toLower());
}

bool ValidateEmail(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return true;
    const qsizetype point = text.indexOf(u'.');
    return !text.contains(u' ') && text.indexOf(u'@') >= 1 && text.count(u'@') == 1 && point >= 1 &&
           point + 2 < text.size() && !text.contains("@.") && !text.contains("..") && !text.contains(".@");
}

QString FirstName(int position) {
    return FirstNames[position - 1];
}
