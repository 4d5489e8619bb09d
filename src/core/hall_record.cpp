#include "core/hall_record.h"

static_assert(RecordSize<HallRecord> == 8088);

namespace {

/// "(555)-123-4567 Ext. 8", without the parts that are blank.
QString PhoneLine(const HallRecord& hall) {
    QString line = hall.Phone.Trimmed();
    if (!hall.AreaCode.IsBlank())
        line.prepend("(" + hall.AreaCode.Trimmed() + ")-");
    if (!hall.PhoneExt.IsBlank())
        line.append(" Ext. " + hall.PhoneExt.Trimmed());
    return line;
}

} // namespace

bool HasIdentity(const HallRecord& hall) {
    return !(hall.HallName.IsBlank() || hall.Street.IsBlank() || hall.City.IsBlank() || hall.State.IsBlank() ||
             hall.Country.IsBlank() || hall.AreaCode.IsBlank() || hall.Phone.IsBlank());
}

std::array<QString, 5> IdentityLines(const HallRecord& hall) {
    return {hall.HallName.Trimmed(), hall.Street.Trimmed(), hall.City.Trimmed() + " " + hall.State.Trimmed(),
            PhoneLine(hall), hall.Email.Trimmed()};
}
